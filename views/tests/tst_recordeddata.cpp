// The recordings of the recorded-data tests: made through the session from
// the emulated device, encoded, and the reflector, interface and back wall
// where the sample data say, in the stored samples themselves; and sixteen
// live views of mixed kinds keeping up with one session on the emulator.
#include "views/tests/support/recordedfixture.h"
#include "views/tests/boxmaster.h"

#include "views/class/kinds/registerviewkinds.h"
#include "views/class/measureviewkinds.h"
#include "views/class/yviewframe.h"
#include "views/draw/yviewcursormanager.h"

#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/scans/scanlist.h"
#include "dorvutils/storage.h"
#include "vorl/sampledata.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace viewtest {
namespace {

using zel::vorl::SampleData;

// The largest rectified sample of a beam of a stored frame within `half`
// samples of `centre`.
int peakNear(const QByteArray& frame, int scanIndex, quint32 beam, double centre, int half)
{
    const QVector<qint16> samples = storedBeam(frame, scanIndex, beam);
    int peak = 0;
    for (int k = std::max(0, int(centre) - half); k <= std::min(samples.size() - 1, int(centre) + half); ++k)
        peak = std::max(peak, std::abs(int(samples.at(k))));
    return peak;
}

class RecordedData_ : public RecordedFixture
{
protected:
    // Makes a box over [x0, x2] along the scan's x and [z0, z1] in depth the
    // view's master cursor.
    static void useBoxAsMaster(YView* view, double x0, double x2, double z0, double z1)
    {
        viewtest::useBoxAsMaster(view, x0, x2, z0, z1, view->viewName() + QStringLiteral("box"));
    }
    // An opened copy of the weld recording, with the measuring views'
    // kinds known; null when it could not be made.
    config::File* openWeldRecording()
    {
        registerMeasureViewKinds();
        const RecordedData& data = recording(RecordingRecipe::sectorialAndTofdOnVWeld());
        return data.isValid() ? data.open() : nullptr;
    }
};

TEST_F(RecordedData_, TheWeldRecordingHoldsTheReflectorWhereTheSampleDataPutIt)
{
    const RecordedData& data = recording(RecordingRecipe::sectorialAndTofdOnVWeld());
    ASSERT_TRUE(data.isValid());
    // Encoded over 0 to 20 mm in 1 mm steps, a frame made on each cell.
    QList<quint64> cells;
    for (quint64 id = 0; id <= 20; ++id)
        cells << id;
    EXPECT_EQ(data.frameIds(), cells);
    ASSERT_EQ(data.scanCount(), 2);
    EXPECT_EQ(data.scan(0).beams, 62u);
    EXPECT_EQ(data.scan(1).beams, 1u);
    EXPECT_EQ(data.scan(1).name, QStringLiteral("tofd"));

    const std::optional<RecordedData::Place> place = data.strongestReflector(0);
    ASSERT_TRUE(place);
    zel::Storage stored(data.path(), zel::Storage::ReadOnly);
    const QByteArray frame = stored.frame(place->frameId);
    // Within the noise and the sampling of the burst's peak.
    const double tolerance = 0.03 * SampleData::FullScreen;
    EXPECT_NEAR(peakNear(frame, 0, place->beam, place->sample, 6), SampleData::peakOf(place->amplitude), tolerance);
    EXPECT_NEAR(peakNear(frame, 0, place->beam, data.interfaceSample(0), 6),
        SampleData::peakOf(SampleData::InterfaceAmplitude), tolerance);
    EXPECT_GT(peakNear(frame, 0, 0, data.backWallSample(0, 0), 6), 0.5 * SampleData::FullScreen);
    // Half the burst away from the echoes only the noise is left.
    EXPECT_LT(peakNear(frame, 0, place->beam, place->sample - 90, 20), 0.02 * SampleData::FullScreen);
}

TEST_F(RecordedData_, AHostedFrameShowsAViewClassOnAnOpenedCopy)
{
    config::File* file = openWeldRecording();
    ASSERT_NE(file, nullptr);
    {
        Transaction guard(true);
        EXPECT_TRUE(file->isAnalysis());
    }
    EXPECT_EQ(RecordedViewHost::contextOf(QStringLiteral("YThicknessBScanScrolling")),
        RecordedViewHost::Context::LiveTimeBased);
    EXPECT_EQ(RecordedViewHost::viewTypeOf(QStringLiteral("YThicknessBScanEnc"),
        RecordedViewHost::Context::LiveEncoded), 5);
    YViewFrame* frame = mHost.show(file, QStringLiteral("YAScan"));
    ASSERT_NE(frame, nullptr);
    EXPECT_STREQ(frame->view()->metaObject()->className(), "YAScan");
    EXPECT_FALSE(RecordedViewHost::grab(frame).isNull());
    EXPECT_EQ(mHost.show(file, QStringLiteral("YNoSuchView")), nullptr);
}

// A view on recorded data keeps the stored frame it shows (through the
// frame's owner), not a copy of its slice.
TEST_F(RecordedData_, ARecordedViewKeepsTheStoredFrameItShows)
{
    config::File* file = openWeldRecording();
    ASSERT_NE(file, nullptr);
    YViewFrame* frame = mHost.show(file, QStringLiteral("YAScan"));
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    ASSERT_TRUE(waitForRenders(view));
    const zel::datasource::SliceList shown = view->lastSliceList();
    ASSERT_FALSE(shown.slices.isEmpty());
    const zel::datasource::Slice& slice = shown.slices.first();
    EXPECT_GT(slice.sampleQty(), 0u);
    EXPECT_FALSE(slice.ownsSamples());
    EXPECT_NE(slice.lender(), nullptr);
}

// Live at 20 frames/s, 200 frames (10 s), sixteen views of the time-based
// live kinds (two of each) on one session: every frame is delivered and none
// lost, each view keeps up, drawing a frame or passing over it for a later
// one, the frames held stay few, none is left waiting once the run ends and
// the view threads go quiet after Stop.
TEST_F(RecordedData_, LiveSixteenViewsKeepUpWithTheSessionAndGoQuietAfterStop)
{
    registerViewKinds();
    constexpr double kRate = 20.0;
    constexpr int kFrames = 200;
    ASSERT_NE(emulatorLimitedTo(kFrames), nullptr);
    config::File* file = openFile(QStringLiteral("live16"), 16, 1024, kRate);
    {
        // The weld recording's plate and TOFD scan, acquired in time.
        Transaction guard;
        RecordingRecipe::sectorialAndTofdOnVWeld().configure(file);
        shapeScan(static_cast<config::Scan*>(file->config()->scans()->children().first()), 16, 1024);
        file->config()->encoders()->setup()->setValue(enums::Encoder::Setup::Value(enums::Encoder::Setup::TimeBased));
    }
    session::Session* s = sessionOf(file);
    struct Kind
    {
        const char* className;
        int scan;
    };
    const Kind kinds[] = {{"YAScan", 0}, {"YSLScan", 0}, {"YThicknessBScanScrolling", 0}, {"YScrollingBScan", 0},
        {"YScrollingCScan", 0}, {"YScrollingTop", 0}, {"YScrollingEnd", 0}, {"YScrollingTOFDScan", 1}};
    std::vector<YViewFrame*> frames;
    for (int copy = 0; copy < 2; ++copy) {
        for (const Kind& kind : kinds) {
            YViewFrame* f = mHost.show(file, QLatin1String(kind.className), kind.scan, QSize(320, 200),
                RecordedViewHost::Context::LiveTimeBased);
            ASSERT_NE(f, nullptr) << kind.className;
            ASSERT_STREQ(f->view()->metaObject()->className(), kind.className);
            frames.push_back(f);
        }
    }
    // The top and end views project the box of their master cursor: one
    // over the plate's whole depth and the beams' exit points.
    for (YViewFrame* f : frames) {
        const QString name = QLatin1String(f->view()->metaObject()->className());
        if (name == QLatin1String("YScrollingTop") || name == QLatin1String("YScrollingEnd"))
            useBoxAsMaster(f->view(), -40.0, 40.0, 0.0, 20.0);
    }
    const auto rendersOf = [&] {
        std::vector<int> counts;
        for (YViewFrame* f : frames)
            counts.push_back(f->view()->viewThread()->renderCount());
        return counts;
    };
    FakeView delivered;
    ASSERT_TRUE(s->connectFrameReceiver(&delivered, "1executePipelineLive(zel::session::Frame)"));
    const std::vector<int> before = rendersOf();
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    int held = 0;
    // The session paces the shots by the slowest view: bounded by the views,
    // not by the clock.
    EXPECT_TRUE(waitUntil([&] {
        held = std::max(held, s->liveFrames());
        return delivered.ids().size() >= size_t(kFrames);
    }, 120000)) << delivered.ids().size() << " of " << kFrames << " frames delivered";
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return s->isDeviceIdle(); }, 10000));
    // Every frame sent is let go by every view within a bounded time.
    EXPECT_TRUE(waitUntil([&] { return s->liveFrames() == 0; }, 10000)) << s->liveFrames() << " frames held";
    // Quiet: each view comes to rest, all that it and the GUI thread had
    // queued handled, and a second round through every view draws nothing.
    for (YViewFrame* f : frames)
        EXPECT_TRUE(settle(f->view())) << f->view()->metaObject()->className() << " still draws after Stop";
    const std::vector<int> last = rendersOf();
    for (YViewFrame* f : frames)
        EXPECT_TRUE(settle(f->view())) << f->view()->metaObject()->className() << " still draws after Stop";
    EXPECT_EQ(rendersOf(), last) << "a view still draws after Stop";

    const int sent = int(delivered.ids().size());
    std::printf("[ figures ] live %d frames at %.0f frames/s: %d frames delivered, lost %llu, at most %d frames held\n",
        kFrames, kRate, sent, static_cast<unsigned long long>(s->lostFrames() + s->counterGaps()), held);
    // Every frame the emulator made, in order, none lost.
    ASSERT_EQ(sent, kFrames);
    EXPECT_EQ(s->lostFrames(), 0u);
    EXPECT_EQ(s->counterGaps(), 0u);
    std::vector<quint32> counters(kFrames);
    std::iota(counters.begin(), counters.end(), 0u);
    EXPECT_EQ(delivered.counters(), counters);
    for (size_t i = 0; i < frames.size(); ++i) {
        const char* name = frames[i]->view()->metaObject()->className();
        const int renders = last[i] - before[i];
        std::printf("[ figures ]   %-26s %4d renders, %4d passed over\n", name, renders, std::max(0, sent - renders));
        // It drew most frames; what it did not draw it passed over (none is
        // held once the run ends), and never more than one picture a frame.
        EXPECT_GE(renders, sent / 2) << name;
        EXPECT_LE(renders, sent + 4) << name;
    }
    // Time-based, the session shoots the next frame only once a frame has
    // been let go or only the current one is held: the receivers hold the
    // frame being made and the one before it at most, however far behind
    // the slowest view is.
    EXPECT_EQ(s->trigMode(), 1);
    EXPECT_LE(held, 2);
}

} // namespace
} // namespace viewtest
