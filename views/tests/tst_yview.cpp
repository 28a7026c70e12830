// The view core on a recorded file: its session entry and master cursor, its
// subscriptions and handlers, the settings it builds, its axes and palette,
// and what its widget shows and paints again.
#include "limitedemulator.h"
#include "sizedview.h"
#include "viewfixture.h"
#include "yviewtestaccess.h"

#include "config/geometry/part.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probemono.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderresetpositionto.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/tofd.h"
#include "datasource/slice/slice.h"
#include "datasource/steps/stepcreator.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/peak.h"
#include "session/encoderpos.h"
#include "testsupport/capturedstderr.h"
#include "views/draw/colorstages.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/draw/yviewcursormanager.h"

#include <QDomNode>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace viewtest {
namespace {

using VT = enums::View2dType;

class YViewCore : public ViewFixture
{
protected:
    static void setOption(YView* view, const char* name, const QVariant& value)
    {
        Transaction guard;
        auto* leaf = static_cast<param::Leaf*>((*view->viewEntry()->options())[QLatin1String(name)]);
        leaf->setVariantValue(value);
    }
    static param::Leaf* leafOf(param::Param* parent, const char* name)
    {
        return static_cast<param::Leaf*>((*parent)[QLatin1String(name)]);
    }
};

TEST_F(YViewCore, TheEntryAppearsTypeLockedAndTheOwnMasterCursorGoesWithTheView)
{
    config::File* file = dataFile(QStringLiteral("life"), 2);
    session::Session* s = sessionOf(file);
    {
        // The session already holds the first two names of view1's cursors.
        Transaction guard;
        for (const char* name : {"view1cursor1", "view1cursor2"}) {
            s->cursors()->beginChildrenChange();
            new session::Cursor(s->cursors(), QLatin1String(name), -1, enums::CursorType::E(0), cursor::AxisPair(),
                QStringLiteral("view1"));
            s->cursors()->endChildrenChange();
        }
    }
    auto view = std::make_unique<TestNcView>(file->objectName(), scanOf(file));
    {
        Transaction guard(true);
        session::View2dData* entry = view->viewEntry();
        EXPECT_EQ(entry->objectName(), QStringLiteral("view1"));
        EXPECT_TRUE(entry->viewType2d()->isLocked());
        EXPECT_EQ(entry->viewType2d()->value().toInt(), int(VT::NonCorrectedSScan));
        EXPECT_EQ(view->masterCursorName(), QStringLiteral("view1cursor3"));
        EXPECT_TRUE(view->cursors().ownsMasterCursor());
    }
    view.reset();
    {
        Transaction guard(true);
        EXPECT_FALSE(s->views()->hasChild(QStringLiteral("view1")));
        EXPECT_FALSE(s->cursors()->hasChild(QStringLiteral("view1cursor3")));
        EXPECT_TRUE(s->cursors()->hasChild(QStringLiteral("view1cursor2")));
    }
    // A named cursor is the view's, not its to delete.
    view = std::make_unique<TestNcView>(file->objectName(), scanOf(file), QStringLiteral("view1cursor1"));
    EXPECT_FALSE(view->cursors().ownsMasterCursor());
    view.reset();
    Transaction guard(true);
    EXPECT_TRUE(s->cursors()->hasChild(QStringLiteral("view1cursor1")));
    EXPECT_EQ(s->views()->children().size(), 0);
}

TEST_F(YViewCore, ANewViewStartsAtTheEncodersResetPositions)
{
    config::File* file = dataFile(QStringLiteral("reset"), 2);
    config::EncodersConfig* encoders = nullptr;
    {
        Transaction guard;
        encoders = file->config()->encoders();
        encoders->scanAxis()->resetPositionTo()->setValue(datatype::Position(42.0));
        encoders->indexAxis()->resetPositionTo()->setValue(datatype::Position(7.0));
    }
    TestNcView view(file->objectName(), scanOf(file));
    Transaction guard(true);
    session::EncoderPos* pos = view.viewEntry()->encoderPos();
    EXPECT_EQ(pos->scanAxisActual()->value().value(), 42.0);
    EXPECT_EQ(pos->indexAxisActual()->value().value(), 7.0);
    // The master cursor follows its view's position on the grid.
    auto* point = static_cast<session::CursorPos*>(view.masterCursor()->points()->children().first());
    EXPECT_EQ(point->scanEncoder()->value().value(), encoders->scanAxis()->roundToGrid(42.0));
    EXPECT_EQ(point->indexEncoder()->value().value(), encoders->indexAxis()->roundToGrid(7.0));
}

// A kind that draws a free-hand line as a gate, as the A-scan does.
class FreeHandGateView : public TestNcView
{
public:
    using TestNcView::TestNcView;
    QString addFreeHandCursor(int layoutId) override { return cursorManager().addGateCursor(layoutId); }
};

TEST_F(YViewCore, AViewKindChoosesWhatItsCursorCreatorsMake)
{
    config::File* file = dataFile(QStringLiteral("creators"), 1);
    using CT = enums::CursorType;
    // What a free-hand cursor is made as, and whether angular boxes are
    // made, by the view kind's choices; corrected boxes never are.
    struct Case { const char* what; bool angularBoxes; bool freeHandGate; int freeHandType; };
    const Case cases[] = {
        {"no choice", false, false, CT::Freehand},
        {"angular boxes", true, false, CT::Freehand},
        {"a gate for a free-hand cursor", false, true, CT::Gate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TestNcView> made(c.freeHandGate ? new FreeHandGateView(file->objectName(), scanOf(file))
                                                        : new TestNcView(file->objectName(), scanOf(file)));
        TestNcView& view = *made;
        YViewCursors& cursors = view.cursors();
        cursors.setTakesAngularBoxes(c.angularBoxes);
        const YViewCursorManager& manager = cursors.manager();
        // Through the view's own creators, which a kind may override, and
        // the creators the containers and the layouts call.
        YView& base = view;
        for (const QString& freeHand : {base.addFreeHandCursor(-1), cursors.addFreeHandCursor(-1),
                 cursors.addCursorFromLayout(CT::Freehand, QDomNode(), -1)}) {
            ASSERT_FALSE(freeHand.isEmpty());
            EXPECT_EQ(int(manager.cursorAt(manager.indexOfCursor(freeHand))->cursorType()), c.freeHandType);
        }
        EXPECT_EQ(base.addAngularBox(-1).isEmpty(), !c.angularBoxes);
        EXPECT_TRUE(base.addCorrectedBox(-1).isEmpty());
        const QString angular = base.addAngularCursor(-1);
        ASSERT_FALSE(angular.isEmpty());
        EXPECT_EQ(int(manager.cursorAt(manager.indexOfCursor(angular))->cursorType()), int(CT::Angular));
    }
}

// A kind that offers the zoom rectangle, shows its horizontal data axis as
// it is (a scan-encoder axis stays one) and counts its envelope and
// reference hooks.
class HookedView : public SizedView<TestNcView>
{
public:
    HookedView(const QString& fileId, const QString& scanRefId) : SizedView(fileId, scanRefId)
    {
        setZoomRectAllowed(true);
    }
    cursor::Axis horizontalAxis() const override
    {
        return rawHorizontal ? cursor::Axis(enums::Axis::ScanEncoder) : TestNcView::horizontalAxis();
    }
    void envelopeStages() override { ++envelopeCalls; }
    void referenceStages() override { ++referenceCalls; }
    void setEncoderAxes(int count) { scanRecord().setEncoding(count, 1); }
    bool rawHorizontal = false;
    int envelopeCalls = 0;
    int referenceCalls = 0;
};

TEST_F(YViewCore, FrameAxesDepthPositionAxesAndTheGuardedHooks)
{
    config::File* file = dataFile(QStringLiteral("hooks"), 1);
    HookedView view(file->objectName(), scanOf(file));
    view.setPictureSize(100, 50);

    // A scan-encoder data axis is shown as frames by the base axes, so it
    // never "shows frames" there; a kind's own scan-encoder axis does while
    // no encoder axis is recorded.
    YViewTestAccess::setHorizontalDataAxis(view, cursor::Axis(enums::Axis::ScanEncoder));
    view.setOrientation(0, true);
    EXPECT_EQ(view.YView::horizontalAxis().kind(), enums::Axis::Frame);
    EXPECT_FALSE(view.YView::horizontalShowsFrames());
    view.rawHorizontal = true;
    EXPECT_TRUE(view.horizontalShowsFrames());
    EXPECT_FALSE(view.verticalShowsFrames());
    view.setEncoderAxes(1);
    EXPECT_FALSE(view.horizontalShowsFrames());
    view.setEncoderAxes(0);
    view.rawHorizontal = false;
    YViewTestAccess::setHorizontalDataAxis(view, cursor::Axis(enums::Axis::MetalPath));

    // Path Mode: the read-outs use the displayed axes; Depth Mode turns
    // metal path into depth on whichever side the orientation puts it.
    struct Case { int depthPath; int orientation; int horizontal; int vertical; };
    const Case cases[] = {
        {0, 0, enums::Axis::MetalPath, enums::Axis::FocalLaw},
        {0, 2, enums::Axis::FocalLaw, enums::Axis::MetalPath},
        {1, 0, enums::Axis::Z, enums::Axis::FocalLaw},
        {1, 1, enums::Axis::Z, enums::Axis::FocalLaw},
        {1, 2, enums::Axis::FocalLaw, enums::Axis::Z},
        {1, 3, enums::Axis::FocalLaw, enums::Axis::Z},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depthPath << " " << c.orientation);
        view.setOrientation(c.orientation, true);
        view.setDepthPath(c.depthPath);
        EXPECT_EQ(view.horizontalPositionAxis().kind(), c.horizontal);
        EXPECT_EQ(view.verticalPositionAxis().kind(), c.vertical);
        // The displayed axes stay the data axes either way.
        const bool across = c.orientation < 2;
        EXPECT_EQ(view.horizontalAxis().kind(), across ? enums::Axis::MetalPath : enums::Axis::FocalLaw);
    }
    view.setDepthPath(0);

    // Each hook runs only while its display is on (the view is not set up:
    // the display switches push no settings).
    view.setInitialising(true);
    view.callEnvelopeStages();
    view.callReferenceStages();
    EXPECT_EQ(view.envelopeCalls, 0);
    EXPECT_EQ(view.referenceCalls, 0);
    view.setEnvelopeDisplay(true);
    view.setReferenceDisplay(true);
    const int envelopeBefore = view.envelopeCalls;
    const int referenceBefore = view.referenceCalls;
    view.callEnvelopeStages();
    view.callReferenceStages();
    EXPECT_EQ(view.envelopeCalls, envelopeBefore + 1);
    EXPECT_EQ(view.referenceCalls, referenceBefore + 1);
    view.setInitialising(false);

    // The zoom rectangle toggles; clearing the calibration zone leaves no
    // zone shown and no polygon.
    EXPECT_FALSE(view.zoomRectMode());
    view.toggleZoomRectMode();
    EXPECT_TRUE(view.zoomRectMode());
    view.toggleZoomRectMode();
    EXPECT_FALSE(view.zoomRectMode());
    view.setCalibrationZoneMode(2);
    EXPECT_TRUE(view.renderData().calibrationZoneShown());
    view.clearCalibrationZone();
    EXPECT_FALSE(view.renderData().calibrationZoneShown());
    EXPECT_TRUE(view.renderData().zonePolygons().isEmpty() || view.renderData().zonePolygons().first().isEmpty());
}

// The frame rate is the paints counted since the last reading over the
// interval the view measured: a fixed number of paints between two
// readings, bracketed by a clock of the test's own.
TEST_F(YViewCore, TheFrameRateIsThePaintsCountedOverTheTimeMeasuredSinceTheLastReading)
{
    config::File* file = dataFile(QStringLiteral("rate"), 1);
    TestNcView* view = makeView(file);
    ASSERT_TRUE(waitForRenders(view));
    QImage image(256, 128, QImage::Format_ARGB32);
    const auto paintTimes = [&](int count) {
        QPainter painter(&image);
        for (int i = 0; i < count; ++i)
            view->paint(&painter);
    };
    // No event is processed from here on: the widget paints nothing more.
    paintTimes(3);
    QElapsedTimer outer;
    outer.start();
    view->frameRate();
    const qint64 startedBy = outer.nsecsElapsed();
    const int paints = 7;
    paintTimes(paints);
    // At least a few milliseconds, so that the view's millisecond clock
    // measures a non-zero interval however fast the machine is.
    QThread::msleep(20);
    const qint64 readFrom = outer.nsecsElapsed();
    const double rate = view->frameRate();
    const qint64 readBy = outer.nsecsElapsed();
    // The view's interval lies between the two brackets; it counts whole
    // milliseconds, each end read to within one.
    const double longestSeconds = double(readBy / 1000000 + 1) * 0.001;
    const double shortestSeconds = double((readFrom - startedBy) / 1000000 - 1) * 0.001;
    ASSERT_GT(shortestSeconds, 0.0);
    EXPECT_GE(rate, paints / longestSeconds);
    EXPECT_LE(rate, paints / shortestSeconds);
    // The count started again: no paint since gives 0.
    QThread::msleep(2);
    EXPECT_EQ(view->frameRate(), 0.0);
}

TEST_F(YViewCore, AViewThatCannotEnterTheSessionThrowsAndLeavesNothing)
{
    config::File* file = dataFile(QStringLiteral("bad"), 1);
    struct Case { const char* what; QString file; QString scan; QString cursor; };
    const Case cases[] = {
        {"no such file", QStringLiteral("nofile"), scanOf(file), QString()},
        {"no such scan", file->objectName(), QStringLiteral("noscan"), QString()},
        {"no such cursor", file->objectName(), scanOf(file), QStringLiteral("nocursor")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            TestNcView view(c.file, c.scan, c.cursor);
            ADD_FAILURE() << "no exception";
        } catch (const zel::Exception& e) {
            EXPECT_EQ(int(e.severity()), 5);
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Can't add view in ParamSys: "))) << e.message().toStdString();
        }
        Transaction guard(true);
        EXPECT_EQ(sessionOf(file)->views()->children().size(), 0);
        EXPECT_EQ(sessionOf(file)->cursors()->children().size(), 0);
    }
}

TEST_F(YViewCore, TheShownWidgetDrawsTheGrayscaleRampAndTheThreeCodesInEveryOrientation)
{
    config::File* file = dataFile(QStringLiteral("screen"), 3);
    TestNcView* view = makeView(file);
    ASSERT_TRUE(waitForRenders(view));
    QImage image = grabbed(view);
    ASSERT_EQ(image.size(), QSize(256, 128));
    if (qEnvironmentVariableIsSet("ECHOPLAN_VIEW_SCREENSHOT"))
        image.save(QString::fromLocal8Bit(qgetenv("ECHOPLAN_VIEW_SCREENSHOT")));
    // Beams down, samples across: a grey ramp that rises from dark to white.
    int previous = -1;
    for (int x = 0; x < 256; x += 8) {
        const QRgb p = image.pixel(x, 40);
        EXPECT_EQ(qRed(p), qGreen(p));
        EXPECT_EQ(qRed(p), qBlue(p));
        EXPECT_GE(qRed(p), previous) << x;
        previous = qRed(p);
    }
    EXPECT_LT(qRed(image.pixel(0, 40)), 0x30);
    EXPECT_EQ(image.pixel(255, 40), 0xFFFFFFFFu);
    // The last three beams, 8 rows each: no data, no interface, filtered.
    EXPECT_EQ(image.pixel(100, 108), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(100, 116), 0xFFFFFF00u);
    EXPECT_EQ(image.pixel(100, 124), 0xFF000000u);

    ASSERT_TRUE(rendersAfter(
        view, [&] { setOption(view, "orientation", QVariant::fromValue(enums::viewoptions::Orientation::E(1))); }));
    const QImage mirrored = grabbed(view);
    for (int x : {0, 77, 255})
        EXPECT_EQ(mirrored.pixel(255 - x, 40), image.pixel(x, 40)) << x;
    EXPECT_EQ(mirrored.pixel(3, 108), 0xFFFF0000u);

    // Vertical Bottom: beams across, samples upwards from the bottom row.
    ASSERT_TRUE(rendersAfter(
        view, [&] { setOption(view, "orientation", QVariant::fromValue(enums::viewoptions::Orientation::E(3))); }));
    const QImage upsideDown = grabbed(view);
    EXPECT_LT(qRed(upsideDown.pixel(40, 127)), 0x30);
    EXPECT_EQ(upsideDown.pixel(40, 0), 0xFFFFFFFFu);
    EXPECT_EQ(upsideDown.pixel(210, 60), 0xFFFF0000u);
    EXPECT_EQ(upsideDown.pixel(226, 60), 0xFFFFFF00u);
    EXPECT_EQ(upsideDown.pixel(250, 60), 0xFF000000u);
    EXPECT_GT(qRed(upsideDown.pixel(40, 10)), qRed(upsideDown.pixel(40, 100)));
}

// Records the region of every paint event the widget gets.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget* widget)
        : mWidget(widget)
    {
        widget->installEventFilter(this);
    }
    ~PaintRecorder() override { mWidget->removeEventFilter(this); }
    PaintRecorder(const PaintRecorder&) = delete;
    PaintRecorder& operator=(const PaintRecorder&) = delete;

