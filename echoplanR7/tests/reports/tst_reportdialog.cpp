// The report dialog's logo: import, delete, the current copy, a failed copy
// and a stored name that is no bare file name; the options tree it shows.
#include "panelfixture.h"

#include "echoplanR7/dialogs/reportdialog.h"

#include "commonUI/trees/paramtreeview.h"
#include "config/file.h"
#include "config/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/dialogprovider.h"
#include "ylib/messagebox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using namespace zel;

// Stands in for the file dialog: it returns the path in chosen, and an empty one acts as a
// cancelled dialog.
class ChosenFile : public gui::DialogProvider
{
public:
    QString getOpenFileName(QWidget*, const QString&, const QString&, const QString& filter) override
    {
        // One entry for each question, so the list shows both the filter text and how often a file
        // was asked for.
        filters << filter;
        return chosen;
    }
    QString chosen;
    QStringList filters;
};

class ReportDialogTest : public paneltest::PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        // Cleared before the dialog is built, so a logo left by an earlier run can't show up in
        // it. The provider and the recorder are also in place by then.
        QDir(ReportDialog::logoFolder()).removeRecursively();
        mFile = openFile(QStringLiteral("report"));
        gui::DialogProvider::setInstance(&mFiles);
        gui::MessageBox::setMessageRecorder([this](const gui::MessageBox::Recorded& m) { mMessages << m.text; });
        mDialog = std::make_unique<ReportDialog>(mFile->objectName(), nullptr);
    }
    void TearDown() override
    {
        // The dialog goes first, while the file, the provider and the recorder it may use still
        // stand. The recorder captures this and the provider is a member, so both must be taken
        // out before the fixture is destroyed.
        mDialog.reset();
        gui::MessageBox::setMessageRecorder({});
        gui::DialogProvider::setInstance(nullptr);
        QDir(ReportDialog::logoFolder()).removeRecursively();
        PanelFixture::TearDown();
    }

    static QString logo()
    {
        param::Transaction guard(true);
        return static_cast<config::Prefs*>(param::System::instance()->prefs())->logo.value().value();
    }
    // Writes the preference without the dialog, so a test can store a name that no import would
    // have made, and no file is copied.
    static void setLogo(const QString& name)
    {
        param::Transaction guard;
        static_cast<config::Prefs*>(param::System::instance()->prefs())->logo.setValue(BaseType<QString>(name));
    }
    // Makes a source picture outside the logo folder, in the format its suffix names. One plain
    // colour keeps its value when scaled, which the grab test relies on.
    QString image(const QString& name, QSize size = QSize(300, 150), QColor colour = Qt::red) const
    {
        QDir().mkpath(mDir.filePath(QStringLiteral("pictures")));
        const QString path = mDir.filePath(QStringLiteral("pictures/") + name);
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        EXPECT_TRUE(picture.save(path));
        return path;
    }
    QLabel* label() const { return mDialog->findChild<QLabel*>(QStringLiteral("logoLabel")); }
    QPushButton* deleteButton() const { return mDialog->findChild<QPushButton*>(QStringLiteral("deleteLogo")); }
    // The label follows the preference through a queued refresh.
    bool shows(const QString& text) const
    {
        // Handles events while it waits and returns as soon as the text matches, or false after 5
        // seconds.
        return QTest::qWaitFor([&] { return label()->text() == text; }, 5000);
    }
    bool showsPicture() const
    {
        return QTest::qWaitFor([&] { return !label()->pixmap(Qt::ReturnByValue).isNull(); }, 5000);
    }
    void choose(const QString& path)
    {
        // Set before changeIcon(), which asks the provider for the path.
        mFiles.chosen = path;
        mDialog->changeIcon();
        QCoreApplication::processEvents();
    }
    static QString inFolder(const QString& name) { return QDir(ReportDialog::logoFolder()).filePath(name); }

    config::File* mFile = nullptr;
    ChosenFile mFiles;
    QStringList mMessages;
    std::unique_ptr<ReportDialog> mDialog;
};

