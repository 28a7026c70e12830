// The gate on a FakeAScan: first placement, the peak and flank search with
// follow-peak and the reference amplitude, drawing and its measurements.
#include "views/tests/cursorkindsfixture.h"
#include "views/tests/limitedemulator.h"
#include "views/tests/refusedcursor.h"

#include "views/draw/cursors/curveamplitudereference.h"
#include "views/draw/cursors/velocitycalibration.h"
#include "views/draw/cursors/yfhcpositiondisplay.h"
#include "views/draw/cursors/ygatecursor.h"

#include "config/config.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probemono.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/paut.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/wizardvelocityparams.h"
#include "config/scans/scanlist.h"
#include "datasource/slice/slice.h"
#include "paramsys/validationfailureemitter.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>

using namespace cursortest;

namespace {

// A DAC cursor as the gate sees it: a fixed amplitude against its curve,
// and whether the law has a curve at all.
class FakeDacCursor : public TestCursor, public CurveAmplitudeReference
{
public:
    explicit FakeDacCursor(YView* view)
        : TestCursor(view, CT::DACCursor, 0, QStringLiteral("Gate"))
    {
    }
    double amplitudeInCurvePercent(const datasource::Slice&, int index, int offset) override
    {
        lastIndex = index;
        lastOffset = offset;
        return curve ? value : 0.0;
    }
    bool hasCurve() override { return curve; }
    double value = 42.0;
    bool curve = true;
    int lastIndex = -1;
    int lastOffset = -1;
};

} // namespace

class GateCursorTest : public CursorKindsFixture
{
protected:
    // Analysed data: every result is published at once.
    void SetUp() override
    {
        CursorKindsFixture::SetUp();
        ASSERT_TRUE(setConfigState(0, true));
    }
    YGateCursor* addGate(YView* view)
    {
        const QString name = view->cursorManager().addGateCursor(-1);
        return dynamic_cast<YGateCursor*>(view->cursorManager().cursorAt(view->cursorManager().indexOfCursor(name)));
    }
    static session::Gate* gateOf(YViewCursor* c) { return static_cast<session::Gate*>(sessionCursorOf(c)); }
    // Start and end sample and the level of a gate.
    static void setGate(YViewCursor* c, int first, int last, double level)
    {
        Transaction guard;
        session::Cursor* s = c->sessionCursor();
        (*s->points())[0]->sample()->setValue(datatype::IntegerIndex(first));
        (*s->points())[1]->sample()->setValue(datatype::IntegerIndex(last));
        (*s->points())[0]->amplitude()->setValue(datatype::Amplitude(level));
        s->wasPositioned()->setValue(BaseType<bool>(true));
    }
    static int sampleOf(YViewCursor* c, int i)
    {
        Transaction guard(true);
        return (*c->sessionCursor()->points())[i]->sample()->value().value();
    }
    static void setFollow(YViewCursor* c, bool follow, bool adapt = false)
    {
        Transaction guard;
        gateOf(c)->followPeak()->setValue(BaseType<bool>(follow));
        gateOf(c)->adaptFollowPeak()->setValue(BaseType<bool>(adapt));
        QString reason;
        EXPECT_TRUE(Transaction::Validate(reason)) << reason.toStdString();
    }
    static bool rawFound(YViewCursor* c)
    {
        Transaction guard(true);
        return gateOf(c)->rawPeakFound()->value().value();
    }
    void setScan(double refAmplitude, bool ift = false)
    {
        Transaction guard;
        config::Scan* s = mFile->config()->scans()->at(0);
        s->gain().refAmplitude()->setValue(datatype::Amplitude(refAmplitude));
        s->ift().iftActive()->setValue(BaseType<bool>(ift));
    }
};

TEST_F(GateCursorTest, FirstPlacementByTheGatesBeforeIt)
{
    struct Case
    {
        bool ift;
        int index; // of the gate on the view, from 0
        double start;
        double end;
        double level;
    };
    const Case cases[] = {
        {false, 0, 25, 45, 25}, {false, 1, 50, 70, 25}, {false, 2, 75, 95, 25}, {false, 3, 25, 45, 35},
        {false, 18, 25, 45, 80}, {false, 20, 75, 95, 80}, {true, 0, 0, 20, 25}, {true, 3, 0, 20, 30},
        {true, 6, 0, 20, 35},
    };
    for (bool ift : {false, true}) {
        FakeAScan* view = makeAScan(0.0, 100.0);
        setScan(80.0, ift);
        std::vector<std::unique_ptr<YGateCursor>> gates;
        for (int i = 0; i <= 20; ++i) {
            gates.push_back(std::make_unique<YGateCursor>(-1, view, view->cursorManager().axisPair()));
            gates.back()->createDefaultLinks();
            gates.back()->updateGeometry();
        }
        for (const Case& c : cases) {
            if (c.ift != ift)
                continue;
            SCOPED_TRACE(testing::Message() << "ift " << ift << " gate " << c.index);
            YGateCursor* g = gates[size_t(c.index)].get();
            Transaction guard(true);
            session::Cursor* s = g->sessionCursor();
            // Both ends land on a sample.
            EXPECT_NEAR((*s->points())[0]->metalPath()->value().value(), c.start, 0.05);
            EXPECT_NEAR((*s->points())[1]->metalPath()->value().value(), c.end, 0.05);
            EXPECT_DOUBLE_EQ((*s->points())[0]->amplitude()->value().value(), c.level);
            EXPECT_DOUBLE_EQ((*s->points())[1]->amplitude()->value().value(), c.level);
            EXPECT_TRUE(s->wasPositioned()->value().value());
        }
        gates.clear();
    }
}