    std::vector<QRegion> regions;

    QRegion painted() const
    {
        QRegion all;
        for (const QRegion& r : regions)
            all |= r;
        return all;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == mWidget && event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }

private:
    QWidget* mWidget;
};

// The rows in which two pictures differ, as a band across the picture.
QRect changedRows(const QImage& one, const QImage& other)
{
    QRect band;
    for (int y = 0; y < one.height(); ++y) {
        if (std::memcmp(one.constScanLine(y), other.constScanLine(y), size_t(one.bytesPerLine())) != 0)
            band |= QRect(0, y, one.width(), 1);
    }
    return band;
}

// The picture the window holds: what the paints left in its backing store.
QImage windowPicture(QWidget* widget)
{
    QWindow* window = widget->window()->windowHandle();
    return window->screen()
        ->grabWindow(widget->window()->winId(), widget->x(), widget->y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// One beam changed: in the horizontal orientations its rows alone are
// painted (mirrored or not), in the vertical ones the rows the beam crosses
// (all of them). Drawing the same slice again paints nothing.
TEST_F(YViewCore, ARenderPaintsOnlyTheRowsItChangedAndTheWindowShowsTheFullPicture)
{
    struct Case
    {
        int orientation;
        bool beamIsRows;
    };
    const Case cases[] = { { 0, true }, { 1, true }, { 3, false } };
    config::File* file = dataFile(QStringLiteral("paintrows"), 2);
    TestNcView* view = makeView(file);
    ASSERT_TRUE(waitForRenders(view));
    ViewThread* thread = view->viewThread();
    QWidget* widget = widgetOf(view);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        if (c.orientation != 0) {
            ASSERT_TRUE(rendersAfter(view, [&] {
                setOption(view, "orientation", QVariant::fromValue(enums::viewoptions::Orientation::E(c.orientation)));
            }));
        }
        const QImage before = grabbed(view);
        QCoreApplication::processEvents();
        const zel::datasource::SliceList shown = view->lastSliceList();
        ASSERT_FALSE(shown.slices.isEmpty());
        zel::datasource::Slice changed = shown.slices.first();
        // Beam 5 of 16 (256 samples each) goes to the top of the ramp.
        qint16* samples = changed.data();
        ASSERT_NE(samples, nullptr);
        for (quint32 k = 0; k < 256; ++k)
            samples[5 * 256 + k] = 32000;

        PaintRecorder recorder(widget);
        runOnViewThread(thread, [thread, changed] { thread->renderSlice(changed); });
        ASSERT_TRUE(waitUntil([&] {
            QCoreApplication::processEvents();
            return !recorder.regions.empty();
        }));
        ASSERT_TRUE(settle(view));
        QCoreApplication::processEvents();
        // Taken before the grab below, which paints the whole widget.
        const QRect painted = recorder.painted().boundingRect();
        const QImage window = windowPicture(widget);
        const QImage after = grabbed(view);
        const QRect rows = changedRows(before, after);
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(painted, rows);
        if (c.beamIsRows) {
            EXPECT_LE(painted.height(), widget->height() / 8);
        }
        EXPECT_EQ(window, after);

        recorder.regions.clear();
        runOnViewThread(thread, [thread, changed] { thread->renderSlice(changed); });
        ASSERT_TRUE(settle(view));
        QCoreApplication::processEvents();
        EXPECT_TRUE(recorder.regions.empty());
    }
}

TEST_F(YViewCore, NothingRendersBeforeTheWidgetIsShownOrWhileItIsHidden)
{
    config::File* file = dataFile(QStringLiteral("hidden"), 2);
    TestNcView* view = makeView(file, 256, 128, false);
    // Whatever making the view posted has run: a start would have come.
    ASSERT_TRUE(settle(view));
    EXPECT_FALSE(view->viewThread()->isRunning());
    EXPECT_TRUE(view->isFrozen());
    EXPECT_EQ(view->viewThread()->renderCount(), 0);

    widgetOf(view)->show();
    ASSERT_TRUE(waitForRenders(view));
    // The pass ends before the widget hides: a render under way may finish.
    settle(view);
    widgetOf(view)->hide();
    EXPECT_TRUE(view->isFrozen());
    const int rendered = view->viewThread()->renderCount();
    view->refreshData();
    QMetaObject::invokeMethod(view->viewThread(), "requestPipelineAnalysisExec", Qt::QueuedConnection);
    // Settled, both requests have been through the thread.
    ASSERT_TRUE(settle(view));
    EXPECT_EQ(view->viewThread()->renderCount(), rendered);
    // Shown again, it pushes its settings (a recorded file is not playing).
    EXPECT_TRUE(rendersAfter(view, [&] { widgetOf(view)->show(); }));
}

TEST_F(YViewCore, UpdatesAskedFromAnotherThreadPostOneCallUntilItArrives)
{
    config::File* file = dataFile(QStringLiteral("asks"), 2);
    TestNcView* view = makeView(file, 256, 128, false);
    ASSERT_TRUE(settle(view));
    // The calls posted to the widget, counted as they arrive.
    struct Calls : QObject
    {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MetaCall)
                ++count;
            return false;
        }
    } calls;
    YViewWidget* widget = widgetOf(view);
    widget->installEventFilter(&calls);
    const auto askFromAnotherThread = [view](int times) {
        std::thread asker([view, times] {
            for (int i = 0; i < times; ++i)
                view->askForWidgetUpdate();
        });
        asker.join();
    };
    // A burst waits for one call; an ask after it arrived posts again.
    askFromAnotherThread(10);
    QCoreApplication::sendPostedEvents(widget, QEvent::MetaCall);
    EXPECT_EQ(calls.count, 1);
    askFromAnotherThread(3);
    QCoreApplication::sendPostedEvents(widget, QEvent::MetaCall);
    EXPECT_EQ(calls.count, 2);
    // On the widget's thread nothing is posted.
    view->askForWidgetUpdate();
    QCoreApplication::sendPostedEvents(widget, QEvent::MetaCall);
    EXPECT_EQ(calls.count, 2);
    widget->removeEventFilter(&calls);
}

