// The sheet's create-report command: the section flags, the 3D pictures, the
// views and cursors it reports, the target file's name and a failed write.
#include "sheetfixture.h"

#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"

#include "config/config.h"
#include "config/prefs.h"
#include "config/scans/scanlist.h"
#include "dorvutils/writefailure.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/programsettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>

namespace sheettest {
namespace {

using namespace zel;
using param::Transaction;
using RT = enums::Prefs::ReportType;

// Answers the file dialogs from saveName and records how they were called. The last proposed path
// replaces the one before it, while the filters and the number of questions add up over a whole
// test.
class ReportDialogs : public TestDialogs
{
public:
    QString getSaveFileName(QWidget*, const QString&, const QString& dir, const QString& filter) override
    {
        ++saveAsked;
        // The bool adds 0 or 1, so the sum stays 0 as long as no progress window exists at any of
        // the questions.
        progressShownWhileAsked += progressShown();
        proposed = dir;
        filters << filter;
        return saveName;
    }
    QString getOpenFileName(QWidget*, const QString&, const QString& dir, const QString&) override
    {
        openedIn = dir;
        // An empty name means the user cancelled, so opening a file ends here and only the start
        // folder is recorded.
        return QString();
    }
    QString saveName;
    QString proposed;
    QString openedIn;
    QStringList filters;
    int saveAsked = 0;
    // Times a progress window stood over the question.
    int progressShownWhileAsked = 0;

    static bool progressShown()
    {
        // The list holds hidden windows too, so a progress dialog that was closed but not yet
        // destroyed is also found.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(w))
                return true;
        return false;
    }
};

class SheetReportTest : public SheetFixture
{
protected:
    void SetUp() override
    {
        // Test mode sends the standard locations to test folders. It is switched on before the
        // base set-up so that this already works with them.
        QStandardPaths::setTestModeEnabled(true);
        SheetFixture::SetUp();
        mTabs = new MainTabWidget(mWindow.get());
        mWindow->setCentralWidget(mTabs);
        mTabs->slotAddTab();
        mWindow->show();
        // Dialogs are accepted by default, so report() gets as far as the question for a file
        // name; tests that cancel replace this handler.
        mReportDialogs.mExec = [](QDialog&) { return int(QDialog::Accepted); };
        gui::DialogProvider::setInstance(&mReportDialogs);
        // Stands in for the rendering of the 3D view: each request is noted with its file id and
        // mode and gets a small filled picture, so the report has an image to place.
        Sheet::setReportPictureSource([this](const QString& fileId, int mode, QWidget*) {
            mPictures << qMakePair(fileId, mode);
            QPixmap picture(80, 60);
            picture.fill(Qt::darkCyan);
            return picture;
        });
        // A known start: every section off and the short type, so a test states only the flags it
        // turns on.
        setPrefs(false, RT::Short);
    }
    void TearDown() override
    {
        // The picture source is held by the class, not by one sheet, and captures this fixture. It
        // has to be dropped before the fixture is destroyed.
        Sheet::setReportPictureSource({});
        SheetFixture::TearDown();
    }
    Sheet* sheet() { return mTabs->currentSheet(); }

    static config::Prefs* prefs() { return static_cast<config::Prefs*>(param::System::instance()->prefs()); }
    // Every report flag on or off, and the report type.
    static void setPrefs(bool on, RT::E type)
    {
        Transaction guard;
        config::Prefs* p = prefs();
        // The flags are gathered through their common base and set as leaves, all in one
        // transaction with the report type. A new report flag has to be added to this list, or it
        // would keep its old value between cases.
        for (param::Param* flag : std::initializer_list<param::Param*>{
                 &p->cursorsInfo, &p->annotationsInfo, &p->inspectionInfo, &p->probeInfo, &p->wedgeInfo,
                 &p->scanInfo, &p->encoderInfo, &p->dacInfo, &p->dgsInfo, &p->view3DInfo, &p->warningInfo})
            static_cast<param::Leaf*>(flag)->setVariantValue(on);
        p->reportType.setValue(RT::Value(type));
    }
    static void setFlag(param::Param& flag, bool on)
    {
        Transaction guard;
        static_cast<param::Leaf&>(flag).setVariantValue(on);
    }
    // Runs the command with that answer to the file dialog.
    void report(const QString& name)
    {
        mReportDialogs.saveName = name;
        sheet()->slotCreateReport();
    }
    QString target(const QString& name) const { return mDir.filePath(name); }
    static QByteArray head(const QString& path)
    {
        QFile f(path);
        // The first four bytes are enough to recognise a PDF. A file that cannot be opened gives
        // an empty array, so a missing report fails the comparison.
        return f.open(QIODevice::ReadOnly) ? f.read(4) : QByteArray();
    }

