// A sheet of real views over a recorded file, on screen (under xvfb-run): an
// S-scan, an A-scan extracted from it into an empty pane, a C-scan following
// a gate of the S-scan, with its zoom strip, and a 3D pane in Beam View; then
// the S-scan's context menu open. The screen grabs go to the test's
// temporary folder, or to ECHOPLAN_SHOT_DIR for a look; without a display
// the tests skip.
#include "views/tests/stagefixture.h"
#include "views/tests/viewfixture.h"

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/frames/analysisbar.h"
#include "echoplanR7/frames/layoutcontainerview3d.h"
#include "echoplanR7/frames/layoutcontainerviewdata2d.h"
#include "echoplanR7/layoutinit.h"
#include "echoplanR7/sheets/epchildsheet.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"
#include "echoplanR7/sheets/sheetactions.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "model3d/layoutitemmodel3d.h"
#include "views/class/kinds/registerviewkinds.h"
#include "views/class/yviewframe.h"
#include "ylib/messagebox.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <functional>

namespace grabtest {
namespace {

using namespace viewtest;

bool hasDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// A reflector whose depth rises over the frames, a weaker back wall, and a
// flaw over most of the depth on frames 12 to 27, beams 6 to 15, so that any
// gate of the C-scan meets it.
qint16 reflector(int frame, quint32 beam, quint32 sample)
{
    if (frame >= 12 && frame < 28 && beam >= 6 && beam < 16 && sample >= 20 && sample < 220)
        return qint16(16000 + 300 * (frame - 12) + 200 * int(beam));
    const double centre = 70.0 + 2.0 * frame + beam;
    const double echo = std::exp(-std::pow((double(sample) - centre) / 5.0, 2.0)) * 26000.0;
    const double wall = sample > 225 && sample < 232 ? 12000.0 : 0.0;
    return qint16(echo + wall + (sample * 7 + beam * 13 + frame * 5) % 400);
}

class SheetGrabs : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        registerViewKinds();
        // The program's start-up reads the views' pens; without them the
        // A-scan's trace is drawn in colour 0, black on its black background.
        loadAppSetup();
        LayoutItemFactory::Init();
        LayoutContainerFactory::Init();
        Layout::Init();
        zel::gui::MessageBox::setMessageRecorder(
            [this](const zel::gui::MessageBox::Recorded& m) { mMessages.append(m); });
        mFile = rasterFile(QStringLiteral("g1"), 40, 24, 256, reflector);
        mWindow = std::make_unique<EchoplanMainWindow>();
        mWindow->setFileId(mFile->objectName());
        registerSheetActions(*mWindow->actions());
        mTabs = new MainTabWidget(mWindow.get());
        mWindow->setCentralWidget(mTabs);
        mTabs->slotAddTab();
        mWindow->resize(1200, 800);
        mWindow->move(0, 0);
        const QString kept = qEnvironmentVariable("ECHOPLAN_SHOT_DIR");
        mShotDir = kept.isEmpty() ? mDir.filePath(QStringLiteral("sheet-grabs")) : kept;
        QDir().mkpath(mShotDir);
    }
    void TearDown() override
    {
        mWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zel::gui::MessageBox::setMessageRecorder({});
        LayoutContainerFactory::DeInit();
        LayoutItemFactory::DeInit();
        ViewFixture::TearDown();
    }

    Sheet* sheet() { return mTabs->currentSheet(); }