TEST_F(YViewCore, ResizesOfOnePixelAreIgnoredAndTheThreadStartsAtTheFirstRealSize)
{
    config::File* file = dataFile(QStringLiteral("sizes"), 1);
    TestNcView* view = makeView(file, 256, 128, false);
    view->resize(1, 500, widgetOf(view));
    EXPECT_EQ(view->renderData().width(), 0);
    EXPECT_EQ(view->pendingWidth(), 1);
    view->refreshSize();
    EXPECT_EQ(view->renderData().width(), 0);
    EXPECT_FALSE(view->viewThread()->isRunning());
    EXPECT_FALSE(view->dataFeedStarted());
    view->resize(64, 32, widgetOf(view));
    EXPECT_EQ(view->renderData().width(), 64);
    EXPECT_TRUE(view->dataFeedStarted());
    EXPECT_TRUE(waitUntil([&] { return view->viewThread()->isRunning(); }));
}

// A kind whose records a test fills.
class RecordsView : public TestNcView
{
public:
    using TestNcView::TestNcView;
    ViewScanData& scan() { return scanRecord(); }
    ViewRenderData& render() { return renderRecord(); }
};

TEST_F(YViewCore, TheDataSizeHandlersGiveTheirTablesSizes)
{
    config::File* file = dataFile(QStringLiteral("handlers"), 1);
    RecordsView view(file->objectName(), scanOf(file));
    // A sizing of its own records, the view clearing the display.
    YViewFeed feed;
    ViewScanData scan;
    ViewRenderData data;
    YViewSizing sizing(view, feed, scan, data);
    scan.setBeamCount(3);
    scan.setSamplesPerBeam(5);
    scan.setFrames(0, 11, 11, 7);
    scan.setSignal(0, 1);
    // The sizes each sizing gives, and whether a new count of samples per
    // beam or of beams calls for it again.
    using Kind = YViewSizing::Kind;
    // The view's named handlers size its own records the same way.
    view.scan().setBeamCount(3);
    view.scan().setFrames(0, 11, 11, 7);
    view.scan().setSignal(0, 1);
    using Handler = void (YView::*)();
    struct Case { const char* name; Kind kind; Handler handler; int bytes; int count; bool samples; bool beams; };
    const Case cases[] = {
        {"Curve", Kind::Curve, &YView::DataSizeChangedCurve, 3 * 2, -1, false, false},
        {"FrameByBeam", Kind::FrameByBeam, &YView::DataSizeChangedFrameByBeam, 11 * 3 * 2, 11 * 3, false, true},
        {"LineBySample", Kind::LineBySample, &YView::DataSizeChangedLineBySample, 7 * 5 * 2, 7 * 5, true, false},
        {"FrameBySample", Kind::FrameBySample, &YView::DataSizeChangedFrameBySample, 11 * 5 * 2, 11 * 5, true,
            false},
        {"BeamBySample", Kind::BeamBySample, &YView::DataSizeChangedBeamBySample, 3 * 5 * 2, 3 * 5, true, true},
        {"SampleByBeam", Kind::SampleByBeam, &YView::DataSizeChangedSampleByBeam, 5 * 2, 5 * 3, true, false},
        {"Stripes", Kind::Stripes, &YView::DataSizeChangedStripes, 1 * 2, 11 * 1, false, false},
        {"ScrollingStripes", Kind::ScrollingStripes, &YView::DataSizeChangedScrollingStripes, 1 * 2, 3 * 1, false,
            false},
        {"StripeFrames", Kind::StripeFrames, &YView::DataSizeChangedStripeFrames, 1 * 11 * 2, 11 * 1, false, false},
        {"EncodedFrames", Kind::EncodedFrames, &YView::DataSizeChangedEncodedFrames, 5 * 2, 11 * 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scan.setSamplesPerBeam(5);
        resizeColorBuffer(data, -1 == c.count ? 99 : 0, 0);
        sizing.setKind(c.kind);
        sizing.apply();
        EXPECT_EQ(feed.sliceBytes(), c.bytes);
        EXPECT_EQ(data.colorBufferSize(), c.count == -1 ? 99 : c.count);
        EXPECT_EQ(sizing.followsSamples(), c.samples);
        EXPECT_EQ(sizing.followsBeams(), c.beams);
        view.scan().setSamplesPerBeam(5);
        resizeColorBuffer(view.render(), -1 == c.count ? 99 : 0, 0);
        (view.*c.handler)();
        EXPECT_EQ(view.feed().sliceBytes(), c.bytes);
        EXPECT_EQ(view.renderData().colorBufferSize(), c.count == -1 ? 99 : c.count);
    }
    // Beyond a vector's capacity: logged, and nothing is allocated.
    scan.setBeamCount(1 << 20);
    scan.setSamplesPerBeam(1 << 20);
    resizeColorBuffer(data, 4, 0);
    sizing.setKind(Kind::BeamBySample);
    const std::string errors = capturedErrors([&] { sizing.apply(); });
    EXPECT_NE(errors.find("beyond a buffer's capacity"), std::string::npos) << errors;
    EXPECT_EQ(data.colorBufferSize(), 4);
}

// Counts the calls of the update slots that a connection made (the view
// calls some of them directly as well).
class CountingYView : public TestNcView
{
public:
    using TestNcView::TestNcView;
    void updateParamSysBasic() override { count("basic"); TestNcView::updateParamSysBasic(); }
    void updateParamSysCritical() override { count("critical"); TestNcView::updateParamSysCritical(); }
    void updateParamSysMeasure() override { count("measure"); TestNcView::updateParamSysMeasure(); }
    void updateParamSysRuntime() override { count("runtime"); TestNcView::updateParamSysRuntime(); }
    void updateViewThreadSettings() override
    {
        count("settings");
        ++pushes;
        TestNcView::updateViewThreadSettings();
    }
    void updatePalette() override { count("palette"); TestNcView::updatePalette(); }
    std::map<std::string, int> calls;
    int pushes = 0;

private:
    void count(const char* slot)
    {
        if (sender())
            ++calls[slot];
    }
};

TEST_F(YViewCore, EveryWatchedLeafFiresItsHandlerOncePerTransaction)
{
    config::File* file = dataFile(QStringLiteral("subscriptions"), 4);
    CountingYView* view = makeView<CountingYView>(file);
    ASSERT_TRUE(waitForRenders(view));
    enum Where { Scan, Part, Options };
    struct Case { Where where; const char* leaf; QVariant first; QVariant second; const char* slot; };
    const Case cases[] = {
        {Part, "thickness", 31.0, 32.0, "basic"},
        {Scan, "gain", 11.0, 12.0, "basic"},
        {Scan, "startPath", 1.0, 2.0, "critical"},
        {Options, "partOverlay", true, false, "critical"},
        {Part, "longWaveVelocity", 5.8, 5.7, "measure"},
        {Options, "frameStart", 2, 1, "runtime"},
        {Scan, "softwareGain", 3.0, 4.0, "settings"},
        {Options, "iftCulling", true, false, "settings"},
        {Options, "lowThreshold", 10.0, 20.0, "palette"},
        {Options, "highThreshold", 90.0, 80.0, "palette"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaf);
        ASSERT_TRUE(settle(view));
        view->calls.clear();
        {
            Transaction guard;
            param::Param* parent = c.where == Options ? static_cast<param::Param*>(view->viewEntry()->options())
                : c.where == Part ? static_cast<param::Param*>(file->config()->part())
                                  : static_cast<param::Param*>((*file->config()->scans())[scanOf(file)]);
            auto* leaf = static_cast<param::Leaf*>((*parent)[QLatin1String(c.leaf)]);
            leaf->setVariantValue(c.first);
            leaf->setVariantValue(c.second);
        }
        // The handlers are queued: settled, every one has run.
        ASSERT_TRUE(settle(view));
        EXPECT_EQ(view->calls[c.slot], 1);
    }
}

// An extractor that joined a drawn view of recorded data: what its peak
// reads, and its point placed on beam 5 at a sample of the ramp, whose value
// grows with the sample.
struct JoinedExtractor
{
    session::Cursor* cursor = nullptr;

    double reading() const
    {
        Transaction guard(true);
        return cursor->peak()->amplitude()->value().value();
    }
    void place(int sample) const
    {
        Transaction guard;
        (*cursor->points())[0]->calculateFromUTPos(sample, 5);
        cursor->wasPositioned()->setValue(BaseType<bool>(true));
        QString reason;
        ASSERT_TRUE(Transaction::finish(reason)) << reason.toStdString();
    }
};

void joinExtractor(TestNcView* view, JoinedExtractor& joined)
{
    YViewCursorManager& manager = view->cursorManager();
    ASSERT_FALSE(manager.addCartExtractorCursor(-1).isEmpty());
    YViewCursor* extractor = manager.cursorOfType(enums::CursorType::CartesianExtractor);
    ASSERT_NE(extractor, nullptr);
    joined.cursor = extractor->sessionCursor();
}

// On recorded data a cursor that moves is searched again over the picture
// shown, which is not drawn anew for it; what it reads is what a new draw
// gives it.
TEST_F(YViewCore, ACursorMovedOnRecordedDataIsSearchedWithoutDrawingThePictureAgain)
{
    config::File* file = dataFile(QStringLiteral("cursorsearch"), 2);
    TestNcView* view = makeView(file);
    ASSERT_TRUE(waitForRenders(view));
    JoinedExtractor extractor;
    ASSERT_NO_FATAL_FAILURE(joinExtractor(view, extractor));
    ASSERT_TRUE(settle(view));
    const int renders = view->viewThread()->renderCount();
    std::vector<double> readings;
    for (const int sample : { 60, 180 }) {
        SCOPED_TRACE(sample);
        extractor.place(sample);
        ASSERT_TRUE(settle(view));
        EXPECT_EQ(view->viewThread()->renderCount(), renders) << "the picture was drawn anew for a cursor";
        readings.push_back(extractor.reading());
    }
    EXPECT_NE(readings.front(), readings.back()) << "the moved cursor was not searched again";
    ASSERT_TRUE(rendersAfter(view, [&] { view->refreshData(); }));
    ASSERT_TRUE(settle(view));
    EXPECT_EQ(extractor.reading(), readings.back());
}

// A cursor's move, or its joining a view, asks for a search over the
// picture shown, unless a search of the view began after it: that one read
// the move, and another would only find what it wrote.
TEST_F(YViewCore, AMoveTheViewHasSearchedSinceAsksForNoSearchOfItsOwn)
{
    config::File* file = dataFile(QStringLiteral("searchedmove"), 2);
    TestNcView* view = makeView(file);
    ASSERT_TRUE(waitForRenders(view));
    ASSERT_TRUE(settle(view));
    ViewThread* thread = view->viewThread();
    const int beforeJoining = thread->cursorSearchCount();
    JoinedExtractor extractor;
    ASSERT_NO_FATAL_FAILURE(joinExtractor(view, extractor));
    ASSERT_TRUE(settle(view));
    EXPECT_EQ(thread->cursorSearchCount(), beforeJoining + 1) << "a cursor that joined a drawn view";
    const int searches = thread->cursorSearchCount();
    // Moved; the view searches before the move's notice reaches the cursor.
    extractor.place(60);
    runOnViewThread(thread, [view] {
        session::DatafeedMutexLocker lock(view);
        view->slicesRendered(view->lastSliceList());
    });
    const double searched = extractor.reading();
    ASSERT_TRUE(settle(view));
    EXPECT_EQ(thread->cursorSearchCount(), searches) << "searched again for a move already searched";
    // What the view's search left is what a new draw gives.
    ASSERT_TRUE(rendersAfter(view, [&] { view->refreshData(); }));
    ASSERT_TRUE(settle(view));
    EXPECT_EQ(extractor.reading(), searched);
    // Moved with no search since: its own.
    extractor.place(180);
    ASSERT_TRUE(settle(view));
    EXPECT_EQ(thread->cursorSearchCount(), searches + 1);
    EXPECT_NE(extractor.reading(), searched) << "the moved cursor was not searched";
}

TEST_F(YViewCore, AnEqualCursorValueKeepsTheMasterCursorBreakerWhole)
{
    config::File* file = dataFile(QStringLiteral("breaker"), 1);
    CountingYView* view = makeView<CountingYView>(file);
    ASSERT_TRUE(waitForRenders(view));
    ASSERT_TRUE(settle(view));
    view->calls.clear();
    {
        Transaction guard;
        auto* s = static_cast<param::Leaf*>((*(*file->config()->scans())[scanOf(file)])[QStringLiteral("softwareGain")]);
        s->setVariantValue(s->variantValue());
    }
    ASSERT_TRUE(settle(view));
    EXPECT_EQ(view->calls["settings"], 0);
}

TEST_F(YViewCore, StopToPausePushesTheSettingsAndStopToPlayNotifiesEight)
{
    // No frame is made: what the view pushes and notifies comes of the
    // states alone.
    const LimitedEmulator limited(emulator());
    ASSERT_NE(limited.emu(), nullptr);
    config::File* file = openFile(QStringLiteral("states"), 4, 256);
    CountingYView* view = makeView<CountingYView>(file);
    std::vector<unsigned> codes;
    int pushesAtEight = -1;
    view->setNotifier([&codes, &pushesAtEight, view](unsigned code) {
        codes.push_back(code);
        if (code == 8)
            pushesAtEight = view->pushes;
    });
    // What the start-up queued is done before the counts begin.
    ASSERT_TRUE(settle(view));
    view->pushes = 0;
    const int renders = view->viewThread()->renderCount();
    ASSERT_TRUE(setUserState(file, enums::UserState::Pause));
    ASSERT_TRUE(waitUntil([&] { return view->userState() == 2; }));
    ASSERT_TRUE(settle(view));
    EXPECT_EQ(view->pushes, 1);
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return view->userState() == 0; }));
    ASSERT_TRUE(settle(view));
    codes.clear();
    view->pushes = 0;
    // Stopped since it was made, the view has not taken its widget's size.
    EXPECT_EQ(view->renderData().width(), 0);
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return view->userState() == 1; }));
    ASSERT_TRUE(settle(view));
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 8u), 1);
    // Play itself pushes nothing: the one push is the feed's start at the
    // size that the paint Play asks for applies.
    EXPECT_EQ(pushesAtEight, 0);
    EXPECT_EQ(view->pushes, 1);
    EXPECT_EQ(view->renderData().width(), 256);
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(settle(view));
    EXPECT_EQ(view->viewThread()->renderCount(), renders);
}