TEST_F(GateCursorTest, SearchesFollowsAndReportsTheReferenceAmplitude)
{
    FakeAScan* view = makeAScan(0.0, 100.0);
    setScan(80.0);
    YGateCursor* g = addGate(view);
    ASSERT_TRUE(g);
    const int buckets = view->buckets();
    ASSERT_GT(buckets, 100);

    // A peak inside the window: found at its sample, with the flank.
    setGate(g, 30, 70, 25.0);
    view->feed(sliceWith(buckets, 50, percent(60.0)));
    EXPECT_TRUE(rawFound(g));
    {
        Transaction guard(true);
        EXPECT_EQ(gateOf(g)->rawPeak()->sample()->value().value(), 50);
        EXPECT_NEAR(gateOf(g)->rawPeak()->amplitude()->value().value(), 60.0, 0.01);
        EXPECT_EQ(gateOf(g)->rawFlank()->sample()->value().value(), 50);
        // v / 80 x 200 / 32752 x 100, without gain offset: the quotient
        // itself, not a whole code of it.
        const double v = percent(60.0);
        EXPECT_NEAR(gateOf(g)->rawPeak()->refAmplitude()->value().value(), v / 80.0 * 200.0 / 32752 * 100.0, 1e-9);
    }

    // Follow-peak with a peak outside the window and no peak held: the whole
    // A-scan is searched and the gate re-centred, its start held at 0.
    setGate(g, 30, 70, 25.0);
    view->feed(sliceWith(buckets, 100, 0));
    EXPECT_FALSE(rawFound(g));
    setFollow(g, true);
    view->feed(sliceWith(buckets, 10, percent(60.0)));
    EXPECT_TRUE(rawFound(g));
    EXPECT_EQ(sampleOf(g, 0), 0);
    EXPECT_EQ(sampleOf(g, 1), 40);
    // Near the end: start + width = buckets - 1, and the end no further
    // than the range end, which the device's last sample may pass.
    setGate(g, 30, 70, 25.0);
    view->feed(sliceWith(buckets, 100, 0));
    setFollow(g, true);
    view->feed(sliceWith(buckets, buckets - 3, percent(60.0)));
    EXPECT_EQ(sampleOf(g, 0), buckets - 1 - 40);
    {
        Transaction guard(true);
        const config::Scan* s = mFile->config()->scans()->at(0);
        EXPECT_EQ(sampleOf(g, 1),
            config::SampleAxis::of(s).lastSampleWithin(buckets - 1, s->paths().stopPath()->value().value()));
    }

    // No echo anywhere: not found, and the gate stays (no peak at sample 0).
    setGate(g, 30, 70, 25.0);
    view->feed(sliceWith(buckets, 100, 0));
    setFollow(g, true);
    view->feed(sliceWith(buckets, 0, percent(10.0)));
    EXPECT_FALSE(rawFound(g));
    EXPECT_EQ(sampleOf(g, 0), 30);

    // Adapt: the level moves half-way to the peak.
    setGate(g, 30, 70, 20.0);
    view->feed(sliceWith(buckets, 100, 0));
    setFollow(g, true, true);
    view->feed(sliceWith(buckets, 50, percent(60.0)));
    {
        Transaction guard(true);
        EXPECT_NEAR((*gateOf(g)->points())[0]->amplitude()->value().value(), 40.0, 0.01);
    }
}

// An echo against a reference amplitude of 80 % reads the quotient of its
// sample itself: a whole code of it read 0.04 dB low at the reference, 6.1 dB
// at half of it, 1.8 dB low at 1.5 % and nothing at all at 0.3 %.
TEST_F(GateCursorTest, TheEchoAgainstTheReferenceReadsItsOwnQuotient)
{
    FakeAScan* view = makeAScan(0.0, 100.0);
    setScan(80.0);
    YGateCursor* g = addGate(view);
    ASSERT_TRUE(g);
    const int buckets = view->buckets();
    struct Case
    {
        qint16 sample; // codes: 16376 is 100 % of full-screen height
        double percent; // of the reference
        double db;
    };
    const Case cases[] = {
        {13101, 100.0015, 0.0001}, // 80.001 % FSH, the reference
        {6550, 49.9969, -6.0211}, // 40 % FSH, half of it: -6.0, not -6.1
        {12796, 97.6734, -0.2045}, // 78.14 % FSH: -0.2, not -0.3
        {197, 1.5037, -36.4566}, // 1.5 % of the reference
        {39, 0.2977, -50.5247}, // 0.3 % of it still has a figure
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        setGate(g, 30, 70, 0.1);
        view->feed(sliceWith(buckets, 50, c.sample));
        ASSERT_TRUE(rawFound(g));
        Transaction guard(true);
        EXPECT_NEAR(gateOf(g)->rawPeak()->refAmplitude()->value().value(), c.percent, 1e-4);
        EXPECT_NEAR(gateOf(g)->rawPeak()->refDb()->value().value(), c.db, 1e-4);
    }
}

// The shown peak is the newest result whole: after an echo of half the
// reference, one with no level against a reference shows none, not the
// 50 % and -6 dB of the echo before it.
TEST_F(GateCursorTest, APeakWithNoReferenceLevelShowsNone)
{
    FakeAScan* view = makeAScan(0.0, 100.0);
    setScan(80.0);
    YGateCursor* g = addGate(view);
    ASSERT_TRUE(g);
    const int buckets = view->buckets();
    setGate(g, 30, 70, 0.1);
    view->feed(sliceWith(buckets, 50, 6550));
    {
        Transaction guard(true);
        EXPECT_NEAR(gateOf(g)->peak()->refAmplitude()->value().value(), 49.9969, 1e-4);
        EXPECT_NEAR(gateOf(g)->peak()->refDb()->value().value(), -6.0211, 1e-4);
    }
    setScan(0.0);
    view->feed(sliceWith(buckets, 50, 39));
    Transaction guard(true);
    EXPECT_TRUE(gateOf(g)->peakFound()->value().value());
    EXPECT_NEAR(gateOf(g)->peak()->amplitude()->value().value(), 39 * 200.0 / 32752, 1e-9);
    EXPECT_DOUBLE_EQ(gateOf(g)->peak()->refAmplitude()->value().value(), 0.0);
    QString reason = QStringLiteral("");
    EXPECT_FALSE(gateOf(g)->peak()->refDb()->isValid(reason));
}