    // A 2 x 2 sheet: the S-scan and an empty pane above, the C-scan and the
    // 3D item in Beam View below. The C-scan follows a gate of the S-scan,
    // as the built-in layouts link a C-scan to a gate: without one it shows
    // the first sample of every beam.
    QString layoutFile()
    {
        const QString path = mDir.filePath(QStringLiteral("grabs.xml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Grabs\"><window><sheet name=\"Grabs\">"
                   "<row height=\"50\"><view type=\"sscan\" scanid=\"0\" width=\"50\">"
                   "<cursor type=\"gate\" id=\"1\"/></view>"
                   "<view class=\"LayoutItemDefault\" width=\"50\"/></row>"
                   "<row height=\"50\"><view type=\"cscan\" scanid=\"0\" datacursor=\"1\" width=\"50\"/>"
                   "<view class=\"LayoutItemModel3D\" type=\"beam\" width=\"50\"/></row>"
                   "</sheet></window></ViewLayout>");
        return path;
    }

    QList<EpChildSheet*> panes()
    {
        QList<EpChildSheet*> list;
        for (LayoutTree<EpChildSheet>::LeafIterator it(&sheet()->tree()); !it.atEnd(); it.step())
            list << it.current();
        return list;
    }
    static YView* viewOf(EpChildSheet* pane)
    {
        auto* c = pane ? qobject_cast<LayoutContainerViewData2D*>(pane->content()) : nullptr;
        return c ? c->view() : nullptr;
    }
    static bool rendered(EpChildSheet* pane)
    {
        YView* v = viewOf(pane);
        return v && v->viewThread() && v->viewThread()->renderCount() > 0;
    }
    // The sheet loaded and shown, each 2D view drawn once.
    void showSheet()
    {
        StLayoutContext context;
        context.fileName = mFile->objectName();
        context.live = false;
        {
            Transaction guard(true);
            context.scanName = mFile->config()->scans()->children().first()->objectName();
        }
        mWindow->show();
        mWindow->raise();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWindow.get()));
        sheet()->slotLoadLayout(sheet()->tree().rootSheet(), layoutFile(), context, 0);
        ASSERT_EQ(panes().size(), 4);
        EXPECT_TRUE(QTest::qWaitFor([this] { return rendered(panes()[0]) && rendered(panes()[2]); }, 10000));
    }

    // The screen under the window: the 3D scene's surface and the popups show
    // only there, not in a widget grab.
    QImage grabScreen()
    {
        const QRect frame = mWindow->frameGeometry();
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
            .toImage();
    }
    // The first grab in which `shown` holds, else the last one after 10 s;
    // kept under `name`. The views draw on their threads and the screen
    // follows a paint later: a grab right after a render may miss it.
    QImage grabScreenWhen(const char* name, const std::function<bool(const QImage&)>& shown)
    {
        QImage shot;
        (void)QTest::qWaitFor([&] {
            shot = grabScreen();
            return shown(shot);
        }, 10000);
        EXPECT_TRUE(shot.save(QDir(mShotDir).filePath(QLatin1String(name) + QStringLiteral(".png")), "PNG"));
        return shot;
    }

    // Colours in a grid of samples of an area of the shot (window
    // coordinates), or of a widget's area.
    int colours(const QImage& shot, QWidget* widget)
    {
        return colours(shot, areaOf(widget));
    }
    static int colours(const QImage& shot, const QRect& area)
    {
        return sampleCounts(shot, area).size();
    }
    // The share of the grid's samples that the most frequent colour takes:
    // 1 for a pane of one colour but for its labels and cursor lines.
    double largestShare(const QImage& shot, QWidget* widget)
    {
        const QHash<QRgb, int> counts = sampleCounts(shot, areaOf(widget));
        int largest = 0;
        int total = 0;
        for (int n : counts) {
            largest = qMax(largest, n);
            total += n;
        }
        return total ? double(largest) / total : 1.0;
    }
    // The pixels of one colour in a widget's area.
    int pixelsOf(const QImage& shot, QWidget* widget, QRgb colour)
    {
        const QRect area = areaOf(widget) & shot.rect();
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += (shot.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu);
        return n;
    }
    QRect areaOf(QWidget* widget) { return QRect(widget->mapTo(mWindow.get(), QPoint(0, 0)), widget->size()); }
    static QHash<QRgb, int> sampleCounts(const QImage& shot, const QRect& area)
    {
        QHash<QRgb, int> counts;
        for (int y = area.top(); y < area.bottom(); y += 3)
            for (int x = area.left(); x < area.right(); x += 3)
                ++counts[shot.pixel(x, y)];
        return counts;
    }

    // Extracts an A-scan from the S-scan into the empty pane, as a user does:
    // the menu entry, then a release over the target.
    LayoutContainerViewData2D* extractAScan(LayoutContainerViewData2D* source, EpChildSheet* target)
    {
        QMenu menu;
        const QPoint press = source->viewFrame()->viewWidget()->mapToGlobal(QPoint(5, 5));
        EXPECT_TRUE(source->buildContextMenu(menu, press));
        QAction* aScan = nullptr;
        for (QAction* entry : menu.actions())
            if (entry->menu() && entry->text() == QStringLiteral("Extract From -- new cursor"))
                for (QAction* a : entry->menu()->actions())
                    if (a->text() == QStringLiteral("A-Scan"))
                        aScan = a;
        if (!aScan) {
            ADD_FAILURE() << "no A-Scan extraction entry";
            return nullptr;
        }
        aScan->trigger();
        EXPECT_FALSE(source->extractionData().isEmpty());
        const QPoint drop = target->mapToGlobal(target->rect().center());
        QMouseEvent release(QEvent::MouseButtonRelease, source->mapFromGlobal(drop), drop, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(source, &release);
        deliverDeletes();
        return qobject_cast<LayoutContainerViewData2D*>(panes()[1]->content());
    }
    static void deliverDeletes()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    config::File* mFile = nullptr;
    std::unique_ptr<EchoplanMainWindow> mWindow;
    MainTabWidget* mTabs = nullptr;
    QString mShotDir;
    QList<zel::gui::MessageBox::Recorded> mMessages;
};