TEST_F(YViewCore, TheFramesOfARecordedFileGiveTheScanPositions)
{
    config::File* file = dataFile(QStringLiteral("runtime"), 200, 4, 64);
    TestNcView* view = makeView(file, 64, 32);
    ASSERT_TRUE(waitForRenders(view));
    // Time based: frames from the first shown one. Encoded: the grid's first
    // frame, then one step per frame.
    struct Case { const char* what; int setup; double start; double step; double first; double last; };
    const Case cases[] = {
        {"time based", 0, 0.0, 1.0, 10.0, 110.0},
        {"encoded", 1, 5.0, 2.0, 25.0, 223.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Transaction guard;
            param::Param* encoders = file->config()->encoders();
            param::Param* axis = (*encoders)[QStringLiteral("scanAxis")];
            param::Param* options = view->viewEntry()->options();
            // A value already held is not set again: the read-backs tell.
            leafOf(axis, "step")->setVariantValue(c.step);
            leafOf(axis, "distance")->setVariantValue(400.0);
            leafOf(axis, "start")->setVariantValue(c.start);
            // With frames covering cells the first one lies half a step on.
            const double shift = leafOf(axis, "firstFramePos")->variantValue().toDouble() - c.start;
            if (shift != 0.0)
                leafOf(axis, "start")->setVariantValue(c.start - shift);
            leafOf(encoders, "setup")->setVariantValue(uint(c.setup));
            ASSERT_EQ(leafOf(axis, "step")->variantValue().toDouble(), c.step);
            // The range is the frame count over the zoom: a zoom of the
            // count shows 100 frames.
            leafOf(options, "zoom")->setVariantValue(100.0);
            const double frames = leafOf(options, "frameRange")->variantValue().toDouble();
            ASSERT_GE(frames, 110.0);
            leafOf(options, "zoom")->setVariantValue(frames);
            ASSERT_EQ(leafOf(options, "frameRange")->variantValue().toInt(), 100);
            leafOf(options, "frameStart")->setVariantValue(10);
            ASSERT_EQ(leafOf(options, "frameStart")->variantValue().toInt(), 10);
        }
        if (c.setup != 0) {
            Transaction guard(true);
            ASSERT_EQ(leafOf(file->config()->encoders()->scanAxis(), "firstFramePos")->variantValue().toDouble(), c.start);
        }
        // The changed leaves reach the handler through the subscriptions.
        ASSERT_TRUE(waitUntil(
            [&] { return view->scanData().firstFrame() == 10 && view->scanData().scanAxis().start == c.first; }));
        EXPECT_EQ(view->scanData().scanAxis().start, c.first);
        EXPECT_EQ(view->scanData().scanAxis().end, c.last);
        EXPECT_EQ(view->scanData().frameCount(), 100);
    }
}