TEST_F(GateCursorTest, ReferenceAmplitudeFromTheCurveCursorAndNeverFromBeyondTheSlice)
{
    FakeAScan* view = makeAScan(0.0, 100.0);
    setScan(0.0);
    YGateCursor* g = addGate(view);
    ASSERT_TRUE(g);
    const int buckets = view->buckets();
    setGate(g, 30, 70, 25.0);
    const auto reference = [&] {
        Transaction guard(true);
        return gateOf(g)->rawPeak()->refAmplitude()->value().value();
    };
    // A "refAmplitude" of 0 gives 0, not a division by zero.
    view->feed(sliceWith(buckets, 50, percent(60.0)));
    EXPECT_TRUE(rawFound(g));
    EXPECT_DOUBLE_EQ(reference(), 0.0);

    // The DAC cursor decides, also without an echo.
    auto* dac = new FakeDacCursor(view);
    ASSERT_FALSE(view->cursorManager().initCursor(dac).isEmpty());
    view->setShift(3);
    view->feed(sliceWith(buckets, 50, percent(60.0)));
    EXPECT_DOUBLE_EQ(reference(), 42.0);
    EXPECT_EQ(dac->lastIndex, 47);
    EXPECT_EQ(dac->lastOffset, 3);
    view->feed(sliceWith(buckets, 0, 0));
    EXPECT_FALSE(rawFound(g));
    EXPECT_EQ(dac->lastIndex, 0);
}

// A DAC cursor without a curve for the law (none measured yet) is no
// reference: the gate reads its echo against the scan's reference
// amplitude, as without a curve cursor. Where the law has a curve that
// gives no value at the echo (past its ends) the reading has no figure,
// as where there is no reference at all.
TEST_F(GateCursorTest, ACurveCursorWithoutACurveIsNoReference)
{
    FakeAScan* view = makeAScan(0.0, 100.0);
    setScan(80.0);
    YGateCursor* g = addGate(view);
    ASSERT_TRUE(g);
    const int buckets = view->buckets();
    setGate(g, 30, 70, 25.0);
    auto* dac = new FakeDacCursor(view);
    dac->curve = false;
    ASSERT_FALSE(view->cursorManager().initCursor(dac).isEmpty());
    const qint16 echo = percent(77.1);
    view->feed(sliceWith(buckets, 50, echo));
    ASSERT_TRUE(rawFound(g));
    {
        Transaction guard(true);
        session::Peak* peak = gateOf(g)->rawPeak();
        const double expected = 200.0 * echo / 32752.0 / 80.0 * 100.0;
        EXPECT_NEAR(peak->refAmplitude()->value().value(), expected, 1e-9);
        QString reason = QStringLiteral("");
        EXPECT_TRUE(peak->refDb()->isValid(reason)) << reason.toStdString();
        EXPECT_NEAR(peak->refDb()->value().value(), 20.0 * std::log10(expected / 100.0), 1e-9);
    }
    // A curve that gives a value is the reference.
    dac->curve = true;
    view->feed(sliceWith(buckets, 50, echo));
    {
        Transaction guard(true);
        EXPECT_DOUBLE_EQ(gateOf(g)->rawPeak()->refAmplitude()->value().value(), 42.0);
    }
    const auto noFigure = [&](const char* why) {
        SCOPED_TRACE(why);
        view->feed(sliceWith(buckets, 50, echo));
        ASSERT_TRUE(rawFound(g));
        Transaction guard(true);
        session::Peak* peak = gateOf(g)->rawPeak();
        QString reason = QStringLiteral("");
        EXPECT_FALSE(peak->refAmplitude()->isValid(reason));
        EXPECT_FALSE(peak->refDb()->isValid(reason));
    };
    // A curve with no value at the echo: no figure, not the reference
    // amplitude's 96 %.
    dac->value = 0.0;
    noFigure("a curve without a value there");
    // No curve and no reference amplitude: no figure either.
    dac->curve = false;
    setScan(0.0);
    noFigure("no reference at all");
}