TEST_F(SheetGrabs, AnSScanItsExtractedAScanACScanAndABeamView)
{
    if (!hasDisplay())
        GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    showSheet();
    const QList<EpChildSheet*> all = panes();
    auto* sScan = qobject_cast<LayoutContainerViewData2D*>(all[0]->content());
    auto* cScan = qobject_cast<LayoutContainerViewData2D*>(all[2]->content());
    auto* beam = qobject_cast<LayoutContainerView3D*>(all[3]->content());
    ASSERT_TRUE(sScan && sScan->view());
    ASSERT_TRUE(cScan && cScan->view());
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(sScan->view()->viewType(), 0);
    EXPECT_EQ(cScan->view()->viewType(), 7);
    EXPECT_NE(cScan->zoomWidget(), nullptr) << "the C-scan's zoom strip";
    EXPECT_EQ(beam->analysisBars().size(), 1) << "the beam index bar";

    const int cursors = sScan->view()->cursorManager().cursorCount();
    LayoutContainerViewData2D* aScan = extractAScan(sScan, all[1]);
    ASSERT_TRUE(aScan && aScan->view());
    EXPECT_EQ(aScan->view()->viewType(), 1);
    EXPECT_EQ(sScan->view()->cursorManager().cursorCount(), cursors + 1) << "the extraction's cursor";
    EXPECT_FALSE(aScan->analysisBars().isEmpty()) << "the A-scan's bars";
    EXPECT_TRUE(QTest::qWaitFor([&] { return rendered(all[1]); }, 10000));

    AppSetupValues pens;
    YXmlAppSetup().load(pens, QStringLiteral(":appsetup.xml"));
    QWidget* sScanWidget = sScan->viewFrame()->viewWidget();
    QWidget* aScanWidget = aScan->viewFrame()->viewWidget();
    QWidget* cScanWidget = cScan->viewFrame()->viewWidget();
    // The S-scan's sector and the 3D scene show on screen; the extracted
    // A-scan draws its trace, a pixel of the built-in setup's trace colour in
    // about every column; the C-scan shows the gated flaw and echo, not one
    // colour over the pane.
    const auto sectorShown = [&](const QImage& shot) { return colours(shot, sScanWidget) > 8; };
    const auto sceneShown = [&](const QImage& shot) { return colours(shot, beam) > 8; };
    const auto traceShown = [&](const QImage& shot) {
        return pixelsOf(shot, aScanWidget, QRgb(pens.ascanColor)) > aScanWidget->width() / 2;
    };
    const auto gateShown = [&](const QImage& shot) { return largestShare(shot, cScanWidget) < 0.9; };
    const QImage shot = grabScreenWhen("sheet-four-panes", [&](const QImage& grab) {
        return sectorShown(grab) && sceneShown(grab) && traceShown(grab) && gateShown(grab);
    });
    EXPECT_TRUE(sectorShown(shot)) << colours(shot, sScanWidget) << " colours";
    EXPECT_TRUE(sceneShown(shot)) << colours(shot, beam) << " colours";
    EXPECT_TRUE(traceShown(shot)) << pixelsOf(shot, aScanWidget, QRgb(pens.ascanColor)) << " trace pixels";
    EXPECT_TRUE(gateShown(shot)) << largestShare(shot, cScanWidget) << " of one colour";
    EXPECT_TRUE(mMessages.isEmpty()) << (mMessages.isEmpty() ? "" : mMessages[0].text.toStdString());
}

TEST_F(SheetGrabs, TheSScansContextMenuOpenOverTheSheet)
{
    if (!hasDisplay())
        GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    showSheet();
    auto* sScan = qobject_cast<LayoutContainerViewData2D*>(panes()[0]->content());
    ASSERT_TRUE(sScan && sScan->view());
    sScan->setCurrent(true);
    QMenu menu(sScan);
    const QPoint at = sScan->viewFrame()->viewWidget()->mapToGlobal(QPoint(40, 40));
    ASSERT_TRUE(sScan->buildContextMenu(menu, at));
    // Shown without a nested event loop, so the test goes on.
    menu.popup(at);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    if (QAction* first = menu.actions().value(0))
        menu.setActiveAction(first);
    EXPECT_TRUE(menu.isVisible());
    // The menu shows over the sheet, with its entries' texts and icons.
    const QRect area = menu.geometry().translated(-mWindow->frameGeometry().topLeft());
    const QImage shot = grabScreenWhen("sheet-context-menu", [&](const QImage& grab) {
        return grab.rect().contains(area) && colours(grab, area) > 3;
    });
    ASSERT_TRUE(shot.rect().contains(area));
    EXPECT_GT(colours(shot, area), 3);
    menu.close();
}

} // namespace
} // namespace grabtest
