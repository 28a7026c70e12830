// The sectorial and linear scan view on recordings made through the session
// from the emulated device, hosted in view frames: the known reflector where
// the scan's sample points put it, in the colour of its stored amplitude;
// the weld centre line and the ruler; pictures of both scans; a live feed.
#include "views/tests/support/recordedfixture.h"

#include "views/class/yslscan/centeredtextitem.h"
#include "views/class/yslscan/circularruleritem.h"
#include "views/class/yslscan/registerslscanviewkind.h"
#include "views/class/yslscan/sectorialscanview.h"
#include "views/class/yslscan/welditem.h"
#include "views/class/yslscan/yslscan.h"
#include "views/class/yviewframe.h"
#include "views/draw/colorstages.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/draw/yviewcursormanager.h"

#include "config/scans/scan.h"
#include "dorvutils/storage.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"
#include "vorl/sampledata.h"

#include <QtEndian>

#include <atomic>
#include <cmath>
#include <memory>

namespace viewtest {
namespace {

// The stored sample of a beam of a frame's scan.
qint16 storedSample(const QByteArray& frame, int scanIndex, quint32 beam, int sample)
{
    return storedBeam(frame, scanIndex, beam).value(sample);
}

class SLScanRecorded : public RecordedFixture
{
protected:
    void SetUp() override
    {
        RecordedFixture::SetUp();
        registerSLScanViewKind();
    }

    static YSLScan* slscan(YViewFrame* frame) { return qobject_cast<YSLScan*>(frame->view()); }

    static void setOption(YView* view, const char* name, const QVariant& value)
    {
        Transaction guard;
        (*view->viewEntry()->options())[QLatin1String(name)]->setVariantValue(value);
    }

    // Puts the view's master cursor on a stored frame and waits for it.
    static void showFrame(YView* view, quint64 frameId)
    {
        const int target = RecordedViewHost::renderCountOf(view) + 1;
        {
            Transaction guard;
            session::Cursor* master = view->masterCursor();
            ASSERT_NE(master, nullptr);
            ASSERT_FALSE(master->points()->children().isEmpty());
            auto* point = static_cast<session::CursorPos*>(master->points()->children().first());
            (*point)[QStringLiteral("indexFrame")]->setVariantValue(0);
            (*point)[QStringLiteral("scanFrame")]->setVariantValue(qulonglong(frameId));
        }
        RecordedViewHost::waitForRenderCount(view, target, 3000);
    }

    static QStringList labelTexts(const YSLScan* view)
    {
        QStringList texts;
        for (QGraphicsItem* child : view->rulerItem()->childItems())
            texts << static_cast<CenteredTextItem*>(child)->text();
        return texts;
    }

    static void drain()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

TEST_F(SLScanRecorded, TheReflectorTheWeldCentreLineAndTheRulerShowWhereTheRecordingSays)
{
    const RecordedData& data = recording(RecordingRecipe::sectorialAndTofdOnVWeld());
    ASSERT_TRUE(data.isValid());
    const std::optional<RecordedData::Place> place = data.strongestReflector(0);
    ASSERT_TRUE(place);
    config::File* file = data.open();
    ASSERT_NE(file, nullptr);
    YViewFrame* frame = mHost.show(file, QStringLiteral("YSLScan"), 0, QSize(640, 480));
    ASSERT_NE(frame, nullptr);
    YSLScan* view = slscan(frame);
    ASSERT_NE(view, nullptr);
    setOption(view, "partOverlay", true);
    setOption(view, "circularRuler", true);
    ASSERT_TRUE(waitUntil([&] { drain(); return view->rulerItem()->isVisible() && view->weldItem()->isVisible(); }));
    showFrame(view, place->frameId);
    const QImage shown = RecordedViewHost::grabView(frame);

    // Where the scan's sample points put the reflector's sample, through the
    // scene view, within 2 pixels, in the palette colour of the stored value.
    const int sample = int(std::lround(place->sample));
    QPointF at;
    {
        Transaction guard(true);
        const QList<QPointF>& points = view->scan()->focalLaws().samplePoints()->value();
        const int index = int(place->beam) * int(data.scan(0).samples) + sample;
        ASSERT_LT(index, points.size());
        at = points.at(index);
    }
    const QPoint pixel = view->sceneView()->mapFromScene(at);
    zel::Storage stored(data.path(), zel::Storage::ReadOnly);
    const QByteArray bytes = stored.frame(place->frameId);
    // The pixels around the point show samples near the peak: any of their
    // colours is the reflector's.
    QSet<QRgb> colours;
    for (int k = -4; k <= 4; ++k) {
        if (sample + k >= 0 && sample + k < int(data.scan(0).samples)) {
            const qint16 v = storedSample(bytes, 0, place->beam, sample + k);
            colours.insert(view->renderData().colorTable().at(sampleToColorIndex(v)) | 0xFF000000u);
        }
    }
    const QRgb peak = view->renderData().colorTable().at(sampleToColorIndex(storedSample(bytes, 0, place->beam, sample)))
        | 0xFF000000u;
    bool found = false;
    for (int dy = -2; dy <= 2 && !found; ++dy)
        for (int dx = -2; dx <= 2 && !found; ++dx)
            found = shown.rect().contains(pixel + QPoint(dx, dy)) && colours.contains(shown.pixel(pixel + QPoint(dx, dy)));
    EXPECT_TRUE(found) << pixel.x() << "," << pixel.y() << " wants " << std::hex << peak;
    // The echo stands out of the noise around it.
    const QRgb noise = view->renderData().colorTable().at(sampleToColorIndex(storedSample(bytes, 0, place->beam, sample - 90)))
        | 0xFF000000u;
    EXPECT_NE(peak, noise);

    // The dashed weld centre line in its blue where it crosses the view.
    ASSERT_FALSE(view->weldItem()->lines().isEmpty());
    const QLineF centre = view->weldItem()->lines().first();
    const QPoint top = view->sceneView()->mapFromScene(QPointF(centre.x1(), view->appliedSceneRect().center().y()));
    int blue = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int dx = -1; dx <= 1; ++dx)
            if (shown.rect().contains(top.x() + dx, y) && shown.pixel(top.x() + dx, y) == qRgb(0, 128, 255))
                ++blue;
    EXPECT_GT(blue, 0);

