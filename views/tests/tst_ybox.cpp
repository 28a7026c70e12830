// The measurement box on FakeView: what it writes into its session box and
// which limits, on the view kinds that choose them.
#include "views/tests/cursorviewfixture.h"

#include "views/draw/cursors/hyperboliccursor.h"
#include "views/draw/cursors/ybox.h"
#include "views/draw/yviewcursormanager.h"

#include "config/inspection/inspection.h"
#include "config/inspection/inspectionframeqty.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scanfocallaws.h"
#include "config/scans/scanpathsleaves.h"
#include "datasource/steps/steptypes.h"
#include "session/cursors/peak.h"
#include "ylib/ymath.h"
#include "session/cursors/box.h"
#include "session/session.h"

#include <gtest/gtest.h>

#include <utility>

namespace cursortest {
namespace {

// Stands in for a real box so the tests can build a YBox directly on a FakeView. The index passed
// up is -1, the axis pair is the one the view's own cursor manager holds, and the two overrides
// are empty, so calling them neither moves nor shrinks the box under test.
class TestBox : public YBox
{
public:
    TestBox(YView* view, bool annotation)
        : YBox(-1, view, view->cursorManager().axisPair(), CT::Box, annotation)
    {
    }
    void setPosFromData() override {}
    void Minimize() override {}
};

class BoxTest : public CursorViewFixture
{
protected:
    // Finds the session object by the box's name. The cast gives null when the name is not found
    // or belongs to another kind of cursor. Callers open a Transaction first and look the object
    // up again after an update.
    session::Box* boxOf(YBox* box)
    {
        return dynamic_cast<session::Box*>(session()->findCursorOrAnnotation(box->name()));
    }
    void setDepthMode(FakeView* view, bool on)
    {
        view->setDepthPathMode(on ? enums::viewoptions::DepthAmplitude::DepthMode : enums::viewoptions::DepthAmplitude::AmplitudeMode);
    }
    // Writes the reference to the file's first scan, not to the box, so it stays in force for
    // later updates in the same test until it is set again. The transaction is finished before the
    // caller runs the next update.
    void setReference(double amplitude)
    {
        Transaction guard;
        (*mFile->config()->scans()->at(0))[QStringLiteral("refAmplitude")]->setVariantValue(amplitude);
        Transaction::finish();
    }
};

// Only the maximum matters to most callers; the rest are fixed fillers. Values are raw, turned
// into percent as 200·raw/32752, so 16376 reads 100 %. The sample count must not be zero, or the
// update would clear the box instead of filling it.
BoxStats statsWithMax(double raw)
{
    BoxStats s;
    s.sampleCount = 3;
    s.max = raw;
    s.min = 100;
    s.mean = 40;
    s.standardDeviation = 2;
    s.bondingRatio = 25;
    return s;
}

TEST_F(BoxTest, AnnotationAndPlainBoxesLimitTheirOwnAxes)
{
    // `first` names the pair of session fields that must receive the first two limits and `second`
    // the pair for the last two. Which fields these are depends on the view kind: the same four
    // numbers land on index and depth for one view and on scan and index for another.
    struct Case { int viewType; bool annotation; const char* first[2]; const char* second[2]; };
    const Case cases[] = {
        {VT::SLScan, true, {"dbDropIndex1", "dbDropIndex2"}, {"dbDropDepth1", "dbDropDepth2"}},
        {VT::CScan, false, {"dbDropScan1", "dbDropScan2"}, {"dbDropIndex1", "dbDropIndex2"}},
        {VT::BScan, true, {"dbDropScan1", "dbDropScan2"}, {"dbDropDepth1", "dbDropDepth2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewType);
        FakeView* view = makeView(c.viewType);
        auto* box = add(view, new TestBox(view, c.annotation));
        ASSERT_TRUE(box);
        // The area comes first, then the two limits of the first axis, then the two of the second.
        // Five different numbers make a swapped pair or a swapped axis show up in the checks
        // below.
        DefectStats d {12.0, 1.0, 2.0, 3.0, 4.0};
        box->updateSessionBox({}, datasource::BeamExtractorType, statsWithMax(16376), d, false, 256);
        Transaction guard(true);
        session::Box* b = boxOf(box);
        ASSERT_TRUE(b);
        EXPECT_DOUBLE_EQ((*b)[QLatin1String(c.first[0])]->variantValue().toDouble(), 1.0);
        EXPECT_DOUBLE_EQ((*b)[QLatin1String(c.first[1])]->variantValue().toDouble(), 2.0);
        EXPECT_DOUBLE_EQ((*b)[QLatin1String(c.second[0])]->variantValue().toDouble(), 3.0);
        EXPECT_DOUBLE_EQ((*b)[QLatin1String(c.second[1])]->variantValue().toDouble(), 4.0);
        EXPECT_DOUBLE_EQ(b->dbDropArea()->value().value(), 12.0);
        EXPECT_NEAR(b->maxValue()->value().value(), 100.0, 1e-9);
    }
}

TEST_F(BoxTest, WhatTheSessionBoxReceives)
{
    FakeView* view = makeView(VT::CScan);
    auto* box = add(view, new TestBox(view, false));
    ASSERT_TRUE(box);
    {
        // Equal limits write none; no reference amplitude gives no dB figure.
        setReference(0.0);
        box->updateSessionBox(
            {}, datasource::BeamExtractorType, statsWithMax(16376), { 5.0, 1.0, 1.0, 3.0, 4.0 }, false, 256);
        Transaction guard(true);
        session::Box* b = boxOf(box);
        EXPECT_TRUE(b->dbDropScan1()->isNotAvailable());
        // The index limits passed in, 3 and 4, do differ. They stay unavailable because the equal
        // scan pair, 1 and 1, holds back both axes.
        EXPECT_TRUE(b->dbDropIndex1()->isNotAvailable());
        EXPECT_TRUE(b->maxRefDbValue()->isNotAvailable());
        EXPECT_FALSE(b->maxValue()->isNotAvailable());
    }
    // Against 100 %: 200·16376/32752 = 100 % is 0 dB; 200·50/32752 =
    // 0.30532 %, below 1 % of the full scale, is 20·log10(0.0030532).
    setReference(100.0);
    for (const auto& c : {std::pair<double, double> {16376, 0.0}, {50, -50.3048}}) {
        SCOPED_TRACE(c.first);
        box->updateSessionBox({}, datasource::BeamExtractorType, statsWithMax(c.first), {}, false, 256);
        Transaction guard(true);
        ASSERT_FALSE(boxOf(box)->maxRefDbValue()->isNotAvailable());
        EXPECT_NEAR(boxOf(box)->maxRefDbValue()->value().value(), c.second, 1e-4);
    }
    {
        // Depth mode: the zone, not the amplitudes.
        setDepthMode(view, true);
        // The loop above left a maximum in the same box, so finding it unavailable here shows that
        // the update removes old amplitudes and does not merely skip writing new ones. The view
        // stays in depth mode for the block that follows.
        box->updateSessionBox(
            {}, datasource::BeamExtractorType, statsWithMax(16376), { 7.0, 1.0, 2.0, 3.0, 4.0 }, false, 256);
        Transaction guard(true);
        session::Box* b = boxOf(box);
        EXPECT_TRUE(b->maxValue()->isNotAvailable());
        EXPECT_TRUE(b->meanValue()->isNotAvailable());
        EXPECT_DOUBLE_EQ(b->dbDropArea()->value().value(), 7.0);
        EXPECT_FALSE(b->dbDropScan1()->isNotAvailable());
    }
    {
        // No sample: only the clearing.
        box->updateSessionBox(
            {}, datasource::BeamExtractorType, BoxStats(), { 7.0, 1.0, 2.0, 3.0, 4.0 }, false, 256);
        Transaction guard(true);
        EXPECT_TRUE(boxOf(box)->dbDropArea()->isNotAvailable());
    }
}

TEST_F(BoxTest, SlicesReachOnlyAPositionedBoxAndAWholeMergedList)
{
    FakeView* view = makeView(VT::MergedCScan, AK::ScanEncoder, AK::X);
    auto* box = add(view, new TestBox(view, false));
    ASSERT_TRUE(box);
    // Tells an ignored list from one that was processed. An unavailable maximum is not enough,
    // because an update that only clears leaves the same result; clearing also makes the drop area
    // unavailable, so an area that is still available shows that no update ran.
    auto untouched = [&] {
        Transaction guard(true);
        session::Box* b = boxOf(box);
        return b->maxValue()->isNotAvailable() && !b->dbDropArea()->isNotAvailable();
    };
    datasource::SliceList whole = sliceWith(10, 3, percent(80));
    whole.receivedQty = whole.expectedQty = 1;
    view->feed(whole);
    EXPECT_TRUE(untouched()) << "never placed";
    {
        // Sets the flag directly instead of moving the box, so the flag is the only thing that
        // changes between the refused list above and the accepted one at the end.
        Transaction guard;
        boxOf(box)->wasPositioned()->setValue(BaseType<bool>(true));
        Transaction::finish();
    }
    // One check after both feeds is enough: nothing between them restores the box, so an update
    // caused by either would still be visible. The partial list has one part received of two
    // expected.
    view->feed(datasource::SliceList());
    datasource::SliceList partial = whole;
    partial.expectedQty = 2;
    view->feed(partial);
    EXPECT_TRUE(untouched()) << "empty or incomplete";
    view->feed(whole);
    EXPECT_FALSE(untouched());
}

TEST_F(BoxTest, PeaksAreReportedByExtractorType)
{
    FakeView* view = makeView(VT::CScan);
    auto* box = add(view, new TestBox(view, false));
    ASSERT_TRUE(box);
    int k = 0;
    {
        Transaction guard;
        // The bucket count is read from the configuration because the frame vector indexes and
        // several expected samples are built from it. The box's own focal law is set to 7, a
        // number found in neither slice, so a law of 7 in a result can only have come from the
        // box.
        k = int(mFile->config()->scans()->at(0)->sampling().bucketsPerBeam()->value().value());
        (*boxOf(box)->points())[0]->focalLaw()->setValue(datatype::IntegerIndex(7));
        Transaction::finish();
    }
    // The envelope indexes need buckets 17 and 9 to fit inside one beam, and the gated case
    // expects sample 40. With a smaller count 3·k + 17 could spill into the next beam.
    ASSERT_GT(k, 40);
    // Eight samples: the maximum at 5, the minimum at 2. Envelope extractors
    // put beam x buckets + bucket in the frame vector, the gated one the beam
    // there and the gate buckets in the other two.
    datasource::Slice envelope(8, 0, 0);
    envelope.setPeakIndex(5, 3 * k + 17);
    envelope.setPeakIndex(2, 2 * k + 9);
    datasource::Slice gated(8, 0, 0);
    // For the gated slice the sample is the distance between the gates: 50 − 10 = 40 on beam 4 at
    // the maximum, and 17 − 10 = 7 on beam 6 at the minimum.
    gated.setPeakIndex(5, 4);
    gated.setPeakIndex(2, 6);
    for (quint32 j = 0; j < 8; ++j) {
        gated.setFirstGateIndex(j, 10);
        gated.setSecondGateIndex(j, j == 5 ? 50 : 17);
    }
    // The sample numbers point at the two entries filled above. A minimum of 8188 is
    // 200·8188/32752 = 50 %, which sets it apart from the maximum's 100 %.
    BoxStats stats = statsWithMax(16376);
    stats.maxSample = 5;
    stats.minSample = 2;
    stats.min = 8188;

    using namespace datasource;
    // The enumerators index the `peaks` array in the loop below, so both must keep the same order.
    enum Target { MaxDepthValue, MaxPeak, MinPeak };
    struct Case
    {
        ExtractorType type;
        bool depthMode;
        bool gatedSlice;
        unsigned buckets;
        Target target;
        bool reported;
        int sample;
        int law;
        double amplitude;
    };
    // The table's bucket field is unsigned, and brace initialisation refuses to narrow a runtime
    // int. The signed `k` is kept for the expected sample, where k·5/8 is integer division: 160
    // for a k of 256.
    const unsigned uk = unsigned(k);
    const Case cases[] = {
        {SpaceEnvelopeZoneExtractorType, false, false, uk, MaxDepthValue, true, 17, 3, 100.0},
        {SpaceEnvelopeZoneExtractorType, true, false, uk, MaxPeak, true, 17, 3, 100.0},
        {SpaceEnvelopeZoneExtractorType, true, false, uk, MinPeak, true, 9, 2, 50.0},
        {SpaceGatedZoneEnvelopeExtractorType, false, true, uk, MaxDepthValue, true, 40, 4, 100.0},
        {SpaceGatedZoneEnvelopeExtractorType, true, true, uk, MinPeak, true, 7, 6, 50.0},
        // The bucket of sample 5 of 8 on the box's focal law.
        {BeamExtractorType, false, false, uk, MaxDepthValue, true, k * 5 / 8, 7, 100.0},
        // No buckets per beam: no bucket, no report.
        {SpaceEnvelopeZoneExtractorType, false, false, 0, MaxDepthValue, false, 0, 0, 0.0},
        {TimeEnvelopeZoneExtractorType, false, false, uk, MaxDepthValue, false, 0, 0, 0.0},
    };
    // The cases share one box, so their order adds to the test. A row that expects no report
    // follows rows that made one, and an amplitude row follows a depth row that filled the
    // minimum; a peak left over from an earlier row would fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " depth " << c.depthMode << " target " << c.target);
        setDepthMode(view, c.depthMode);
        SliceList list;
        list.slices.append(c.gatedSlice ? gated : envelope);
        box->updateSessionBox(list, c.type, stats, {}, false, c.buckets);
        Transaction guard(true);
        session::Box* b = boxOf(box);
        session::CursorPos* peaks[] = {b->maxDepthValue(), b->maxPeak(), b->minPeak()};
        // The minimum is reported only in depth mode.
        if (!c.depthMode) {
            EXPECT_FALSE(b->minPeak()->isComputed());
        }
        session::CursorPos* p = peaks[c.target];
        // An unreported peak has no sample, law or amplitude worth comparing, so the loop goes on
        // to the next case once the flag has been checked.
        ASSERT_EQ(p->isComputed(), c.reported);
        if (!c.reported)
            continue;
        EXPECT_EQ(p->sample()->value().value(), c.sample);
        EXPECT_EQ(p->focalLaw()->value().value(), c.law);
        EXPECT_NEAR(p->amplitude()->value().value(), c.amplitude, 0.01);
    }
}

// With a reference cursor the gated box places its peak along the beam by
// the distance of the two gates' samples, a gap of that many of the
// digitiser's spacings from the window's start; without one it names the
// measured detection's sample, a position on the digitiser's axis, whose
// path takes the first sample's own. The two differ by that offset alone.
TEST_F(BoxTest, AGatedPeakReadsAGapWithAReferenceAndASampleWithout)
{
    FakeView* view = makeView(VT::CScan);
    auto* box = add(view, new TestBox(view, false));
    ASSERT_TRUE(box);
    auto* reference = add(view, new TestCursor(view, CT::Gate, 1, QStringLiteral("Gate")));
    ASSERT_TRUE(reference);
    unsigned k = 0;
    {
        Transaction guard(true);
        k = mFile->config()->scans()->at(0)->sampling().bucketsPerBeam()->value().value();
    }
    // Every sample carries the same beam and gates, so the expected depth does not depend on which
    // one is picked as the maximum. The gap is three quarters of the beam's buckets, rounded down:
    // 187 for a k of 250.
    datasource::Slice gated(8, 0, 0);
    for (quint32 j = 0; j < 8; ++j) {
        gated.setPeakIndex(j, 4);
        gated.setFirstGateIndex(j, 100);
        gated.setSecondGateIndex(j, 100 + qint32(k) * 3 / 4);
    }
    BoxStats stats = statsWithMax(16376);
    stats.maxSample = 5;
    datasource::SliceList list;
    list.slices.append(gated);
    // Switches the view's reference cursor on or off, then repeats the update with identical data.
    // Any difference between the two depths therefore comes from the reference alone.
    const auto depth = [&](bool referenced) {
        {
            Transaction guard;
            view->viewEntry()->referenceCursor()->setVariantValue(referenced ? reference->name() : QString());
        }
        box->updateSessionBox(list, datasource::SpaceGatedZoneEnvelopeExtractorType, stats, {}, false, k);
        Transaction guard(true);
        return boxOf(box)->maxDepthValue()->zScan()->value().value();
    };
    config::SampleAxis axis;
    config::Scan::InterExitPoint beam;
    double startPath = 0.0;
    double rangePath = 0.0;
    {
        Transaction guard(true);
        config::Scan* scan = mFile->config()->scans()->at(0);
        axis = config::SampleAxis::of(scan);
        // Beam 4 is the one stored as the peak index in the slice above; the two must change
        // together.
        beam = scan->focalLaws().interExitPointList()->value().at(4);
        startPath = scan->paths().startPath()->value().value();
        rangePath = scan->paths().rangePath()->value().value();
    }
    ASSERT_GT(rangePath, 0.0);
    // Interpolates depth linearly along the beam, from its start point at startPath to its stop
    // point at startPath + rangePath. With depths 0 and 20, a start of 10 and a range of 40, a
    // path of 30 gives 10. The range is the divisor, hence the check that it is positive.
    const auto depthAt = [&](double path) {
        return beam.startPathPoint.z() + (beam.stopPathPoint.z() - beam.startPathPoint.z()) * (path - startPath) / rangePath;
    };
    // Uses the same integer arithmetic as the second gate index, so both are rounded down alike.
    const double gap = double(qint32(k) * 3 / 4);
    EXPECT_NEAR(depth(false), depthAt(axis.pathOf(gap)), 1e-4);
    EXPECT_NEAR(depth(true), depthAt(startPath + gap * axis.spacing()), 1e-4);
}

TEST_F(BoxTest, TofdZoneIsTheHullOfTheHyperbolasInside)
{
    {
        // Room on the scan axis: a time-based file's positions are frames.
        Transaction guard;
        mFile->config()->inspection()->frameQty()->setValue(100u);
        Transaction::finish();
    }
    FakeView* view = makeView(VT::TOFD, AK::ScanEncoder, AK::Z, 2);
    view->setRanges(0.0f, 100.0f, 0.0f, 40.0f);
    YViewCursorManager& m = view->cursorManager();
    auto* box = add(view, new TestBox(view, true));
    ASSERT_TRUE(box);
    auto unlockEncoder = [](YViewCursor* c) {
        Transaction guard;
        c->sessionCursor()->lockOnEncoder()->setValue(false);
        Transaction::finish();
    };
    unlockEncoder(box);
    // Points 0 and 3 are opposite corners, so the box spans 10 to 90 along the scan and 5 to 35 in
    // depth.
    place(view, box, 10.0, 5.0, 0);
    place(view, box, 90.0, 35.0, 3);
    // The first three spots lie inside the box; the fourth is within its depth but past its scan
    // limit of 90. `names` and `user` are filled in this same order, and the checks below rely on
    // the shared index.
    const double spots[][2] = {{20.0, 10.0}, {60.0, 12.0}, {40.0, 30.0}, {95.0, 20.0}};
    QStringList names;
    for (const auto& spot : spots) {
        const QString name = m.addHyperbolicCursor(-1);
        ASSERT_FALSE(name.isEmpty());
        unlockEncoder(m.cursorAt(m.indexOfCursor(name)));
        place(view, m.cursorAt(m.indexOfCursor(name)), spot[0], spot[1]);
        names << name;
    }
    math::Box2d rect1;
    math::Box2d rect2;
    QVector<QPointF> user;
    double boxArea = 0.0;
    {
        // The positions are read back in user coordinates, the ones the drop fields are compared
        // in, instead of reusing the numbers passed to `place`. The box's own area is taken now
        // for the last part of the test; the box is not moved after this.
        Transaction guard(true);
        box->boxRectangles(rect1, rect2);
        for (const QString& name : names) {
            session::CursorPos* p = pointOf(m.cursorAt(m.indexOfCursor(name)));
            user.append(QPointF(p->scanEncoderUser()->value().value(), p->zUser()->value().value()));
        }
        boxArea = boxOf(box)->area()->value().value();
    }
    ASSERT_TRUE(rect2.isValid());
    const QRectF inside(rect2.x, rect2.y, rect2.width, rect2.height);
    // Confirms the setup in user coordinates before any result is judged. If a spot had landed on
    // the wrong side, the expected hull would no longer be the triangle of the first three.
    ASSERT_TRUE(inside.contains(user[0]) && inside.contains(user[1]) && inside.contains(user[2]));
    ASSERT_FALSE(inside.contains(user[3]));

    datasource::SliceList list = sliceWith(10, 3, percent(80));
    view->feed(list);
    {
        Transaction guard(true);
        session::Box* b = boxOf(box);
        const QPointF& p = user[0];
        const QPointF& q = user[1];
        const QPointF& r = user[2];
        // Half the absolute cross product of two edges. For the spots as placed it would be (40·20
        // − 2·20)/2 = 380.
        const double triangle = std::fabs((q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x())) / 2;
        EXPECT_NEAR(b->dbDropArea()->value().value(), triangle, 1e-9);
        EXPECT_NEAR(b->dbDropScan1()->value().value(), std::min({p.x(), q.x(), r.x()}), 1e-9);
        EXPECT_NEAR(b->dbDropScan2()->value().value(), std::max({p.x(), q.x(), r.x()}), 1e-9);
        EXPECT_NEAR(b->dbDropDepth1()->value().value(), std::min({p.y(), q.y(), r.y()}), 1e-9);
        EXPECT_NEAR(b->dbDropDepth2()->value().value(), std::max({p.y(), q.y(), r.y()}), 1e-9);
        EXPECT_TRUE(b->maxValue()->isNotAvailable()) << "no amplitudes on TOFD views";
        // The three names, turning counter-clockwise (y up) as the hull does.
        const QStringList& zone = b->zoneTexts();
        ASSERT_EQ(zone.size(), 3);
        QVector<QPointF> order;
        for (const QString& name : zone) {
            // Rejects a name that is not one of the hyperbolas, index −1, as well as the fourth,
            // index 3, which lies outside the box.
            ASSERT_TRUE(names.indexOf(name) >= 0 && names.indexOf(name) < 3) << name.toStdString();
            order.append(user[names.indexOf(name)]);
        }
        // The sign is the same whichever corner the list starts from and flips only when the
        // direction is reversed, so the test fixes the turning sense but not the first name.
        EXPECT_GT(math::cross(order[0], order[1], order[2]), 0.0);
    }
    // With none inside: the box's own area and extent.
    for (int i = 0; i < 3; ++i)
        m.deleteCursorByName(names[i]);
    // The same list is fed again to make the box recompute. The triangle's names and limits are
    // still stored from the first feed, so the checks also show that they are replaced.
    view->feed(list);
    Transaction guard(true);
    session::Box* b = boxOf(box);
    EXPECT_TRUE(b->zoneTexts().isEmpty());
    EXPECT_NEAR(b->dbDropArea()->value().value(), boxArea, 1e-9);
    EXPECT_NEAR(b->dbDropScan1()->value().value(), rect2.x, 1e-9);
    EXPECT_NEAR(b->dbDropScan2()->value().value(), rect2.x + rect2.width, 1e-9);
    EXPECT_NEAR(b->dbDropDepth1()->value().value(), rect2.y, 1e-9);
    EXPECT_NEAR(b->dbDropDepth2()->value().value(), rect2.y + rect2.height, 1e-9);
}

} // namespace
} // namespace cursortest