TEST_F(YViewCore, AMergedKindExecutesOnceHalfASecondAfterABurstOfChanges)
{
    config::File* file = dataFile(QStringLiteral("merged"), 2);
    auto view = std::make_unique<TestNcView>(file->objectName(), scanOf(file), QString(), VT::MergedCScan);
    YViewWidget widget;
    widget.setView(view.get());
    view->initialize();
    view->setWidget(&widget);
    widget.resize(64, 32);
    widget.show();
    ASSERT_TRUE(waitUntil([&] { return view->viewThread()->passCount() >= 1; }));
    settle(view.get());
    const int passes = view->viewThread()->passCount();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 10; ++i)
        view->updateViewThreadSettings();
    // No event of this thread has run, so the timer cannot have fired: a
    // request posted at once would be through the view thread after two
    // calls there (the request queues the pass behind it).
    ViewThread* thread = view->viewThread();
    runOnViewThread(thread, [] {});
    runOnViewThread(thread, [] {});
    EXPECT_EQ(thread->passCount(), passes);
    ASSERT_TRUE(waitUntil([&] { return thread->passCount() > passes; }));
    EXPECT_GE(timer.elapsed(), 450);
    // The timer is spent and both threads' queues are empty: no later pass
    // can come.
    EXPECT_FALSE(view->refreshTimerActive());
    ASSERT_TRUE(settle(view.get()));
    EXPECT_FALSE(view->refreshTimerActive());
    EXPECT_EQ(thread->passCount(), passes + 1);
    widget.setView(nullptr);
}