// Three gates after the curve cursor, the first following its echo, fed
// frame after frame: after each frame every gate holds that frame's raw and
// shown peak and flank, the followed gate the window its peak placed, and
// the gates' difference measurement the difference of their shown peaks.
TEST_F(GateCursorTest, EachFrameLeavesEveryGateItsOwnPeaksWhileOneFollows)
{
    FakeAScan* view = makeAScan(0.0, 100.0);
    setScan(80.0);
    const int buckets = view->buckets();
    ASSERT_GT(buckets, 220);
    ASSERT_FALSE(view->cursorManager().initCursor(new FakeDacCursor(view)).isEmpty());
    YGateCursor* gates[3] = {addGate(view), addGate(view), addGate(view)};
    for (YGateCursor* g : gates)
        ASSERT_TRUE(g);
    setGate(gates[0], 30, 70, 25.0);
    setFollow(gates[0], true);
    setGate(gates[1], 120, 160, 25.0);
    setGate(gates[2], 140, 200, 25.0);
    for (YGateCursor* g : gates)
        g->rebuildMeasurementList();
    const QString pair = QStringLiteral("G1-G2peakAmp");
    ASSERT_TRUE(poolNames().contains(pair)) << poolNames().join(QLatin1Char(' ')).toStdString();

    // Echoes five samples wide: 50, 80, 100, 80 and 50 % of their height;
    // the flank is the first sample at the gates' level of 25 %.
    const auto frame = [&](int first, double firstHeight, int second, double secondHeight) {
        datasource::Slice slice(quint32(buckets), 0, 0);
        for (const auto& echo : {qMakePair(first, firstHeight), qMakePair(second, secondHeight)}) {
            if (echo.first < 0)
                continue;
            const double shape[] = {0.5, 0.8, 1.0, 0.8, 0.5};
            for (int k = 0; k < 5; ++k)
                slice.setSample(quint32(echo.first - 2 + k), percent(echo.second * shape[k]));
        }
        datasource::SliceList list;
        list.slices.append(slice);
        return list;
    };
    struct Peak
    {
        bool found;
        int sample;
        int flank;
        double amplitude;
    };
    struct Frame
    {
        int first;
        double firstHeight;
        int second;
        double secondHeight;
        int followedStart; // after the frame; the window stays 40 samples wide
        Peak peaks[3];
    };
    const Frame frames[] = {
        // Nothing held yet: the followed gate searches the whole line.
        {55, 60.0, 150, 40.0, 35, {{true, 55, 53, 60.0}, {true, 150, 149, 40.0}, {true, 150, 149, 40.0}}},
        {70, 50.0, 180, 70.0, 50, {{true, 70, 68, 50.0}, {false, 0, 0, 0.0}, {true, 180, 178, 70.0}}},
        // 15 and 24 %: the flank is the peak.
        {85, 40.0, 125, 30.0, 65, {{true, 85, 84, 40.0}, {true, 125, 125, 30.0}, {false, 0, 0, 0.0}}},
        // Lost: the followed gate stays.
        {-1, 0.0, 145, 90.0, 65, {{false, 0, 0, 0.0}, {true, 145, 143, 90.0}, {true, 145, 143, 90.0}}},
        {100, 80.0, 190, 20.0, 80, {{true, 100, 98, 80.0}, {false, 0, 0, 0.0}, {false, 0, 0, 0.0}}},
    };
    int n = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(testing::Message() << "frame " << ++n);
        view->feed(frame(f.first, f.firstHeight, f.second, f.secondHeight));
        Transaction guard(true);
        EXPECT_EQ(sampleOf(gates[0], 0), f.followedStart);
        EXPECT_EQ(sampleOf(gates[0], 1), f.followedStart + 40);
        for (int g = 0; g < 3; ++g) {
            SCOPED_TRACE(testing::Message() << "gate " << g + 1);
            const Peak& e = f.peaks[g];
            session::Gate* gate = gateOf(gates[g]);
            EXPECT_EQ(gate->rawPeakFound()->value().value(), e.found);
            EXPECT_EQ(gate->peakFound()->value().value(), e.found);
            EXPECT_NEAR(gate->rawPeak()->amplitude()->value().value(), e.amplitude, 0.01);
            EXPECT_NEAR(gate->peak()->amplitude()->value().value(), e.amplitude, 0.01);
            EXPECT_DOUBLE_EQ(gate->rawPeak()->refAmplitude()->value().value(), e.found ? 42.0 : 0.0);
            if (!e.found)
                continue;
            EXPECT_EQ(gate->rawPeak()->sample()->value().value(), e.sample);
            EXPECT_EQ(gate->peak()->sample()->value().value(), e.sample);
            EXPECT_EQ(gate->rawFlank()->sample()->value().value(), e.flank);
            EXPECT_EQ(gate->flank()->sample()->value().value(), e.flank);
        }
        auto* difference = dynamic_cast<param::Leaf*>(mFile->measurementsPool()->findChild(pair, 0));
        ASSERT_TRUE(difference);
        EXPECT_NEAR(std::fabs(difference->variantValue().toDouble()),
            std::fabs(f.peaks[0].amplitude - f.peaks[1].amplitude), 0.02);
    }
}

