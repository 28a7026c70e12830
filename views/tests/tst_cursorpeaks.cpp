// The peak search of a one-point cursor on slices fed from the feed's own
// thread, and the publication of its results.
#include "views/tests/cursorviewfixture.h"
#include "views/tests/limitedemulator.h"
#include "views/tests/refusedcursor.h"

#include "config/configuserstate.h"
#include "paramsys/validationfailureemitter.h"

#include <QSignalSpy>

#include <functional>

using namespace cursortest;

namespace {

// Plain copies of one search's outcome, usable after the transaction that read them has closed.
struct Raw
{
    // True while a result waits to be published; a search that found nothing also counts as a
    // result.
    bool pending;
    bool found;
    double amplitude;
};

} // namespace

// The tests share one pattern: place a cursor, feed a slice, look at the raw result, then publish
// with updatePeakFlankPos() or let the view do so, and look at the published peak. The helpers
// open their own transactions, so a caller need not hold one.
class CursorPeakTest : public CursorViewFixture
{
protected:
    // A cursor on the A-scan pipeline (beam extractor, single cumulator) at
    // sample 50 of law 10.
    TestCursor* ascanCursor(FakeView* view)
    {
        // With these steps the point's sample number is the index into the slice, so
        // sliceWith(100, 50, value) puts the value right under the cursor.
        view->setStepTypes(datasource::BeamExtractorType, datasource::SingleCumulatorType);
        auto* c = add(view, new TestCursor(view));
        placeUltrasonic(c, 50, 10);
        return c;
    }
    static void placeUltrasonic(YViewCursor* c, int sample, int law)
    {
        // The position and the wasPositioned flag go in together. Without the flag the search
        // passes over the cursor and no result becomes pending.
        Transaction guard;
        (*c->sessionCursor()->points())[0]->calculateFromUTPos(sample, law);
        c->sessionCursor()->wasPositioned()->setValue(BaseType<bool>(true));
        Transaction::finish();
    }
    // Reading has a side effect: rawPeak() makes the raw peak if it doesn't exist yet, and later
    // searches then write it. A test about its absence must check that before calling this.
    static Raw raw(YViewCursor* c)
    {
        Transaction guard(true);
        session::Cursor* s = c->sessionCursor();
        return {c->peakPending(), s->rawPeakFound()->value().value(), s->rawPeak()->amplitude()->value().value()};
    }
    // Reads the peak as published, which can lag behind the raw one or hold a stronger earlier
    // value.
    static double published(YViewCursor* c, bool* found = nullptr)
    {
        Transaction guard(true);
        session::Cursor* s = c->sessionCursor();
        if (found)
            *found = s->peakFound()->value().value();
        return s->peak()->amplitude()->value().value();
    }
    static void setX(session::CursorPos* p, double x)
    {
        Transaction guard;
        p->xScan()->setValue(datatype::Position(x));
        Transaction::finish();
    }
    // Tests compute with the position read back instead of the one they asked for, so their
    // comparisons hold for what the point really stores.
    static double xOf(session::CursorPos* p)
    {
        Transaction guard(true);
        return p->xScan()->value().value();
    }
};

TEST_F(CursorPeakTest, TheSampleUnderThePointMakesThePeak)
{
    FakeView* view = makeView();
    TestCursor* c = ascanCursor(view);
    ASSERT_TRUE(c);
    // 16376 counts stand for 100 %, so 32752 is 200 % and the highest amplitude accepted. One
    // count more, 32753, and the lowest 16-bit value, -32768, mean no peak and read as 0. Negative
    // amplitudes are valid.
    const struct
    {
        qint16 sample;
        bool found;
        double amplitude;
    } cases[] = {{16376, true, 100.0}, {32752, true, 200.0}, {-16376, true, -100.0}, {32753, false, 0.0},
        {-32768, false, 0.0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.sample);
        // Publishes what the previous case left pending. Otherwise the pending flag checked below
        // could still stem from that case.
        c->updatePeakFlankPos();
        view->feed(sliceWith(100, 50, k.sample));
        const Raw r = raw(c);
        EXPECT_TRUE(r.pending);
        EXPECT_EQ(r.found, k.found);
        EXPECT_NEAR(r.amplitude, k.amplitude, 1e-9);
    }

    // The interface shift moves the sample read, unless the view culls it.
    view->setSampleOffset(5);
    view->feed(sliceWith(100, 55, percent(30)));
    EXPECT_NEAR(raw(c).amplitude, 30.0, 0.01);
    {
        Transaction guard;
        view->viewEntry()->options()->iftCulling()->setValue(BaseType<bool>(true));
        Transaction::finish();
    }
    view->feed(sliceWith(100, 50, percent(20)));
    EXPECT_NEAR(raw(c).amplitude, 20.0, 0.01);
}