TEST_F(YViewCore, InterfaceGateAndLateralWaveSettings)
{
    config::File* file = dataFile(QStringLiteral("settings"), 1);
    TestNcView view(file->objectName(), scanOf(file));
    Transaction guard;
    auto* s = static_cast<config::Scan*>((*file->config()->scans())[scanOf(file)]);
    s->ift().iftActive()->setValue(true);
    s->ift().iftGateStart()->setValue(datatype::Lapse(10.0));
    s->ift().iftGateRange()->setValue(datatype::Lapse(5.0));
    // The window in samples at the clock over the sub-sampling ratio:
    // 10 µs · 100 MHz / 2 = 500, plus 5 µs · 100 MHz / 2 = 250.
    using F = enums::ClockFrequency;
    using R = enums::Scan::SubSampling;
    struct Case { F::E clock; double hertz; R::E ratio; unsigned k; quint32 first, last; };
    const Case cases[] = {
        {F::Freq100MHz, 100e6, R::Ratio1_2, 2, 500, 750},
        {F::Freq100MHz, 100e6, R::Ratio1_1, 1, 1000, 1500}, // 10 · 100, 5 · 100 more
        {F::Freq50MHz, 50e6, R::Ratio1_8, 8, 63, 94},       // 62.5 and 31.25, rounded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << "-" << c.last);
        s->sampling().acquisitionFreqSelect()->setValue(F::Value(c.clock));
        s->sampling().subSamplingSelector()->setValue(R::Value(c.ratio));
        ASSERT_EQ(s->sampling().acquisitionFreq()->value().value(), c.hertz);
        ASSERT_EQ(s->sampling().subSampling()->value().value(), c.k);
        zel::datasource::ExtractorSettings e;
        view.extractorSettings(guard, e);
        EXPECT_EQ(e.iftGate.first, c.first);
        EXPECT_EQ(e.iftGate.last, c.last);
        EXPECT_EQ(e.iftGate.mode, 1u);
    }
    // A sectorial scan passes no lateral-wave removal.
    zel::datasource::TransformerSettings t;
    t.lwRemovalActive = true;
    view.transformerSettings(guard, t);
    EXPECT_FALSE(t.lwRemovalActive);
    EXPECT_FALSE(t.lWRemovalIndicators);
    EXPECT_EQ(t.lwRemovalZoneRange, 0.0);
    EXPECT_EQ(t.maxAmplitude, 32752);
}