// During acquisition a period shows its strongest echo; once the echo has
// left the gate the reading follows the current frame at the next tick,
// though no frame comes after it (the device idle, or the view drawn again
// after the gate moved), and a later echo still outdoes a held "none".
// Every tick that publishes has the view drawn again, so that the gate's
// label, drawn from the published peak, says what the header says when no
// frame follows (after Stop).
TEST_F(GateCursorTest, DuringAcquisitionTheReadingEndsOnTheCurrentFrame)
{
    ASSERT_TRUE(setConfigState(0, false));
    FakeAScan* view = makeAScan(0.0, 100.0);
    YGateCursor* g = addGate(view);
    ASSERT_TRUE(g);
    const int buckets = view->buckets();
    setGate(g, 30, 70, 25.0);
    g->rebuildMeasurementList();
    const auto shown = [&](double& amplitude, int& sample) {
        Transaction guard(true);
        amplitude = gateOf(g)->peak()->amplitude()->value().value();
        sample = gateOf(g)->peak()->sample()->value().value();
        return gateOf(g)->peakFound()->value().value();
    };
    const auto reading = [&] {
        Transaction guard(true);
        auto* leaf = dynamic_cast<param::Leaf*>(mFile->measurementsPool()->findChild(QStringLiteral("G1peakAmp"), 0));
        QString reason;
        return leaf && leaf->isValid(reason) ? leaf->variantValue().toDouble() : -1.0;
    };
    const auto noise = [&] { return sliceWith(buckets, 50, percent(10.0)); };
    struct Step
    {
        const char* what;
        QList<datasource::SliceList> frames;
        bool found;
        double amplitude;
        int sample;
        bool drawnAgain;
    };
    const Step steps[] = {
        {"an echo", {sliceWith(buckets, 50, percent(83.4))}, true, 83.4, 50, true},
        {"the echo, then noise: the period's strongest", {sliceWith(buckets, 50, percent(83.4)), noise()}, true,
            83.4, 50, true},
        {"no frame since: the current frame's none", {}, false, 0.0, 0, true},
        {"nothing new: none stays", {}, false, 0.0, 0, false},
        {"noise, then a weaker echo", {noise(), sliceWith(buckets, 40, percent(40.0))}, true, 40.0, 40, true},
        {"noise, then an echo in the same period", {noise(), sliceWith(buckets, 60, percent(30.0))}, true, 30.0, 60,
            true},
        {"noise, tick after tick", {noise()}, false, 0.0, 0, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        for (const datasource::SliceList& f : step.frames)
            view->feed(f);
        const int asked = view->updatesAsked();
        g->updatePeakFlankPos();
        EXPECT_EQ(view->updatesAsked() > asked, step.drawnAgain);
        double amplitude = -1.0;
        int sample = -1;
        EXPECT_EQ(shown(amplitude, sample), step.found);
        EXPECT_NEAR(amplitude, step.amplitude, 0.01);
        if (step.found) {
            EXPECT_EQ(sample, step.sample);
            EXPECT_NEAR(reading(), step.amplitude, 0.01);
        } else {
            EXPECT_EQ(reading(), -1.0) << "a reading without an echo";
        }
    }
    EXPECT_FALSE(rawFound(g));
}

// While the file plays, a following gate moves with the frames without a
// write to the tree: each frame searches where the last one left it, and
// the publication places the gate where it stood for the published frame.
// A place the user gives in between wins.
TEST_F(GateCursorTest, LiveAFollowingGateMovesWithThePublishedFrame)
{
    // The device makes no frame while it plays: the frames are the test's.
    const viewtest::LimitedEmulator limited(emulator());
    ASSERT_NE(limited.emu(), nullptr);
    ASSERT_TRUE(setConfigState(0, false));
    {
        // The mono-element scans need probes of their own to acquire.
        Transaction guard;
        config::ScanList* scans = mFile->config()->scans();
        for (param::Param* scan : scans->children().mid(1))
            scans->removeChild(scan);
        ASSERT_TRUE(Transaction::finish());
    }
    ASSERT_TRUE(setUserState(mFile, enums::UserState::Play));
    FakeAScan* view = makeAScan(0.0, 100.0);
    YGateCursor* g = addGate(view);
    ASSERT_TRUE(g);
    const int buckets = view->buckets();
    setGate(g, 30, 70, 25.0);
    setFollow(g, true);
    view->cursorManager().publishResults();
    const auto shownPeak = [&] {
        Transaction guard(true);
        return gateOf(g)->peakFound()->value().value() ? gateOf(g)->peak()->sample()->value().value() : -1;
    };
    struct Step
    {
        const char* what;
        QList<QPair<int, double>> echoes; // one frame each
        int userStart; // -1: the user leaves the gate
        int start; // in the tree after the publication
        int peak; // published
    };
    const Step steps[] = {
        // 60 moves the window to 40..80, where 75 is found; the stronger
        // second frame searched from 40.
        {"two frames, the second outside the first window", {{60, 60.0}, {75, 70.0}}, -1, 40, 75},
        // From 55: 90 is found, and the window that frame searched is placed.
        {"the next period follows on", {{90, 50.0}}, -1, 55, 90},
        // The user's place: an echo at 20 is found there, not around 90.
        {"the user places the gate", {{20, 40.0}}, 10, 10, 20},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.userStart >= 0)
            setGate(g, step.userStart, step.userStart + 40, 25.0);
        for (const auto& e : step.echoes) {
            const int before = sampleOf(g, 0);
            view->feed(sliceWith(buckets, e.first, percent(e.second)));
            EXPECT_EQ(sampleOf(g, 0), before) << "a live frame moved the gate in the tree";
        }
        view->cursorManager().publishResults();
        EXPECT_EQ(sampleOf(g, 0), step.start);
        EXPECT_EQ(sampleOf(g, 1), step.start + 40);
        EXPECT_EQ(shownPeak(), step.peak);
    }
    ASSERT_TRUE(setUserState(mFile, enums::UserState::Stop));
}

// While the file plays, a gate's label reads the frame on show, by peak or
// by flank, not the period's strongest that the tree publishes; once the
// tree publishes that frame too, the label reads what the tree shows.
TEST_F(GateCursorTest, LiveTheLabelReadsTheFrameOnShow)
{
    const viewtest::LimitedEmulator limited(emulator());
    ASSERT_NE(limited.emu(), nullptr);
    ASSERT_TRUE(setConfigState(0, false));
    {
        Transaction guard;
        config::ScanList* scans = mFile->config()->scans();
        for (param::Param* scan : scans->children().mid(1))
            scans->removeChild(scan);
        ASSERT_TRUE(Transaction::finish());
    }
    ASSERT_TRUE(setUserState(mFile, enums::UserState::Play));
    FakeAScan* view = makeAScan(0.0, 100.0);
    YGateCursor* g = addGate(view);
    ASSERT_TRUE(g);
    setGate(g, 30, 70, 25.0);
    auto* label = dynamic_cast<YFHCPositionDisplay*>(g->positionDisplay(2));
    ASSERT_NE(label, nullptr);
    const int buckets = view->buckets();
    // The strong frame's echo is at 40, the weak one's at 60: each is its
    // own flank.
    const datasource::SliceList strong = sliceWith(buckets, 40, percent(80.0));
    const datasource::SliceList weak = sliceWith(buckets, 60, percent(40.0));
    // The label as the tree's published peak or flank would make it.
    const auto fromTree = [&](bool byPeak) {
        Transaction guard(true);
        session::Gate* gate = gateOf(g);
        param::Leaf* level = (*gate->points())[0]->amplitude();
        param::Leaf* amplitude = gate->peak()->amplitude();
        const QString reading = byPeak
            ? QStringLiteral(" ^ ") + (amplitude->uiLeaf() ? amplitude->uiLeaf() : amplitude)->contentsString()
            : QStringLiteral(" / ") + gate->flank()->metalPath()->contentsString();
        return gate->shortName()->value().value() + QStringLiteral(": ")
            + (level->uiLeaf() ? level->uiLeaf() : level)->contentsString() + reading;
    };
    for (const bool byPeak : {true, false}) {
        SCOPED_TRACE(byPeak ? "by peak" : "by flank");
        {
            Transaction guard;
            gateOf(g)->triggeredBy()->setValue(enums::GateTriggerReferenceType::Value(
                byPeak ? enums::GateTriggerReferenceType::E(0) : enums::GateTriggerReferenceType::E(1)));
            ASSERT_TRUE(Transaction::finish());
        }
        view->cursorManager().publishResults();
        // The weak frame is the one on show; the strong one before it in the
        // period is what a peak publishes.
        view->feed(strong);
        view->feed(weak);
        const QString onShow = label->text();
        view->cursorManager().publishResults();
        if (byPeak)
            EXPECT_NE(onShow, fromTree(byPeak)) << "the label read the published peak";
        view->feed(weak);
        view->cursorManager().publishResults();
        view->cursorManager().publishResults();
        EXPECT_EQ(label->text(), onShow);
        EXPECT_EQ(onShow, fromTree(byPeak));
    }
    ASSERT_TRUE(setUserState(mFile, enums::UserState::Stop));
}