TEST_F(CursorPeakTest, OnlyPositionedOnePointCursorsStoreAPeak)
{
    FakeView* view = makeView();
    view->setStepTypes(datasource::BeamExtractorType, datasource::SingleCumulatorType);
    // Each of the two cursors misses one condition: the first has a single point but was not
    // positioned, the second is marked as positioned but has two points. Neither may end up with a
    // pending result.
    auto* unplaced = add(view, new TestCursor(view));
    auto* twoPoints = add(view, new TestCursor(view, CT::Freehand, 2));
    ASSERT_TRUE(unplaced && twoPoints);
    {
        Transaction guard;
        twoPoints->sessionCursor()->wasPositioned()->setValue(BaseType<bool>(true));
    }
    view->feed(sliceWith(100, 50, percent(50)));
    EXPECT_FALSE(unplaced->peakPending());
    EXPECT_FALSE(twoPoints->peakPending());

    // A position-based slice list without the point's frame: not found.
    TestCursor* c = ascanCursor(view);
    view->setStepTypes(datasource::BeamExtractorType, datasource::PositionBasedCumulatorType);
    // The list now starts at frame 5 and lacks the frame of the point. The search still delivers a
    // result, pending but not found, unlike the two cursors above, for which nothing is stored.
    view->setFirstFrame(5);
    view->feed(sliceWith(100, 50, percent(50)));
    const Raw r = raw(c);
    EXPECT_TRUE(r.pending);
    EXPECT_FALSE(r.found);
}