TEST_F(YViewCore, AxesUnitsAndMirroringFollowTheOrientation)
{
    config::File* file = dataFile(QStringLiteral("axes"), 1);
    SizedView<TestNcView> view(file->objectName(), scanOf(file));
    struct Case { int orientation; int horizontal; int vertical; bool mirrorH; bool mirrorV; };
    const Case cases[] = {
        {0, enums::Axis::MetalPath, enums::Axis::FocalLaw, false, false},
        {1, enums::Axis::MetalPath, enums::Axis::FocalLaw, true, false},
        {2, enums::Axis::FocalLaw, enums::Axis::MetalPath, false, false},
        {3, enums::Axis::FocalLaw, enums::Axis::MetalPath, false, true},
    };
    view.setPictureSize(100, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        view.setOrientation(c.orientation, false);
        EXPECT_EQ(view.horizontalAxis().kind(), c.horizontal);
        EXPECT_EQ(view.verticalAxis().kind(), c.vertical);
        EXPECT_EQ(view.isMirroredHorizontally(), c.mirrorH);
        EXPECT_EQ(view.isMirroredVertically(), c.mirrorV);
        int x = 0, y = 0;
        view.mirrorPoint(x, y);
        EXPECT_EQ(x, c.mirrorH ? 99 : 0);
        EXPECT_EQ(y, c.mirrorV ? 49 : 0);
    }
    struct Unit { int kind; int travel; int system; int encoded; int unit; };
    const Unit units[] = {
        {enums::Axis::MetalPath, 3, 0, 0, 21},
        {enums::Axis::MetalPath, 1, 1, 0, 8},
        {enums::Axis::MetalPath, 1, 0, 0, 2},
        {enums::Axis::ScanEncoder, 2, 0, 0, 44},
        {enums::Axis::ScanEncoder, 2, 1, 1, 8},
        {enums::Axis::X, 2, 1, 0, 8},
    };
    for (const Unit& u : units) {
        SCOPED_TRACE(u.kind);
        ViewScanData scan;
        scan.setMeasures(u.system, u.travel, 1.0, 0.0f);
        scan.setEncoding(u.encoded, 1);
        EXPECT_EQ(YViewGeometry::axisUnit(cursor::Axis(u.kind), scan), u.unit);
    }
    // The view's own units come from its scan record.
    EXPECT_EQ(view.axisUnit(cursor::Axis(enums::Axis::MetalPath)),
        YViewGeometry::axisUnit(cursor::Axis(enums::Axis::MetalPath), view.scanData()));
    // An orientation change notifies 0, then 5; the same one again nothing.
    view.setOrientation(0, false);
    std::vector<unsigned> codes;
    view.setNotifier([&codes](unsigned code) { codes.push_back(code); });
    view.setOrientation(2, false);
    EXPECT_EQ(codes, (std::vector<unsigned> {0, 5}));
    codes.clear();
    view.setOrientation(2, false);
    EXPECT_TRUE(codes.empty());
}

// A view kind placed on the index axis alone (or on both encoder axes), which
// counts its display clears.
class IndexLineView : public TestNcView
{
public:
    using TestNcView::TestNcView;
    QList<ViewPositionAxis> positionAxes() const override
    {
        QList<ViewPositionAxis> axes;
        ViewPositionAxis index;
        index.axisKind = enums::Axis::IndexEncoder;
        axes << index;
        if (withScanAxis) {
            ViewPositionAxis scan;
            scan.axisKind = enums::Axis::ScanEncoder;
            axes << scan;
        }
        return axes;
    }
    void clearDisplay() override { ++clears; }
    // Where the view stands on the index axis, live or analysing a file.
    void placeOnIndexAxis(double index, bool analysed)
    {
        scanRecord().setAnalysis(analysed);
        scanRecord().setEncoderPositions(index, scanData().scanAxis().position, scanData().thirdPosition());
    }
    // A colour buffer of `size` entries in one colour, as the sizing and the
    // stages leave it; after a clear, the buffer the next slice colours.
    void fillColorBuffer(int size, QRgb colour)
    {
        resizeColorBuffer(renderRecord(), size, colour);
        writableColorBuffer(renderRecord());
    }
    void makeColorBufferWritable() { writableColorBuffer(renderRecord()); }
    bool withScanAxis = false;
    int clears = 0;
};