// A cursor's refused write between two gates costs only that write: both
// gates' peaks are written, and the refusal is reported once a frame.
TEST_F(GateCursorTest, ARefusedWriteLeavesTheOtherCursorsWrittenAndIsReportedOnce)
{
    FakeAScan* view = makeAScan(0.0, 100.0);
    setScan(80.0);
    const int buckets = view->buckets();
    std::unique_ptr<RefusedParam> refused;
    {
        Transaction guard;
        refused = std::make_unique<RefusedParam>(nullptr, QStringLiteral("refused"));
    }
    YGateCursor* before = addGate(view);
    ASSERT_FALSE(view->cursorManager().initCursor(new RefusedCursor(view, refused.get())).isEmpty());
    YGateCursor* after = addGate(view);
    ASSERT_TRUE(before && after);
    setGate(before, 30, 70, 25.0);
    setGate(after, 30, 70, 25.0);
    QSignalSpy fail(&param::transactionPrivate::ValidationFailureEmitter::instance(),
        &param::transactionPrivate::ValidationFailureEmitter::failReason);
    for (int sample : {40, 60}) {
        SCOPED_TRACE(sample);
        const int reported = fail.count();
        view->feed(sliceWith(buckets, sample, percent(60.0)));
        EXPECT_EQ(fail.count(), reported + 1);
        Transaction guard(true);
        for (YGateCursor* g : {before, after}) {
            EXPECT_TRUE(gateOf(g)->rawPeakFound()->value().value());
            EXPECT_EQ(gateOf(g)->rawPeak()->sample()->value().value(), sample);
            EXPECT_EQ(gateOf(g)->peak()->sample()->value().value(), sample);
        }
        EXPECT_FALSE(refused->isAffected());
    }
    // The cursor searches no more: its target may go.
    Transaction guard;
    refused.reset();
}

TEST_F(GateCursorTest, DrawsTicksTheMirroredBarOnRfDataAndTheDiamond)
{
    FakeAScan* view = makeAScan(0.0, 100.0);
    setScan(80.0);
    YGateCursor* g = addGate(view);
    ASSERT_TRUE(g);
    const int buckets = view->buckets();
    g->setCurrent(false);
    // Sound path 25 to 75 mm at 50 %: pixels x 100 to 300, y 75.
    setGate(g, buckets / 4, 3 * buckets / 4, 50.0);
    g->setPosFromData();
    const QLine line = g->pixelLine();
    ASSERT_EQ(line.y1(), 75);
    const QRgb yellow = 0xFFF000;
    const int x1 = line.x1();
    const int x2 = line.x2();
    struct Case
    {
        int orientation;
        QPoint on;
        QPoint off;
    };
    // Orientations 0 and 1 put vertical ticks at the ends, 2 and 3 horizontal ones.
    const Case ticks[] = {{0, {x1, 70}, {x1 - 5, 75}}, {2, {x1 - 5, 75}, {x1, 70}}};
    for (const Case& c : ticks) {
        SCOPED_TRACE(c.orientation);
        view->setOrientationValue(c.orientation);
        const QImage image = view->drawnCursors();
        EXPECT_EQ(rgbAt(image, (x1 + x2) / 2, 75), yellow);
        EXPECT_EQ(rgbAt(image, c.on.x(), c.on.y()), yellow);
        EXPECT_NE(rgbAt(image, c.off.x(), c.off.y()), yellow);
    }
    view->setOrientationValue(0);

    // The mirrored bar at -50 % (y 225): absolute-triggered on RF data only.
    {
        Transaction guard;
        gateOf(g)->isAbsoluteTriggered()->setValue(BaseType<bool>(true));
    }
    g->setPosFromData();
    EXPECT_EQ(g->mirrorLine().y1(), 225);
    view->setRectification(0);
    EXPECT_NE(rgbAt(view->drawnCursors(), (x1 + x2) / 2, 225), 0xFFFFFFu);
    view->setRectification(1);
    EXPECT_EQ(rgbAt(view->drawnCursors(), (x1 + x2) / 2, 225), 0xFFFFFFu);
    {
        Transaction guard;
        gateOf(g)->isAbsoluteTriggered()->setValue(BaseType<bool>(false));
    }
    view->setRectification(0);
    EXPECT_EQ(rgbAt(view->drawnCursors(), (x1 + x2) / 2, 225), 0xFFFFFFu);

    // The diamond on the raw peak (80 % at sample b/2) or on the flank
    // (first at 50 %, at sample b/4 + 2) by "triggeredBy".
    datasource::SliceList list = sliceWith(buckets, buckets / 2, percent(80.0));
    list.slices[0].setSample(quint32(buckets / 4 + 2), percent(55.0));
    view->feed(list);
    ASSERT_TRUE(rawFound(g));
    const auto pixelOf = [&](bool flank) {
        Transaction guard(true);
        int x = 0;
        int y = 0;
        g->pixelPosition(flank ? gateOf(g)->rawFlank() : gateOf(g)->rawPeak(), x, y);
        return QPoint(x, y);
    };
    for (int by : {0, 1}) {
        SCOPED_TRACE(by);
        {
            Transaction guard;
            gateOf(g)->triggeredBy()->setValue(enums::GateTriggerReferenceType::Value(
                enums::GateTriggerReferenceType::E(by)));
        }
        const QPoint mine = pixelOf(by == 1);
        const QPoint other = pixelOf(by == 0);
        const QImage image = view->drawnCursors();
        EXPECT_EQ(rgbAt(image, mine.x() + 1, mine.y() - 1), yellow);
        EXPECT_NE(rgbAt(image, other.x() + 1, other.y() - 1), yellow);
    }
}