// On a top view the master cursor's points 0 and 2 bound the displayed range. The cursor's place
// between them selects the column, and the peak index stored there tells the focal law.
TEST_F(CursorPeakTest, TopViewsReadTheColumnBetweenTheMasterPoints)
{
    FakeView* view = makeView(VT::Top, AK::X, AK::ScanEncoder);
    view->setStepTypes(datasource::SpaceEnvelopeZoneExtractorType, datasource::SingleCumulatorType);
    session::Cursor* master = view->masterCursor();
    {
        Transaction guard;
        // Two more points are needed so that index 2 exists.
        master->points()->addChild();
        master->points()->addChild();
        Transaction::finish();
    }
    session::CursorPos* m0 = nullptr;
    session::CursorPos* m2 = nullptr;
    {
        Transaction guard(true);
        m0 = (*master->points())[0];
        m2 = (*master->points())[2];
    }
    setX(m0, 5.0);
    setX(m2, 25.0);
    const double x0 = xOf(m0);
    const double x2 = xOf(m2);
    ASSERT_LT(x0, x2);
    auto* c = add(view, new TestCursor(view));
    ASSERT_TRUE(c);
    {
        Transaction guard;
        c->sessionCursor()->wasPositioned()->setValue(BaseType<bool>(true));
    }
    const int buckets = [&] {
        Transaction guard(true);
        return int(view->scan()->sampling().bucketsPerBeam()->value().value());
    }();
    // Bucket 7 has to fit within a beam. Otherwise 3 * buckets + 7 would run over into a later law
    // and the check for law 3 would fail.
    ASSERT_GT(buckets, 7);
    datasource::Slice slice(100, 0, 0);
    // The columns are identical, so whichever one is read gives 60 % and law 3. The cases below
    // thus test whether the cursor is inside the range, not the choice of column.
    for (quint32 i = 0; i < 100; ++i) {
        slice.setSample(i, percent(60));
        slice.setPeakIndex(i, 3 * buckets + 7);
    }
    datasource::SliceList list;
    list.slices.append(slice);

    // The range is half open: a cursor exactly on x0 has a peak, one exactly on x2 has none.
    const struct
    {
        const char* what;
        double x;
        bool found;
    } cases[] = {{"at x0", x0, true}, {"between", (x0 + x2) / 2, true}, {"at x2", x2, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        setX(pointOf(c), k.x);
        view->feed(list);
        EXPECT_EQ(raw(c).found, k.found);
        if (k.found) {
            Transaction guard(true);
            EXPECT_NEAR(raw(c).amplitude, 60.0, 0.01);
            EXPECT_EQ(c->sessionCursor()->rawPeak()->focalLaw()->value().value(), 3);
        }
    }

    // A master range of 0 gives no peak.
    setX(m2, 16.0);
    // Copying the stored position of the other point makes the two exactly equal. The cursor then
    // sits on both ends at once, and still a range of no width has no column to read.
    setX(m0, xOf(m2));
    ASSERT_EQ(xOf(m2), xOf(m0));
    setX(pointOf(c), xOf(m0));
    view->feed(list);
    EXPECT_FALSE(raw(c).found);
}

// Between two publications the strongest result is kept for the published peak, while the raw peak
// just shows the latest search. Fed 40, 80 and 60, the raw peak is 60 and the published one 80.
TEST_F(CursorPeakTest, TheStrongestPeakOfAPeriodIsPublished)
{
    FakeView* view = makeView();
    TestCursor* c = ascanCursor(view);
    ASSERT_TRUE(c);
    // Starts the period with nothing pending.
    c->updatePeakFlankPos();
    for (double p : {40.0, 80.0, 60.0})
        view->feed(sliceWith(100, 50, percent(p)));
    EXPECT_NEAR(raw(c).amplitude, 60.0, 0.01) << "the raw peak follows every render";
    c->updatePeakFlankPos();
    EXPECT_NEAR(published(c), 80.0, 0.01);
    EXPECT_FALSE(c->peakPending());

    // After publication the next result replaces it whatever its size; the
    // 250 ms timer publishes it.
    view->feed(sliceWith(100, 50, percent(30)));
    // qWaitFor runs the event loop, without which the timer couldn't fire. Polling for the value,
    // with a limit well above the interval, avoids depending on exact timing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::fabs(published(c) - 30.0) < 0.01; }, 3000));

    // A not-found result does not replace a pending found one.
    c->updatePeakFlankPos();
    view->feed(sliceWith(100, 50, percent(50)));
    // This search finds nothing, but the 50 % from before is still waiting. It stays the period's
    // result and is published as found.
    view->feed(sliceWith(100, 50, qint16(32753)));
    EXPECT_TRUE(c->peakFound());
    c->updatePeakFlankPos();
    bool found = false;
    EXPECT_NEAR(published(c, &found), 50.0, 0.01);
    EXPECT_TRUE(found);
}

// In analysis and in pause a result is published within the feed itself. updatePeakFlankPos() is
// therefore not called, and the published value must already equal the raw one.
TEST_F(CursorPeakTest, PauseAndAnalysisPublishAtOnce)
{
    // The device makes no frame while it plays: the peak is the fed slice's.
    const viewtest::LimitedEmulator limited(emulator());
    ASSERT_NE(limited.emu(), nullptr);
    FakeView* view = makeView();
    TestCursor* c = ascanCursor(view);
    ASSERT_TRUE(c);
    const struct
    {
        const char* what;
        // Read in the branch without analysis alone; the analysis case leaves the user state as it
        // is.
        int userState;
        bool analysis;
        double percent;
    } cases[] = {{"analysis", 0, true, 70.0}, {"pause", 2, false, 35.0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.analysis) {
            ASSERT_TRUE(setConfigState(0, true));
        } else {
            // The previous case left the configuration in analysis, and it has to leave that state
            // before playing.
            ASSERT_TRUE(setConfigState(0, false));
            {
                // The mono-element scans need probes of their own to acquire.
                Transaction guard;
                config::ScanList* scans = mFile->config()->scans();
                scans->removeChild((*scans)[QStringLiteral("conventional")]);
                scans->removeChild((*scans)[QStringLiteral("tofd")]);
                Transaction::finish();
            }
            // Pause is entered from play, so play comes first and must itself be accepted.
            ASSERT_TRUE(setUserState(mFile, enums::UserState::Play));
            ASSERT_TRUE(setUserState(mFile, enums::UserState::E(k.userState)));
        }
        view->feed(sliceWith(100, 50, percent(k.percent)));
        EXPECT_FALSE(c->peakPending());
        EXPECT_NEAR(published(c), k.percent, 0.01);
        EXPECT_NEAR(published(c), raw(c).amplitude, 1e-9);
    }
    // Confirms the premise of the test: no frame came from the device, so the fed slice was the
    // source of the peaks compared above.
    EXPECT_TRUE(session()->currentFrame().isEmpty());
    ASSERT_TRUE(setUserState(mFile, enums::UserState::Stop));
}

// Nobody reads the raw peak of a sheet's cursors: the searches leave their
// raw results beside the cursor, and the raw peak, made when first asked
// for, holds what it would hold had it been there all along; from then on
// every search writes it.
TEST_F(CursorPeakTest, ARawPeakMadeWhenAskedForHoldsTheNewestRawResult)
{
    FakeView* view = makeView();
    // Reads the whole peak in a single transaction and turns it into numbers, so two peaks can be
    // compared exactly with one ==. A new leaf has to be added here to be covered.
    const auto leaves = [](session::Peak* p) {
        Transaction guard(true);
        return std::vector<double> {p->amplitude()->value().value(), p->refAmplitude()->value().value(),
            p->xScan()->value().value(), p->zScan()->value().value(), double(p->focalLaw()->value().value()),
            double(p->sample()->value().value()), p->scanEncoder()->value().value(),
            p->indexEncoder()->value().value(), double(p->isComputed())};
    };
    const struct
    {
        const char* what;
        bool analysis;
        qint16 last;
        bool found;
    } cases[] = {{"analysis", true, percent(60), true}, {"stopped", false, percent(60), true},
        {"no echo", true, qint16(32753), false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_TRUE(setConfigState(0, k.analysis));
        // Both cursors sit on the same point and see the same slices. They differ just in when
        // their raw peak is first asked for, so the eager one serves as the reference.
        TestCursor* eager = ascanCursor(view);
        TestCursor* lazy = ascanCursor(view);
        ASSERT_TRUE(eager && lazy);
        session::Cursor* made = eager->sessionCursor();
        session::Cursor* s = lazy->sessionCursor();
        // More than a null check: this call makes the eager cursor's raw peak before the first
        // slice arrives.
        ASSERT_NE(made->rawPeak(), nullptr);
        view->feed(sliceWith(100, 50, percent(40)));
        view->feed(sliceWith(100, 50, k.last));
        lazy->updatePeakFlankPos();
        // Has to stand before raw(lazy), which makes the raw peak by reading it. Publishing just
        // above must not have made it either.
        EXPECT_FALSE(s->hasMadePeak(true)) << "a search makes no raw peak";
        EXPECT_EQ(raw(lazy).found, k.found);
        ASSERT_TRUE(s->hasMadePeak(true));
        EXPECT_EQ(leaves(s->rawPeak()), leaves(made->rawPeak()));
        // By now both raw peaks exist, so this slice checks that the late one is kept up to date
        // like the other.
        view->feed(sliceWith(100, 50, percent(30)));
        EXPECT_NEAR(raw(lazy).amplitude, 30.0, 0.01) << "a made raw peak is written by every search";
        EXPECT_EQ(leaves(s->rawPeak()), leaves(made->rawPeak()));
    }
}

// A pass over a recorded file finds the same peak slice after slice and
// writes it once; whatever changes what it wrote is written over again.
TEST_F(CursorPeakTest, TheSamePeakFoundAgainStillRepairsWhatItWrote)
{
    FakeView* view = makeView();
    TestCursor* c = ascanCursor(view);
    ASSERT_TRUE(c);
    // Analysis publishes within the feed, so both peaks can be checked after each slice without a
    // separate publication.
    ASSERT_TRUE(setConfigState(0, true));
    // Stands for an outside change of both peaks, made without a search. A cursor that merely
    // remembered the last value it wrote would not notice.
    const auto overwrite = [&](double amplitude) {
        Transaction guard;
        c->sessionCursor()->peak()->amplitude()->setValue(datatype::Amplitude(amplitude));
        c->sessionCursor()->rawPeak()->amplitude()->setValue(datatype::Amplitude(amplitude));
        Transaction::finish();
    };
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        view->feed(sliceWith(100, 50, percent(40)));
        EXPECT_NEAR(published(c), 40.0, 0.01);
        EXPECT_NEAR(raw(c).amplitude, 40.0, 0.01);
        overwrite(10.0);
        // The search finds 40 % again while the peaks now hold 10. Skipping the write because the
        // result is unchanged would leave the 10 standing.
        view->feed(sliceWith(100, 50, percent(40)));
        EXPECT_NEAR(published(c), 40.0, 0.01);
        EXPECT_NEAR(raw(c).amplitude, 40.0, 0.01);
        view->feed(sliceWith(100, 50, percent(60)));
        EXPECT_NEAR(published(c), 60.0, 0.01);
        // As after a restart of the view's feed.
        c->forgetWrittenPeaks();
        // The overwrite comes after the cursor forgot what it had written, so the next search has
        // no earlier write to compare with and must write 60 again.
        overwrite(20.0);
        view->feed(sliceWith(100, 50, percent(60)));
        EXPECT_NEAR(published(c), 60.0, 0.01);
    }
}

// The views that read one value per point (the sample under it on a 2D
// view or an A-scan, or its depth) search a frame's cursors in one
// transaction; a refused write among them costs only that write, reported
// once a frame, and the cursors before and after it keep their peaks.
TEST_F(CursorPeakTest, ARefusedWriteAmongAFramesCursorsCostsOnlyThatWrite)
{
    using namespace datasource;
    for (ExtractorType extractor : {ScanExtractorType, BeamExtractorType, DepthThresholdBeamExtractorType}) {
        SCOPED_TRACE(testing::Message() << "extractor " << extractor);
        FakeView* view = makeView();
        view->setStepTypes(extractor, datasource::SingleCumulatorType);
        std::unique_ptr<RefusedParam> refused;
        {
            Transaction guard;
            // Created inside a transaction and held by pointer, so that it can also be destroyed
            // inside one at the end of the round.
            refused = std::make_unique<RefusedParam>(nullptr, QStringLiteral("refused"));
        }
        // The refusing cursor is initialised between two normal ones, so the test notices both a
        // loss of what was written before it and a stop of the search after it.
        auto* before = add(view, new TestCursor(view));
        ASSERT_FALSE(view->cursorManager().initCursor(new RefusedCursor(view, refused.get())).isEmpty());
        auto* after = add(view, new TestCursor(view));
        ASSERT_TRUE(before && after);
        placeUltrasonic(before, 50, 10);
        placeUltrasonic(after, 50, 10);
        int index = 50;
        // The extractor with value 0 reads the slice at the point's scan sample index; the other
        // two read it at sample 50.
        if (extractor == 0) {
            Transaction guard(true);
            index = (*before->sessionCursor()->points())[0]->scanSampleIndex()->value().value();
        }
        QSignalSpy fail(&param::transactionPrivate::ValidationFailureEmitter::instance(),
            &param::transactionPrivate::ValidationFailureEmitter::failReason);
        // Two frames show that the failure is reported anew per frame, and that after a refused
        // write the next frame is still searched. The spy's count rises by one each time.
        for (double amplitude : {40.0, 60.0}) {
            SCOPED_TRACE(amplitude);
            const int reported = fail.count();
            // The slice reaches ten samples past the index, so the point lies inside it for each
            // extractor.
            view->feed(sliceWith(index + 10, index, percent(amplitude)));
            EXPECT_EQ(fail.count(), reported + 1);
            for (YViewCursor* c : {static_cast<YViewCursor*>(before), static_cast<YViewCursor*>(after)}) {
                const Raw r = raw(c);
                EXPECT_TRUE(r.found);
                EXPECT_NEAR(r.amplitude, amplitude, 0.01);
            }
            Transaction guard(true);
            // The refused write must leave no change behind in its target.
            EXPECT_FALSE(refused->isAffected());
        }
        // No more frames for this view: the refused cursor's target may go.
        Transaction guard;
        refused.reset();
    }
}

TEST_F(CursorPeakTest, DamagedSlicesGiveNoPeak)
{
    using namespace datasource;
    struct Case
    {
        // Names the case in a failure's trace.
        const char* what;
        int viewType;
        ExtractorType extractor;
        // Applied to an otherwise good slice. It does nothing where the damage consists of data
        // that sliceWith() doesn't supply, such as gate positions.
        std::function<void(datasource::Slice&)> damage;
        // A text the log must contain. An empty one is found in whatever was logged, so such a
        // case tests just the result.
        const char* logged;
    };
    // In the first case ten samples remain while the point needs index 50; in the second the
    // window has a length but zero samples per beam. The gate lists with one entry each are too
    // short for a cursor on law 40.
    const Case cases[] = {
        {"slice shorter than the sample", VT::NonCorrectedSScan, BeamExtractorType,
            [](datasource::Slice& s) { s.truncate(10); }, ""},
        {"thickness window of no samples", VT::ThicknessBScan, DepthThresholdBeamExtractorType,
            [](datasource::Slice& s) {
                datasource::DepthStats stats;
                stats.windowLength = 12;
                stats.beamSamples = 0;
                s.setDepthStats(stats);
            },
            ""},
        {"gate positions missing", VT::CScan, SpaceGatedZoneEnvelopeExtractorType, [](datasource::Slice&) {},
            "Slice does not contain reference or data gate positions"},
        {"gate positions shorter than the column", VT::CScan, SpaceGatedZoneEnvelopeExtractorType,
            [](datasource::Slice& s) {
                s.setFirstGateIndices({1});
                s.setSecondGateIndices({2});
            },
            ""},
        {"merged C-scan without gate positions", VT::MergedCScan, SpaceGatedZoneEnvelopeExtractorType,
            [](datasource::Slice&) {}, "Slice does not contain reference or data gate positions"},
        {"top view without third-axis positions", VT::Top, SpaceEnvelopeZoneExtractorType,
            [](datasource::Slice&) {}, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        FakeView* view = makeView(k.viewType);
        // A master range without width already gives no peak on a top view. Moving point 2 far out
        // rules that cause out, so the missing third-axis positions are what is tested.
        if (k.viewType == VT::Top) {
            session::Cursor* master = view->masterCursor();
            Transaction guard;
            master->points()->addChild();
            master->points()->addChild();
            (*master->points())[2]->xScan()->setValue(datatype::Position(1000.0));
            Transaction::finish();
        }
        view->setStepTypes(k.extractor, datasource::SingleCumulatorType);
        auto* c = add(view, new TestCursor(view));
        ASSERT_TRUE(c);
        placeUltrasonic(c, 50, 40);
        datasource::SliceList list = sliceWith(100, 50, percent(50));
        k.damage(list.slices[0]);
        const std::string log = logOf([&] { view->feed(list); });
        const Raw r = raw(c);
        // Damage counts as a search that found nothing: the result is pending, so an older peak
        // doesn't pass for the current one.
        EXPECT_TRUE(r.pending);
        EXPECT_FALSE(r.found);
        EXPECT_NE(log.find(k.logged), std::string::npos) << log;
        if (*k.logged) {
            // Every render meets the same slice: said once per cause.
            const std::string again = logOf([&] { view->feed(list); });
            EXPECT_EQ(again.find(k.logged), std::string::npos) << again;
        }
        // Drops this case's view before the next one is made, so a later feed deals with its own
        // view and cursor alone.
        mViews.clear();
    }
}
