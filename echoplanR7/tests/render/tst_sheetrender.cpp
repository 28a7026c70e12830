// A sheet with a 3D pane on screen (under xvfb-run): the pane in Beam View,
// and a long report of the sheet with both 3D pictures drawn by the 3D item.
#include "../sheets/sheetfixture.h"

#include "echoplanR7/frames/layoutcontainerview3d.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"

#include "config/config.h"
#include "config/prefs.h"
#include "config/scans/scanlist.h"
#include "layout/items/layoutitemfactory.h"
#include "model3d/layoutitemmodel3d.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/views/registerviewclasses.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

namespace sheettest {
namespace {

using namespace zel;
using param::Transaction;
using RT = enums::Prefs::ReportType;

// True only with Qt's X11 platform plugin. Under offscreen or minimal the name differs, and both
// tests then skip instead of failing.
bool hasDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Answers the report's question for a file name with saveName, so no file dialog opens. A test
// sets saveName before it creates the report; until then the answer is an empty string.
class ReportDialogs : public TestDialogs
{
public:
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return saveName; }
    QString saveName;
};

class SheetRender : public SheetFixture
{
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        session::registerViewClasses();
        // The window owns the tab widget as its parent, so mTabs is a plain pointer that is never
        // deleted here. The base SetUp has to run first, as mWindow is used from here on.
        mTabs = new MainTabWidget(mWindow.get());
        mWindow->setCentralWidget(mTabs);
        // Without a tab, sheet() would have no current sheet to give to show3DPane and the report.
        mTabs->slotAddTab();
        mWindow->resize(1000, 700);
        mReportDialogs.mExec = [](QDialog&) { return int(QDialog::Accepted); };
        gui::DialogProvider::setInstance(&mReportDialogs);
    }
    Sheet* sheet() { return mTabs->currentSheet(); }
    // Writes nothing unless ECHOPLAN_SCREENSHOTS is set. The folder must exist already, as
    // QImage::save creates none, and a failed save doesn't fail the test.
    static void keep(const QImage& image, const char* name)
    {
        const QString dir = qEnvironmentVariable("ECHOPLAN_SCREENSHOTS");
        if (!dir.isEmpty())
            image.save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }
    // A 3D item of the file in the mode, in the sheet's one pane.
    LayoutItemModel3D* show3DPane(int mode)
    {
        auto* item = static_cast<LayoutItemModel3D*>(LayoutItemFactory::createLayoutItem(QStringLiteral("LayoutItemModel3D")));
        sheet()->tree().rootSheet()->setContent(item);
        StViewInfo info;
        info.className = QStringLiteral("LayoutItemModel3D");
        info.fileName = mFile->objectName();
        info.subType = mode;
        StLayoutContext context;
        {
            // The block ends this guard before the view info is loaded below. The file must have
            // at least one scan for at(0).
            Transaction guard(true);
            context.scanName = mFile->config()->scans()->at(0)->objectName();
        }
        // The cast gives null when the item has no parent or one of another class; the item then
        // loads the info itself.
        if (auto* frame = qobject_cast<LayoutContainer*>(item->parentWidget()))
            frame->loadViewInfo(&info, context);
        else
            item->loadViewInfo(&info, context);
        mWindow->show();
        // An EXPECT, because gtest's ASSERT macros can't be used in a function that returns a
        // value. After a failure the steps below still run.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mWindow.get()));
        // Several rounds, so that events posted while others are handled also run before a picture
        // is taken.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return item;
    }

    MainTabWidget* mTabs = nullptr;
    ReportDialogs mReportDialogs;
};

TEST_F(SheetRender, ABeamViewPaneShowsTheSetUp)
{
    if (!hasDisplay())
        GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    LayoutItemModel3D* item = show3DPane(3);
    auto* frame = qobject_cast<LayoutContainerView3D*>(item->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->analysisBars().size(), 1) << "the beam index bar";
    // isHidden() looks at the widget's own state, so the check doesn't depend on whether its
    // parents are on screen.
    EXPECT_FALSE(item->inspectionBox()->widget()->isHidden());
    const QImage picture = item->getPicture().toImage();
    keep(picture, "sheet-3d-beam-item");
    keep(mWindow->grab().toImage(), "sheet-3d-beam-window");
    // Something of the set-up shows on the dark scene.
    int lit = 0;
    // Every second pixel both ways is enough: a 400 x 400 picture gives 200 x 200 = 40000 samples.
    // qGray weighs the colours as (11r + 16g + 5b) / 32, so full red (87) and full green (127)
    // count as lit, while full blue (39) doesn't. A null picture has no rows and leaves the count
    // at 0.
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            lit += qGray(picture.pixel(x, y)) > 60 ? 1 : 0;
    EXPECT_GT(lit, 50);
}

TEST_F(SheetRender, ALongReportDrawsBothPicturesOfThe3DItem)
{
    if (!hasDisplay())
        GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    show3DPane(6);
    {
        // The writes have a scope of their own, so the guard is gone before the report is created.
        Transaction guard;
        auto* p = static_cast<config::Prefs*>(param::System::instance()->prefs());
        p->view3DInfo.setVariantValue(true);
        p->reportType.setValue(RT::Value(RT::Long));
    }
    // Counted once the pane is up and the preferences are set, so that a later difference comes
    // from the report alone.
    const int views = [&] {
        Transaction guard(true);
        return static_cast<param::ParamList*>((*mFile->session())[QStringLiteral("views")])->count();
    }();
    const QString pdf = mDir.filePath(QStringLiteral("with3d.pdf"));
    mReportDialogs.saveName = pdf;
    sheet()->slotCreateReport();
    // Checked without waiting: the slot must have written the file by the time it returns.
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(mMessages.isEmpty());
    {
        Transaction guard(true);
        EXPECT_EQ(static_cast<param::ParamList*>((*mFile->session())[QStringLiteral("views")])->count(), views)
            << "the report's items leave no entry";
    }

    // The two 3D pictures are 400 x 400 images of the file.
    QProcess images;
    images.start(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf });
    // Also false when pdfimages can't be started, so the test needs that program installed.
    ASSERT_TRUE(images.waitForFinished(20000));
    int square400 = 0;
    for (const QString& line : QString::fromLocal8Bit(images.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // The columns are page, num, type, width and height, padded with spaces that simplified()
        // collapses. A row "1 0 image 400 400 rgb" gives "400" at 3 and 4. The heading has words
        // there, and the dashes and blank lines have too few fields.
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        if (f.size() > 4 && f.at(3) == QLatin1String("400") && f.at(4) == QLatin1String("400"))
            ++square400;
    }
    // A lower bound, because pdfimages lists a soft mask in a row of its own, so one picture can
    // add two rows.
    EXPECT_GE(square400, 2);

    const QString dir = qEnvironmentVariable("ECHOPLAN_SCREENSHOTS");
    // Only for looking at: the pages are written as images with the prefix report-3d, and the exit
    // code is ignored.
    if (!dir.isEmpty())
        QProcess::execute(QStringLiteral("pdftoppm"),
                          { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                            dir + QStringLiteral("/report-3d") });
}

} // namespace
} // namespace sheettest