// Every word of a gate's reading names goes through the interface
// language: a translator that brackets what it translates leaves no bare
// English word among the names.
TEST_F(GateCursorTest, ItsReadingNamesSpeakTheInterfaceLanguage)
{
    struct Brackets : QTranslator
    {
        QString translate(const char* context, const char* text, const char*, int) const override
        {
            return qstrcmp(context, "CursorReading") == 0 ? QStringLiteral("<%1>").arg(QLatin1String(text)) : QString();
        }
    } brackets;
    QCoreApplication::installTranslator(&brackets);
    FakeAScan* view = makeAScan(0.0, 100.0);
    YGateCursor* g = addGate(view);
    ASSERT_TRUE(g);
    g->rebuildMeasurementList();
    QCoreApplication::removeTranslator(&brackets);
    const QRegularExpression bareWord(QStringLiteral("(^|[^<])\\b(Start|Stop|Threshold|Length|Dist)\\b"));
    int bracketed = 0;
    for (const QString& name : namesStartingWith(QStringLiteral("G1"))) {
        const QString shown = poolDisplay(name);
        EXPECT_FALSE(bareWord.match(shown).hasMatch()) << shown.toStdString();
        bracketed += shown.contains(QLatin1Char('<')) ? 1 : 0;
    }
    EXPECT_EQ(poolDisplay(QStringLiteral("G1startMP")), QStringLiteral("G1 ") + QChar(0x21D8) + QStringLiteral(" <Start>"));
    EXPECT_EQ(poolDisplay(QStringLiteral("G1gateThreshold")), QStringLiteral("G1 <Threshold>"));
    EXPECT_GE(bracketed, 10);
}

TEST_F(GateCursorTest, PublishesItsMeasurementsByName)
{
    FakeAScan* view = makeAScan(0.0, 100.0);
    YGateCursor* g = addGate(view);
    ASSERT_TRUE(g);
    const QString down = QString(QChar(0x21D3));
    const QString trueDown = down + QLatin1Char(' ') + QChar(0x22BB);
    const QString path = QString(QChar(0x21D8));
    const QString surface = QString(QChar(0x21D2));
    struct Row
    {
        const char* stem;
        QString text;
    };
    const Row rows[] = {
        {"flankDepthNonCorr", " / " + down},
        {"flankDepthCorr", " / " + trueDown},
        {"flankMP", " / " + path},
        {"flankSurface", " / " + surface},
        {"gateThreshold", " Threshold"},
        {"startDepthNonCorr", " " + down + " Start"},
        {"startDepthCorr", " " + trueDown + " Start"},
        {"startMP", " " + path + " Start"},
        {"startSurface", " " + surface + " Start"},
        {"stopDepthNonCorr", " " + down + " Stop"},
        {"stopDepthCorr", " " + trueDown + " Stop"},
        {"stopMP", " " + path + " Stop"},
        {"stopSurface", " " + surface + " Stop"},
        {"length", " " + path + " Length"},
        {"awsA", " ^ AWS-A"},
        {"awsB", " ^ AWS-B"},
        {"awsC", " ^ AWS-C"},
        {"awsD", " ^ AWS-D"},
    };
    const QStringList names = namesStartingWith(QStringLiteral("G1"));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stem);
        const QString name = QStringLiteral("G1") + QLatin1String(r.stem);
        EXPECT_TRUE(names.contains(name));
        EXPECT_EQ(poolDisplay(name), QStringLiteral("G1") + r.text);
    }
    // The base list stays, and the pool is sorted.
    EXPECT_TRUE(names.contains(QStringLiteral("G1peakAmp")));
    QStringList sorted = poolNames();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(poolNames(), sorted);
    // No "-X" without a UT configuration, no ERS without DGS.
    EXPECT_FALSE(names.contains(QStringLiteral("G1startSurface-X")));
    EXPECT_FALSE(names.contains(QStringLiteral("G1peakErs")));
    {
        Transaction guard;
        mFile->config()->scans()->at(0)->dgs().dgsActive()->setValue(BaseType<bool>(true));
    }
    g->rebuildMeasurementList();
    EXPECT_EQ(poolDisplay(QStringLiteral("G1peakErs")), QStringLiteral("G1 ^ ERS"));
    EXPECT_EQ(namesStartingWith(QStringLiteral("G1")).size(), names.size() + 1);
}

TEST_F(GateCursorTest, AConventionalConfigurationAddsTheSurfaceMinusWedgeOffsetMeasurements)
{
    // Only a conventional scan on a single-element probe: a UT configuration.
    {
        Transaction guard;
        config::Config* cfg = mFile->config();
        config::ProbeList* probes = cfg->probes();
        const QList<param::Param*> phasedArray = probes->children();
        auto* probe = static_cast<config::Probe*>(
            probes->addNamedChild(QStringLiteral("ut"), config::ProbeMono::staticClassName()));
        probe->wedge()->xOffset()->setValue(datatype::Length(7.0));
        config::ScanList* scans = cfg->scans();
        for (const QString& name : {QStringLiteral("tofd"), scans->at(0)->objectName()}) {
            if (scans->hasChild(name))
                scans->removeChild((*scans)[name]);
        }
        for (param::Param* p : phasedArray)
            probes->removeChild(p);
        config::Scan* ut = scans->at(0);
        ut->elements().probeNameTx()->setValue(QStringLiteral("ut"));
        ut->elements().probeNameRx()->setValue(QStringLiteral("ut"));
        QString reason;
        ASSERT_TRUE(Transaction::Validate(reason)) << reason.toStdString();
        ASSERT_EQ(cfg->paut()->value().toInt(), int(enums::PAUT::UT));
    }
    FakeAScan* view = makeAScan(0.0, 100.0);
    YGateCursor* g = addGate(view);
    ASSERT_TRUE(g);
    const QString surface = QString(QChar(0x21D2));
    EXPECT_EQ(poolDisplay(QStringLiteral("G1startSurface-X")), QStringLiteral("G1 ^ ") + surface + " - X");
    EXPECT_EQ(poolDisplay(QStringLiteral("G1flankSurface-X")), QStringLiteral("G1 / ") + surface + " - X");
    // The peak's surface distance less the wedge's offset, signed.
    setGate(g, 40, 200, 20.0);
    processEvents();
    Transaction guard(true);
    session::Gate* gate = gateOf(g);
    auto* leaf = dynamic_cast<param::LeafT<datatype::Position>*>(poolLeaf(mFile, QStringLiteral("G1startSurface-X")));
    ASSERT_NE(leaf, nullptr);
    EXPECT_NEAR(leaf->value().value(), gate->peak()->xUser()->value().value() - 7.0, 1e-9);
}