    MainTabWidget* mTabs = nullptr;
    ReportDialogs mReportDialogs;
    QList<QPair<QString, int>> mPictures;
};

TEST_F(SheetReportTest, SectionFlagsFollowThePreferences)
{
    EXPECT_EQ(Sheet::reportSections(), 0) << "every flag off, short";
    setPrefs(true, RT::Long);
    // The long type gives bit 0x1, and the flags in the table below add up to 0x1d542, together
    // 0x1d543. The remaining 0x23c are bits which that table does not cover.
    EXPECT_EQ(Sheet::reportSections(), 0x1d77f);
    setPrefs(false, RT::Long);
    EXPECT_EQ(Sheet::reportSections(), 0x1);
    struct Case
    {
        param::Param* flag;
        int sections;
    };
    // The inspection and 3D flags each set two bits at once: 0x4002 is 0x4000 and 0x2, and 0x1400
    // is 0x1000 and 0x400.
    const Case cases[] = {
        {&prefs()->inspectionInfo, 0x4002}, {&prefs()->view3DInfo, 0x1400}, {&prefs()->annotationsInfo, 0x10000},
        {&prefs()->dacInfo, 0x40},          {&prefs()->cursorsInfo, 0x100}, {&prefs()->warningInfo, 0x8000},
    };
    setPrefs(false, RT::Short);
    for (const Case& c : cases) {
        setFlag(*c.flag, true);
        EXPECT_EQ(Sheet::reportSections(), c.sections) << c.flag->objectName().toStdString();
        // The flag goes off again, so each case sees its own bits alone.
        setFlag(*c.flag, false);
    }
}

TEST_F(SheetReportTest, OnlyALongReportWithThe3DViewTakesBothPictures)
{
    sheet()->tree().rootSheet()->setContent(testItem(QStringLiteral("f1"), viewName(enums::View2dType::SLScan)));
    struct Case
    {
        RT::E type;
        bool view3d;
        QList<int> modes;
    };
    // The pictures need both conditions, and they are requested in the order mode 2, then mode 6.
    // The short report with the 3D flag on takes none, although the flag still sets its section
    // bits.
    const Case cases[] = {{RT::Long, true, {2, 6}}, {RT::Short, true, {}}, {RT::Long, false, {}}};
    int n = 0;
    for (const Case& c : cases) {
        setPrefs(false, c.type);
        setFlag(prefs()->view3DInfo, c.view3d);
        mPictures.clear();
        // A new name for each case keeps the question about replacing a file out of this test.
        const QString path = target(QStringLiteral("r%1.pdf").arg(++n));
        report(path);
        QList<int> modes;
        for (const auto& p : mPictures) {
            EXPECT_EQ(p.first, QStringLiteral("f1"));
            modes << p.second;
        }
        EXPECT_EQ(modes, c.modes) << n;
        EXPECT_EQ(head(path), QByteArray("%PDF")) << n;
    }
    EXPECT_EQ(mReportDialogs.filters.value(0), QStringLiteral("Report files (*.pdf)"));
    EXPECT_TRUE(mReportDialogs.proposed.endsWith(QStringLiteral("f1.pdf"))) << mReportDialogs.proposed.toStdString();
    EXPECT_TRUE(mMessages.isEmpty());
}

TEST_F(SheetReportTest, AFileNeverSavedProposesReportPdf)
{
    sheet()->tree().rootSheet()->setContent(testItem(QStringLiteral("f1"), viewName(enums::View2dType::SLScan)));
    // With an empty name the file has none of its own to propose, so the report falls back to a
    // fixed one.
    mFile->startAsNewFile(QString());
    report(target(QStringLiteral("unsaved.pdf")));
    EXPECT_EQ(QFileInfo(mReportDialogs.proposed).fileName(), QStringLiteral("Report.pdf"))
        << mReportDialogs.proposed.toStdString();
    EXPECT_EQ(head(target(QStringLiteral("unsaved.pdf"))), QByteArray("%PDF"));
}

// A report saved elsewhere leaves File > Open where the data files are, and
// the next report starts in the folder of the last one.
TEST_F(SheetReportTest, AReportLeavesFileOpenInTheDataFilesFolder)
{
    sheet()->tree().rootSheet()->setContent(testItem(QStringLiteral("f1"), viewName(enums::View2dType::SLScan)));
    const QString data = target(QStringLiteral("data"));
    const QString reports = target(QStringLiteral("reports"));
    ASSERT_TRUE(QDir().mkpath(data));
    ASSERT_TRUE(QDir().mkpath(reports));
    {
        // The inner block ends the settings object, so the values are written before the report
        // reads them. Without a report folder of its own, the first report starts in the data
        // folder.
        QSettings settings = programSettings();
        settings.setValue(QStringLiteral("lastdirectory"), data);
        settings.remove(QStringLiteral("lastdirectoryreport"));
    }
    report(reports + QStringLiteral("/first.pdf"));
    // The proposal is made before the report is saved, so the first one still shows the data
    // folder, and the second shows the folder the first was saved in.
    EXPECT_EQ(QFileInfo(mReportDialogs.proposed).absolutePath(), data);
    EXPECT_EQ(head(reports + QStringLiteral("/first.pdf")), QByteArray("%PDF"));
    report(reports + QStringLiteral("/second.pdf"));
    EXPECT_EQ(QFileInfo(mReportDialogs.proposed).absolutePath(), reports);

    mWindow->slotOpenFile();
    EXPECT_EQ(mReportDialogs.openedIn, data);
}

TEST_F(SheetReportTest, ViewsOfTheWindowFileWithTheCursorsTheyOwnInSessionOrder)
{
    config::Scan* shown = nullptr;
    {
        Transaction guard(true);
        shown = configOf(mFile)->scans()->at(0);
    }
    addView(mFile, QStringLiteral("rv1"), enums::View2dType::SLScan, shown);
    addView(mFile, QStringLiteral("rv2"), enums::View2dType::SLScan, shown);
    addView(mFile, QStringLiteral("offSheet"), enums::View2dType::SLScan, shown);
    // The cursor k2 is added before k1, so session order differs from sorted order and the check
    // can tell them apart. The cursor k3 belongs to a view that no pane shows and must not appear.
    addCursor(mFile, QStringLiteral("k2"), enums::CursorType::Cartesian, QStringLiteral("rv1"));
    addCursor(mFile, QStringLiteral("k1"), enums::CursorType::Cartesian, QStringLiteral("rv1"));
    addCursor(mFile, QStringLiteral("k3"), enums::CursorType::Cartesian, QStringLiteral("offSheet"));
    openFile(QStringLiteral("f2"));

    sheet()->slotHorizontalSplitter();
    sheet()->slotHorizontalSplitter();
    const QStringList files = {QStringLiteral("f1"), QStringLiteral("f2"), QStringLiteral("f1")};
    // The middle pane has the view name rv1 as well, but in the other file. It is left out only if
    // the file id is compared along with the name.
    const QStringList views = {QStringLiteral("rv1"), QStringLiteral("rv1"), QStringLiteral("rv2")};
    int i = 0;
    for (LayoutTree<EpChildSheet>::LeafIterator it(&sheet()->tree()); !it.atEnd(); it.step(), ++i) {
        LayoutItem* item = testItem(files.at(i), views.at(i));
        // The panes are numbered 10, 11 and 12. The entries must read 10 and 12: a view that is
        // skipped does not change the numbers of the others.
        item->viewNumber() = 10 + i;
        it.current()->setContent(item);
    }
    QList<ReportViewEntry> entries;
    sheet()->collectReportViews(entries, QStringLiteral("f1"));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0).viewName, QStringLiteral("rv1"));
    EXPECT_EQ(entries.at(0).cursorNames, QStringList({QStringLiteral("k2"), QStringLiteral("k1")}));
    EXPECT_EQ(entries.at(0).viewNumber, 10);
    EXPECT_EQ(entries.at(0).viewType, -1) << "an item without a view type";
    EXPECT_EQ(entries.at(1).viewName, QStringLiteral("rv2"));
    EXPECT_TRUE(entries.at(1).cursorNames.isEmpty());
    EXPECT_EQ(entries.at(1).viewNumber, 12);
}