TEST_F(YViewCore, ALiveIndexLineChangeClearsTheView)
{
    config::File* file = openFile(QStringLiteral("indexline"));
    double first = 0.0, step = 0.0;
    {
        Transaction guard;
        auto* axis = file->config()->encoders()->indexAxis();
        ASSERT_TRUE(leafOf(axis, "step")->setVariantValue(1.0));
        first = leafOf(axis, "firstFramePos")->variantValue().toDouble();
        step = axis->usableStep();
    }
    ASSERT_GT(step, 0.0);
    IndexLineView view(file->objectName(), scanOf(file));
    // Positions in steps from the first frame: each frame's line reaches
    // half a step to either side.
    struct Case { const char* what; double from; double to; bool scanAxis; bool analysed; bool cleared; };
    const Case cases[] = {
        {"the same line", 0.1, 0.4, false, false, false},
        {"the next line", 0.1, 1.1, false, false, true},
        {"across half a step", 0.4, 0.6, false, false, true},
        {"around the next frame", 0.6, 1.4, false, false, false},
        {"a view on the scan axis too", 0.1, 1.1, true, false, false},
        {"an analysed file", 0.1, 1.1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.withScanAxis = c.scanAxis;
        view.placeOnIndexAxis(first + c.from * step, c.analysed);
        view.fillColorBuffer(10, 0xFF0000FF);
        view.clears = 0;
        view.setEncoderPositions(first + c.to * step, 0.0, 0.0);
        EXPECT_EQ(view.clears, c.cleared ? 1 : 0);
        // A clear takes the colours away but keeps the buffer's size: the
        // new line's slices colour into it again.
        EXPECT_EQ(view.renderData().colorBuffer().isEmpty(), c.cleared);
        EXPECT_EQ(view.renderData().colorBufferSize(), 10);
        view.makeColorBufferWritable();
        ASSERT_EQ(view.renderData().colorBuffer().size(), 10);
        EXPECT_EQ(view.renderData().colorBuffer().at(9), c.cleared ? QRgb(0) : QRgb(0xFF0000FF));
        EXPECT_EQ(view.scanData().indexAxis().position, first + c.to * step);
    }
}

TEST_F(YViewCore, ATofdScanPassesItsLateralWaveRemoval)
{
    config::File* file = openFile(QStringLiteral("tofd"));
    config::TOFD* tofd = nullptr;
    {
        Transaction guard;
        auto* probes = file->config()->probes();
        probes->addNamedChild(QStringLiteral("tx"), config::ProbeMono::staticClassName());
        probes->addNamedChild(QStringLiteral("rx"), config::ProbeMono::staticClassName());
        tofd = static_cast<config::TOFD*>(
            file->config()->scans()->addNamedChild(QStringLiteral("tofd"), QStringLiteral("config::TOFD")));
        tofd->elements().probeNameTx()->setValue(QStringLiteral("tx"));
        tofd->elements().probeNameRx()->setValue(QStringLiteral("rx"));
        ASSERT_TRUE(tofd->lwRemovalActive()->setVariantValue(true));
        // The indicators follow the removal; set again, they stay.
        tofd->lwRemovalIndicators()->setVariantValue(true);
        ASSERT_TRUE(tofd->lwRemovalIndicators()->variantValue().toBool());
        ASSERT_TRUE(tofd->lwRemovalThreshold()->setVariantValue(40.0));
        const double start = tofd->lwRemovalZoneStart()->variantValue().toDouble();
        ASSERT_TRUE(tofd->lwRemovalZoneStart()->setVariantValue(start + 0.5));
        ASSERT_TRUE(tofd->lwRemovalZoneRange()->setVariantValue(1.0));
    }
    TestNcView view(file->objectName(), QStringLiteral("tofd"));
    Transaction guard;
    ASSERT_EQ(tofd->classType(), 3);
    zel::datasource::TransformerSettings t;
    view.transformerSettings(guard, t);
    EXPECT_TRUE(t.lwRemovalActive);
    EXPECT_TRUE(t.lWRemovalIndicators);
    EXPECT_EQ(t.lwRemovalThreshold, 40.0);
    EXPECT_EQ(t.lwRemovalZoneStart, tofd->lwRemovalZoneStart()->variantValue().toDouble());
    EXPECT_EQ(t.lwRemovalZoneRange, 1.0);
    EXPECT_NE(t.lwRemovalZoneStart, 0.0);
}

// A view kind whose samples are signed or rectified as the test says.
class RectifiedView : public TestNcView
{
public:
    using TestNcView::TestNcView;
    void setRectification(int rectification)
    {
        scanRecord().setSignal(rectification, scanData().dataResolution());
    }
};

TEST_F(YViewCore, ThePaletteTableEndsWithTheSpecialColoursAndFallsBackToRainbow)
{
    config::File* file = dataFile(QStringLiteral("palette"), 1);
    RectifiedView view(file->objectName(), scanOf(file));
    view.setRectification(0);
    view.setPalette(QStringLiteral("Grayscale"), 0.0, 100.0, 100.0);
    ASSERT_EQ(view.renderData().colorTable().size(), kColorTableSize);
    EXPECT_EQ(view.renderData().colorTable()[8190], 0xFFFF0000u);
    EXPECT_EQ(view.renderData().colorTable()[8191], 0xFFFFFF00u);
    EXPECT_EQ(view.renderData().colorTable()[8192], 0xFF000000u);
    // Unrectified at a range of 100: the palette spans 0.25 to 0.75.
    const QGradientStops& stops = view.renderData().paletteStops();
    ASSERT_FALSE(stops.isEmpty());
    EXPECT_NEAR(stops.first().first, 0.25, 1.0 / 8190);
    EXPECT_NEAR(stops.last().first, 0.75, 1.0 / 8190);
    // Rectified "Rainbow": its centre colour at the centre of the table.
    view.setRectification(1);
    view.setPalette(QStringLiteral("Rainbow"), 0.0, 100.0, 100.0);
    const QColor centre = zel::gui::colorPalettes.value(QStringLiteral("Rainbow")).stops.at(
        zel::gui::colorPalettes.value(QStringLiteral("Rainbow")).stops.size() / 2).second;
    const QRgb atCentre = view.renderData().colorTable()[4095];
    EXPECT_NEAR(qRed(atCentre), centre.red(), 1);
    EXPECT_NEAR(qGreen(atCentre), centre.green(), 1);
    EXPECT_NEAR(qBlue(atCentre), centre.blue(), 1);

    const std::string errors = capturedErrors([&] { view.setPalette(QStringLiteral("Nope"), 0.0, 100.0, 100.0); });
    EXPECT_NE(errors.find("palette \"Nope\" does not exist, reverting to Rainbow palette"), std::string::npos) << errors;
    EXPECT_EQ(view.renderData().paletteName(), QStringLiteral("Rainbow"));
    // No name is the options' default: the Rainbow palette, without an error.
    view.setPalette(QStringLiteral("Grayscale"), 0.0, 100.0, 100.0);
    EXPECT_EQ(capturedErrors([&] { view.setPalette(QString(), 0.0, 100.0, 100.0); }), std::string());
    EXPECT_EQ(view.renderData().paletteName(), QStringLiteral("Rainbow"));
}

// An option that cannot be read leaves the palette as it was and says so.
TEST_F(YViewCore, APaletteWhoseOptionsCannotBeFoundKeepsThePaletteAndLogsWhy)
{
    config::File* file = dataFile(QStringLiteral("badpalette"), 1);
    TestNcView view(file->objectName(), scanOf(file));
    setOption(&view, "palette", QStringLiteral("Grayscale"));
    view.updatePalette();
    ASSERT_EQ(view.renderData().paletteName(), QStringLiteral("Grayscale"));

    // The view's entry no longer under its name, as after a damaged layout.
    session::View2dData* entry = view.viewEntry();
    const QString name = entry->objectName();
    const std::string errors = capturedErrors([&] {
        {
            Transaction guard;
            leafOf(entry->options(), "palette")->setVariantValue(QStringLiteral("Rainbow"));
            entry->parentParam()->uncacheChild(entry);
            entry->setObjectName(name + QStringLiteral("_gone"));
        }
        view.updatePalette();
    });
    {
        Transaction guard;
        entry->setObjectName(name);
        entry->parentParam()->uncacheChild(entry);
    }
    EXPECT_GE(testsupport::occurrences(errors, "Failed to update the palette: "), 1) << errors;
    EXPECT_NE(errors.find(name.toStdString()), std::string::npos) << errors;
    EXPECT_EQ(view.renderData().paletteName(), QStringLiteral("Grayscale"));
}

TEST_F(YViewCore, LastSliceListIsACopyAndColumnValueForwardsToValueAt)
{
    config::File* file = dataFile(QStringLiteral("copy"), 2);
    TestNcView* view = makeView(file);
    ASSERT_TRUE(waitForRenders(view));
    const zel::datasource::SliceList copy = view->lastSliceList();
    ASSERT_EQ(copy.slices.size(), 1);
    EXPECT_EQ(copy.slices.first().sampleQty(), 16u * 256u);
    const session::ViewHandle* handle = view;
    EXPECT_EQ(handle->columnValue(3), 0.0);
}

// The range guard of the view kinds, reachable from a test.
class RangeView : public TestNcView
{
public:
    using TestNcView::TestNcView;
    template <class F> void range(float& first, float& second, F process) { guardedRange(first, second, process); }
};

// Whatever a range's process throws, the range becomes 0..1 and only the
// first failure is logged.
TEST_F(YViewCore, AFailedRangeIsZeroToOneWhateverItThrowsAndIsLoggedOnce)
{
    config::File* file = dataFile(QStringLiteral("ranges"), 1);
    RangeView view(file->objectName(), scanOf(file));
    struct Case { const char* what; std::function<void()> process; };
    const Case cases[] = {
        {"a zel::Exception", [] { throw zel::Exception(QStringLiteral("first failure"), zel::Exception::SeverityError); }},
        {"a std::exception", [] { throw std::runtime_error("second failure"); }},
        {"anything else", [] { throw 42; }},
    };
    const std::string errors = capturedErrors([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            float first = 5.0f, second = 7.0f;
            view.range(first, second, c.process);
            EXPECT_EQ(first, 0.0f);
            EXPECT_EQ(second, 1.0f);
        }
    });
    EXPECT_NE(errors.find("no display limits: first failure"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("second failure"), std::string::npos) << errors;
}

} // namespace
} // namespace viewtest