// A velocity calibration moves the scan's gates along their beams (they keep
// their samples) and cuts one whose end then passes the end of the range:
// its result says so, gate by gate, with the places before and after.
TEST_F(GateCursorTest, AVelocityCalibrationSaysWhichGatesItMovedAndCut)
{
    FakeAScan* view = makeAScan(0.0, 100.0);
    const int buckets = view->buckets();
    ASSERT_GT(buckets, 220);
    YGateCursor* gates[4] = { addGate(view), addGate(view), addGate(view), addGate(view) };
    for (YGateCursor* g : gates)
        ASSERT_TRUE(g);
    setGate(gates[0], 30, 70, 25.0);
    setGate(gates[1], 120, 160, 25.0);
    // Across the range end once the velocity is set, and wholly past it.
    setGate(gates[2], buckets * 9 / 10, buckets - 10, 25.0);
    setGate(gates[3], buckets - 8, buckets - 2, 25.0);
    // The two reference echoes, in the first two gates.
    datasource::Slice slice(quint32(buckets), 0, 0);
    slice.setSample(50, percent(80.0));
    slice.setSample(140, percent(80.0));
    datasource::SliceList list;
    list.slices.append(slice);
    view->feed(list);

    struct Place
    {
        QString name, start, width;
    };
    const auto places = [&] {
        Transaction guard(true);
        std::vector<Place> shown;
        for (YGateCursor* g : gates) {
            session::Gate* gate = gateOf(g);
            shown.push_back({ gate->shortName()->value().value(),
                gate->startPoint()->metalPath()->uiLeaf()->contentsString(),
                gate->cursorWidth()->uiLeaf()->contentsString() });
        }
        return shown;
    };
    const std::vector<Place> before = places();
    {
        // Radii 5 % further apart than the old velocity puts the echoes.
        Transaction guard;
        config::Scan* s = mFile->config()->scans()->at(0);
        const double rate = s->sampling().acquisitionFreq()->value().value() / double(qMax(1u, s->sampling().subSampling()->value().value()));
        const int travel = s->paths().travelMode()->value().toInt();
        const bool halfPath
            = travel == enums::TravelMode::HalfPath || travel == enums::TravelMode::HalfTime;
        const double timeUs = 90.0 / rate * 1e6;
        const double path = 1.05 * s->paths().velocity()->value().value() * timeUs / (halfPath ? 2.0 : 1.0);
        auto* wizard = s->paths().velocityWizard();
        wizard->calibrationType()->setValue(
            enums::wizard::ReferenceType::Value(enums::wizard::ReferenceType::Radius));
        wizard->firstReflector()->setValue(datatype::Length(10.0));
        wizard->secondReflector()->setValue(datatype::Length(10.0 + path));
    }
    const VelocityCalibration::Result result = VelocityCalibration::run(view);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    const std::vector<Place> after = places();
    ASSERT_EQ(result.changes.size(), 4) << result.changes.join(QLatin1Char('\n')).toStdString();
    QString stop;
    QString cutStop;
    {
        Transaction guard(true);
        const config::Scan* s = mFile->config()->scans()->at(0);
        stop = s->paths().stopPath()->uiLeaf()->contentsString();
        // The cut gate stops within the range, on a sample, and its width
        // is what lies between its start and that stop, as Properties
        // shows them.
        session::Gate* last = gateOf(gates[2]);
        const double stopPath = s->paths().stopPath()->value().value();
        const double end = last->endPoint()->metalPath()->value().value();
        EXPECT_LE(end, stopPath);
        EXPECT_GT(end, stopPath - config::SampleAxis::of(s).spacing());
        EXPECT_DOUBLE_EQ(
            last->cursorWidth()->value().value(), end - last->startPoint()->metalPath()->value().value());
        cutStop = last->endPoint()->metalPath()->uiLeaf()->contentsString();
        EXPECT_GT(last->cursorWidth()->value().value(), 0.0);
        // The gate wholly past it is brought back to that stop, both ends.
        session::Gate* past = gateOf(gates[3]);
        EXPECT_DOUBLE_EQ(past->startPoint()->metalPath()->value().value(), end);
        EXPECT_DOUBLE_EQ(past->endPoint()->metalPath()->value().value(), end);
    }
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(after[size_t(i)].start, before[size_t(i)].start);
        const QString moved = QStringLiteral("%1 moved with the velocity from start %2, width %3 to start %4, width %5.")
                                  .arg(before[size_t(i)].name, before[size_t(i)].start, before[size_t(i)].width,
                                      after[size_t(i)].start, after[size_t(i)].width);
        const QString cut
            = QStringLiteral(" Its end passed the end of the range (%1) and was cut at %2.")
                  .arg(stop, cutStop);
        EXPECT_EQ(result.changes.at(i), i >= 2 ? moved + cut : moved);
    }
}