TEST_F(ReportDialogTest, WithoutALogoItShowsNoneAndACancelledChoiceChangesNothing)
{
    EXPECT_EQ(mDialog->objectName(), QStringLiteral("ReportDialog"));
    EXPECT_EQ(mDialog->windowTitle(), QStringLiteral("Create Report"));
    auto* tree = mDialog->findChild<ParamTreeView*>(QStringLiteral("reportoptions"));
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->hasItems());
    EXPECT_EQ(label()->text(), QStringLiteral("None"));
    EXPECT_FALSE(deleteButton()->isEnabled());
    choose(QString());
    // A list of exactly one entry: the dialog asked once, with this filter.
    EXPECT_EQ(mFiles.filters, QStringList{QStringLiteral("Image files (*.png *.bmp *.jpg)")});
    EXPECT_EQ(logo(), QString());
    // Hidden files are listed too, so a leftover dot file would be noticed. A folder that doesn't
    // exist also gives an empty list.
    EXPECT_TRUE(QDir(ReportDialog::logoFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ReportDialogTest, AChosenImageIsCopiedReplacesThePreviousCopyAndDeleteRemovesIt)
{
    choose(image(QStringLiteral("first.png")));
    // The preference holds the bare file name, not the path the picture came from.
    ASSERT_EQ(logo(), QStringLiteral("first.png"));
    ASSERT_TRUE(showsPicture());
    EXPECT_TRUE(deleteButton()->isEnabled());
    EXPECT_TRUE(QFile::exists(inFolder(QStringLiteral("first.png"))));

    choose(image(QStringLiteral("second.png"), QSize(400, 100)));
    EXPECT_EQ(logo(), QStringLiteral("second.png"));
    EXPECT_FALSE(QFile::exists(inFolder(QStringLiteral("first.png")))) << "the previous copy goes";
    EXPECT_EQ(QDir(ReportDialog::logoFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("second.png")});
    // The factor is the smaller of 100/400 and 100/100, so 400 x 100 becomes 100 x 25. The first
    // picture, 300 x 150, would be 100 x 50, so this size also proves that the label changed;
    // showsPicture() would already be true with the old one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return label()->pixmap(Qt::ReturnByValue).size() == QSize(100, 25); }, 5000))
        << "scaled into 100 x 100, aspect kept";

    // A real click, so the button's connection is tested along with the deletion.
    mDialog->findChild<QPushButton*>(QStringLiteral("deleteLogo"))->click();
    EXPECT_EQ(logo(), QString());
    EXPECT_FALSE(QFile::exists(inFolder(QStringLiteral("second.png"))));
    EXPECT_TRUE(shows(QStringLiteral("None")));
    EXPECT_FALSE(deleteButton()->isEnabled());
}

TEST_F(ReportDialogTest, TheCurrentCopyIsKeptAndAFailedCopyKeepsThePreviousLogo)
{
    choose(image(QStringLiteral("logo.png")));
    ASSERT_EQ(logo(), QStringLiteral("logo.png"));
    // Chosen again from inside the logo folder.
    choose(inFolder(QStringLiteral("logo.png")));
    EXPECT_EQ(logo(), QStringLiteral("logo.png"));
    // Source and copy are the same file here, so removing the previous copy or writing over it
    // would lose the logo. Loading the image also catches an emptied file, which exists() would
    // not.
    EXPECT_FALSE(QImage(inFolder(QStringLiteral("logo.png"))).isNull());

    // A folder in the way of the copy's name: the import fails.
    ASSERT_TRUE(QDir().mkpath(inFolder(QStringLiteral("blocked.png"))));
    // The source itself is a good picture; only the target name is taken.
    choose(image(QStringLiteral("blocked.png")));
    // The list covers the whole test, so the two imports before this one gave no message.
    EXPECT_EQ(mMessages, QStringList{QStringLiteral("Could not import file")});
    EXPECT_EQ(logo(), QStringLiteral("logo.png"));
    EXPECT_FALSE(QImage(inFolder(QStringLiteral("logo.png"))).isNull());
    EXPECT_TRUE(showsPicture());
    EXPECT_TRUE(deleteButton()->isEnabled());
    // QDir::Files leaves out the folder blocked.png, which is still there.
    EXPECT_EQ(QDir(ReportDialog::logoFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("logo.png")}) << "no partial copy left";
}

TEST_F(ReportDialogTest, AStoredNameOutsideTheFolderShowsNoneAndDeletesNothing)
{
    // Names x.png in the parent of the logo folder. A real file is put there so that a wrong
    // deletion would show.
    const QString outside = QDir(ReportDialog::logoFolder()).absoluteFilePath(QStringLiteral("../x.png"));
    QImage(10, 10, QImage::Format_RGB32).save(outside);
    setLogo(QStringLiteral("../x.png"));
    EXPECT_TRUE(shows(QStringLiteral("None")));
    EXPECT_FALSE(deleteButton()->isEnabled());
    // Called directly, because a click on the disabled button would do nothing.
    mDialog->deleteIcon();
    EXPECT_TRUE(QFile::exists(outside));
    // The stored name is cleared all the same; only the file is spared.
    EXPECT_EQ(logo(), QString());
    // TearDown removes just the logo folder, and this file lies outside it.
    QFile::remove(outside);
}

TEST_F(ReportDialogTest, AGrabShowsTheOptionsAndTheLogo)
{
    choose(image(QStringLiteral("blue.png"), QSize(120, 120), Qt::blue));
    ASSERT_TRUE(showsPicture());
    mDialog->resize(480, 680);
    const QImage shot = mDialog->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    shot.save(QDir::temp().filePath(QStringLiteral("echoplan-report-dialog.png")));
    // The label's centre is mapped into the dialog's coordinates, which are those of the grab at a
    // device pixel ratio of 1. With the label at (20, 30) and its centre at (50, 50), pixel (70,
    // 80) is read.
    const QPoint centre = label()->mapTo(mDialog.get(), label()->rect().center());
    EXPECT_EQ(QColor(shot.pixel(centre)), QColor(Qt::blue));
}

} // namespace