TEST_F(SheetReportTest, TheReportFileGetsItsSuffixAndAnExistingOneIsAskedFor)
{
    sheet()->tree().rootSheet()->setContent(testItem(QStringLiteral("f1"), viewName(enums::View2dType::SLScan)));
    // The suffix is recognised in upper case and left as typed. Any other suffix is kept and the
    // right one added, so notes.txt becomes notes.txt.pdf.
    report(target(QStringLiteral("upper.PDF")));
    EXPECT_EQ(head(target(QStringLiteral("upper.PDF"))), QByteArray("%PDF"));
    report(target(QStringLiteral("notes.txt")));
    EXPECT_EQ(head(target(QStringLiteral("notes.txt.pdf"))), QByteArray("%PDF"));
    EXPECT_TRUE(mQuestions.isEmpty());

    QFile old(target(QStringLiteral("kept.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Four bytes, the length that head() reads, so the old content can be compared whole.
    old.write("old!");
    old.close();
    mAnswer = QMessageBox::No;
    bool progressAtQuestion = false;
    // This hook also watches for a progress window while the question is asked. It refers to a
    // local variable, so it is replaced after the report and does not outlive this function.
    gui::MessageBox::setQuestionHook(
        [&](const QString& text, const QString&, QMessageBox::StandardButtons, QMessageBox::StandardButton def) {
            progressAtQuestion = progressAtQuestion || ReportDialogs::progressShown();
            mQuestions << text;
            mDefaults << def;
            return mAnswer;
        });
    report(target(QStringLiteral("kept")));
    gui::MessageBox::setQuestionHook(
        [this](const QString& text, const QString&, QMessageBox::StandardButtons, QMessageBox::StandardButton def) {
            mQuestions << text;
            mDefaults << def;
            return mAnswer;
        });
    // The file dialog and the question to replace a file stand alone; after
    // "No" nothing of the report is left up.
    EXPECT_EQ(mReportDialogs.progressShownWhileAsked, 0);
    EXPECT_FALSE(progressAtQuestion);
    EXPECT_FALSE(ReportDialogs::progressShown());
    ASSERT_EQ(mQuestions.size(), 1);
    // The name was given without a suffix, so the question shows that the suffix is added before
    // the check for an existing file.
    EXPECT_TRUE(mQuestions.first().contains(QStringLiteral("kept.pdf")));
    EXPECT_EQ(mDefaults.first(), QMessageBox::No);
    EXPECT_EQ(head(target(QStringLiteral("kept.pdf"))), QByteArray("old!"));
    mAnswer = QMessageBox::Yes;
    report(target(QStringLiteral("kept")));
    EXPECT_EQ(head(target(QStringLiteral("kept.pdf"))), QByteArray("%PDF"));
}

TEST_F(SheetReportTest, CancelsWriteNothingAndAFailedWriteSaysSo)
{
    sheet()->tree().rootSheet()->setContent(testItem(QStringLiteral("f1"), viewName(enums::View2dType::SLScan)));
    mReportDialogs.mExec = [](QDialog&) { return int(QDialog::Rejected); };
    report(target(QStringLiteral("never.pdf")));
    EXPECT_EQ(mReportDialogs.saveAsked, 0) << "a cancelled report dialog asks for no file";
    mReportDialogs.mExec = [](QDialog&) { return int(QDialog::Accepted); };
    // An empty name is a cancelled file dialog. The count of 1 shows that the dialog did run this
    // time, and still nothing is written or reported.
    report(QString());
    EXPECT_EQ(mReportDialogs.saveAsked, 1);
    EXPECT_TRUE(QDir(mDir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    EXPECT_TRUE(mMessages.isEmpty());

    // The folder does not exist, so opening the file for writing fails with ENOENT, and the
    // message must give the cause for that code.
    report(target(QStringLiteral("missing/folder/r.pdf")));
    ASSERT_EQ(mMessages.size(), 1);
    // The cause in the box's own text, not under its details.
    const QString missing = QDir::toNativeSeparators(target(QStringLiteral("missing/folder/r.pdf")));
    EXPECT_EQ(mMessages.first().text, QStringLiteral("Error creating report file.\nCannot write the report file %1: %2")
                                          .arg(missing, zel::writeFailureCause(ENOENT)));
    EXPECT_FALSE(QFile::exists(target(QStringLiteral("missing/folder/r.pdf"))));
}

} // namespace
} // namespace sheettest