    // The recording sweeps -20 to 41 degrees: a label every 5 degrees.
    QStringList labels;
    for (int angle = -20; angle <= 40; angle += 5)
        labels << QStringLiteral("%1°").arg(angle);
    EXPECT_EQ(labelTexts(view), labels);
}

// With ECHOPLAN_SCREENSHOTS set (ctest -L screens), the sectorial and the
// linear scan of the weld recordings with the overlay, the ruler and an
// angular cursor are written as PNG.
// A recording with frames at some positions only: between two of them and
// past the last the fan is blank and the cursor on it reads nothing, as the
// A-scan shows no trace there; on a recorded position it shows that frame.
TEST_F(SLScanRecorded, APositionNeverRecordedShowsNoFanAndReadsNothing)
{
    RecordingRecipe recipe = RecordingRecipe::sectorialAndTofdOnVWeld();
    recipe.name = QStringLiteral("sectorialgaps");
    recipe.positions = {{0.0}, {5.0}, {10.0}};
    const RecordedData& data = recording(recipe);
    ASSERT_TRUE(data.isValid());
    ASSERT_EQ(data.frameIds(), (QList<quint64> {0, 5, 10}));
    config::File* file = data.open();
    ASSERT_NE(file, nullptr);
    YViewFrame* frame = mHost.show(file, QStringLiteral("YSLScan"), 0, QSize(640, 480));
    ASSERT_NE(frame, nullptr);
    YSLScan* view = slscan(frame);
    ASSERT_NE(view, nullptr);
    // The cursor the analysis puts on every view, over the fan.
    YViewCursor* extractor = nullptr;
    for (int i = 0; i < view->cursorManager().cursorCount() && !extractor; ++i) {
        YViewCursor* cursor = view->cursorManager().cursorAt(i);
        if (cursor && cursor->cursorType() == enums::CursorType::CartesianExtractor)
            extractor = cursor;
    }
    ASSERT_NE(extractor, nullptr);
    const auto fanPixels = [view] {
        zel::session::DatafeedMutexLocker lock(view);
        const QImage* image = view->image();
        int drawn = 0;
        for (int y = 0; image && y < image->height(); ++y)
            for (int x = 0; x < image->width(); ++x)
                drawn += image->pixel(x, y) != 0u ? 1 : 0;
        return drawn;
    };
    const auto readsAPeak = [extractor] {
        Transaction guard(true);
        return extractor->sessionCursor()->peakFound()->value().value();
    };
    const struct
    {
        quint64 frameId;
        bool recorded;
    } positions[] = {{5, true}, {7, false}, {10, true}, {16, false}, {0, true}, {4, false}};
    for (const auto& p : positions) {
        SCOPED_TRACE(p.frameId);
        showFrame(view, p.frameId);
        EXPECT_TRUE(waitUntil([&] { return (fanPixels() > 0) == p.recorded; }, 5000))
            << fanPixels() << " pixels of the fan drawn";
        EXPECT_TRUE(waitUntil([&] { return readsAPeak() == p.recorded; }, 5000));
        // A search of the cursors with no new frame reads the same.
        const int searches = view->viewThread()->cursorSearchCount();
        view->viewThread()->requestCursorSearch();
        waitUntil([&] { return view->viewThread()->cursorSearchCount() > searches; }, 3000);
        RecordedViewHost::settle(view);
        EXPECT_EQ(readsAPeak(), p.recorded);
        EXPECT_EQ(fanPixels() > 0, p.recorded);
    }
}

TEST_F(SLScanRecorded, ScreensOfTheSectorialAndTheLinearScan)
{
    if (qEnvironmentVariableIsEmpty("ECHOPLAN_SCREENSHOTS"))
        GTEST_SKIP() << "ECHOPLAN_SCREENSHOTS names no folder";
    const struct {
        RecordingRecipe recipe;
        const char* png;
    } scans[] = {{RecordingRecipe::sectorialAndTofdOnVWeld(), "slscan-sectorial.png"},
        {RecordingRecipe::linearOnVWeld(), "slscan-linear.png"}};
    for (const auto& s : scans) {
        SCOPED_TRACE(s.png);
        const RecordedData& data = recording(s.recipe);
        ASSERT_TRUE(data.isValid());
        config::File* file = data.open();
        ASSERT_NE(file, nullptr);
        YViewFrame* frame = mHost.show(file, QStringLiteral("YSLScan"), 0, QSize(800, 600));
        ASSERT_NE(frame, nullptr);
        YSLScan* view = slscan(frame);
        ASSERT_NE(view, nullptr);
        setOption(view, "partOverlay", true);
        setOption(view, "circularRuler", true);
        setOption(view, "nbSkips", 2);
        view->cursorManager().addAngularCursor(-1);
        view->cursorManager().refreshCursors();
        if (const std::optional<RecordedData::Place> place = data.strongestReflector(0))
            showFrame(view, place->frameId);
        drain();
        const QImage shown = RecordedViewHost::grab(frame);
        EXPECT_FALSE(RecordedViewHost::saveScreenshot(shown, QLatin1String(s.png)).isEmpty());
        mHost.close(frame);
    }
}

// The session feeds a sectorial scan at the emulator's rate, 200 frames:
// every frame is delivered, none lost, and each is drawn (the thread renders
// each one it takes; the widget's repaints coalesce them), and the view
// thread keeps no backlog: once it drew the last frame no frame waits and
// Stop brings no further render.
TEST_F(SLScanRecorded, ALiveFeedAtTheEmulatorsRateIsDrawnWithoutABacklog)
{
    constexpr int kFrames = 200;
    // None until the view's thread takes live frames: a frame made before
    // never reaches it.
    zel::vorl::Emu* emu = emulatorLimitedTo(0);
    ASSERT_NE(emu, nullptr);
    config::File* file = openFile(QStringLiteral("live_slscan"), 32, 1024, 100.0);
    session::Session* s = sessionOf(file);
    auto* view = makeView<YSLScan>(file, 480, 360);
    // Shared: a failed assertion leaves before the connection goes.
    auto sent = std::make_shared<std::atomic<int>>(0);
    const QMetaObject::Connection connection = QObject::connect(
        s, &session::Session::newFrame, [sent](const zel::session::Frame& f) {
            if (!f.isEmpty())
                ++*sent;
        });
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return view->viewThread()->receivesLiveFrames(); }, 10000));
    ASSERT_TRUE(settle(view));
    const int rendersBefore = view->viewThread()->renderCount();
    const int paintsBefore = view->paintCount();
    emu->allowFrames(kFrames);
    // Made at the device's rate, all at once.
    EXPECT_TRUE(waitUntil([&] { return view->viewThread()->renderCount() >= rendersBefore + kFrames; }, 60000))
        << view->viewThread()->renderCount() - rendersBefore << " of " << kFrames << " frames drawn";
    ASSERT_TRUE(settle(view));
    const int renders = view->viewThread()->renderCount() - rendersBefore;
    const int paints = view->paintCount() - paintsBefore;
    EXPECT_EQ(sent->load(), kFrames);
    EXPECT_EQ(s->lostFrames() + s->counterGaps(), 0u);
    EXPECT_EQ(renders, kFrames);
    EXPECT_GT(paints, 0);
    EXPECT_LE(paints, renders);
    // No frame waits for the view: the session's current one is all held.
    EXPECT_EQ(s->liveFrames(), 1);
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return s->isDeviceIdle(); }, 10000));
    ASSERT_TRUE(settle(view));
    QObject::disconnect(connection);
    EXPECT_EQ(view->viewThread()->renderCount() - rendersBefore, kFrames);
    EXPECT_EQ(sent->load(), kFrames);
    EXPECT_EQ(s->liveFrames(), 0);
}

} // namespace
} // namespace viewtest
