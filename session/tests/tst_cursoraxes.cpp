// Cursor axes: the kinds and their leaves, copies, moves, clamping, links
// and the frame-relative depth of a view.
#include "cursorfixture.h"

#include "session/cursors/axisimpl.h"
#include "session/views/viewhandle.h"

#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "paramsys/unit.h"
#include "ylib/ymath.h"

namespace sessiontest {
namespace {

using cursor::Axis;
using cursor::AxisPair;
using AK = enums::Axis;

// Every test starts with a Cartesian cursor of two points on a B-scan view of the sectorial scan.
// Axis objects hold no position: they read and write the point passed to them, so one axis can
// serve several points and several axes can act on one point.
class CursorAxes : public CursorFixture
{
protected:
    // The base fixture has to be set up first, since the view and the cursor are added to what it
    // builds. Both points get a position inside one transaction, so tests begin from placed
    // points.
    void SetUp() override
    {
        CursorFixture::SetUp();
        mView = addView(QStringLiteral("bscan"), VT::BScan, sectorial());
        mCursor = addCursor(QStringLiteral("c"), CT::Cartesian, mView->objectName(), 2);
        Transaction guard;
        point(mCursor, 0)->calculateFromUTPos(40, 5);
        point(mCursor, 1)->calculateFromUTPos(80, 8);
    }
    // p is the point most tests change; q is the second point of the same cursor, used as a
    // reference when two results must exist side by side.
    CursorPos* p() const { return point(mCursor, 0); }
    CursorPos* q() const { return point(mCursor, 1); }
    session::View2dData* mView = nullptr;
    Cursor* mCursor = nullptr;
};

// The depth origin a view draws at each frame, as a fraction of the range.
class FakeViewHandle : public QObject, public session::ViewHandle
{
public:
    // The column number is ignored, so each column reports the same origin, a quarter of the range
    // unless a test changes it.
    double columnValue(int) const override { return origin; }
    double origin = 0.25;
};

TEST_F(CursorAxes, EachKindNamesItsLeavesAndUnit)
{
    // Kind and reported differ for one row: an axis built as Y reports itself as Z and uses the Z
    // leaves. The user leaf of FocalLaw is the angle here because the fixture's view shows a
    // sectorial scan.
    struct Case
    {
        int kind, reported, unit;
        const char *leaf, *user;
    } const cases[] = {
        { AK::X, AK::X, param::UnitMillimetre, "xScan", "xUser" },
        { AK::Y, AK::Z, param::UnitMillimetre, "zScan", "zUser" },
        { AK::Z, AK::Z, param::UnitMillimetre, "zScan", "zUser" },
        { AK::FocalLaw, AK::FocalLaw, param::UnitFocalLaw, "focalLaw", "angle" },
        { AK::MetalPath, AK::MetalPath, param::UnitMicrosecond, "metalPath", "metalPath" },
        { AK::Amplitude, AK::Amplitude, param::UnitPercent, "amplitude", "amplitude" },
        { AK::ScanEncoder, AK::ScanEncoder, param::UnitMillimetre, "scanEncoder", "scanEncoderUser" },
        { AK::IndexEncoder, AK::IndexEncoder, param::UnitMillimetre, "indexEncoder", "indexEncoderUser" },
        { AK::Frame, AK::Frame, param::UnitFrame, "scanFrame", "scanFrame" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const Axis axis(c.kind);
        EXPECT_FALSE(axis.isNull());
        EXPECT_EQ(axis.kind(), c.reported);
        EXPECT_EQ(axis.unit(), c.unit);
        EXPECT_EQ(axis.color(), QColor(0, 0, 0));
        EXPECT_EQ(axis.darkColor(), QColor(0, 0, 0).darker(200));
        EXPECT_TRUE(axis.showsLabels());
        EXPECT_EQ(axis.leafOf(*p())->objectName(), QLatin1String(c.leaf));
        EXPECT_EQ(axis.userLeafOf(*p())->objectName(), QLatin1String(c.user));
    }
}

TEST_F(CursorAxes, AnAxisOutsideTheKindsIsANoOp)
{
    Cursor* other = addCursor(QStringLiteral("o"), CT::Cartesian, mView->objectName(), 1);
    CursorPos* o = point(other, 0);
    // Other, a negative number and a number past the kinds must all end up as the same null axis,
    // which reports Other whatever it was built from.
    for (int kind : { int(AK::Other), -1, 42 }) {
        SCOPED_TRACE(kind);
        Axis axis(kind);
        EXPECT_TRUE(axis.isNull());
        EXPECT_EQ(axis.kind(), int(AK::Other));
        EXPECT_EQ(axis.unit(), 0);
        EXPECT_FALSE(axis.showsLabels());
        EXPECT_EQ(axis.value(*p()), 0.0);
        EXPECT_EQ(axis.step(*p()), 0.0);
        EXPECT_EQ(axis.leafOf(*p()), nullptr);
        EXPECT_EQ(axis.userLeafOf(*p()), nullptr);
        // A null axis drops the range instead of storing it, so hasRange stays false.
        axis.setRange(1, 2);
        EXPECT_FALSE(axis.hasRange());
        // The law is read before the calls, so the later comparison shows that neither setValue,
        // moveBy nor clampToRange wrote to it.
        const int law = p()->cachedFocalLaw();
        axis.setValue(*p(), 3.0);
        axis.moveBy(*p(), 2.0);
        axis.clampToRange(*p());
        axis.link(*p(), *o);
        Transaction guard(true);
        EXPECT_EQ(p()->cachedFocalLaw(), law);
        EXPECT_EQ(o->zScan()->previousLink(), nullptr);
        EXPECT_EQ(o->focalLaw()->previousLink(), nullptr);
    }
    // A copy of a null axis is null; assigning one empties an axis.
    Axis axis(AK::Z);
    axis = Axis(-1);
    EXPECT_TRUE(axis.isNull());
    EXPECT_TRUE(Axis(axis).isNull());
}

TEST_F(CursorAxes, ACopyKeepsTheRangeAndTheFrameRelativeFlag)
{
    Axis z(AK::Z);
    // The bounds may come in either order: 5 and 2 are kept as minimum 2 and maximum 5.
    z.setRange(5, 2);
    z.setFrameRelative(true);
    const Axis copy(z);
    EXPECT_TRUE(copy.hasRange());
    EXPECT_EQ(copy.rangeMin(), 2.0);
    EXPECT_EQ(copy.rangeMax(), 5.0);
    EXPECT_TRUE(copy.isFrameRelative());
    Axis assigned(AK::FocalLaw);
    assigned = copy;
    EXPECT_EQ(assigned.kind(), int(AK::Z));
    EXPECT_EQ(assigned.rangeMin(), 2.0);
    EXPECT_TRUE(assigned.isFrameRelative());
    Axis& self = assigned;
    // Self-assignment must keep the state; an operator that cleared its target before copying
    // would lose the maximum of 5.
    assigned = self;
    EXPECT_EQ(assigned.rangeMax(), 5.0);
    // The copy is its own: changing it leaves the source alone.
    assigned.setRange(0, 1);
    EXPECT_EQ(z.rangeMax(), 5.0);
}

TEST_F(CursorAxes, MovesGoByWholeStepsOfTheirKind)
{
    const Axis law(AK::FocalLaw);
    struct Case
    {
        double delta;
        int expected;
    } const cases[] = { { 0.7, 5 }, { -0.7, 4 }, { 1.2, 6 } };
    // Each case starts again from law 5, so the results don't build on each other. The sum is cut
    // down to a whole law, not rounded: 5.7 gives 5, 4.3 gives 4 and 6.2 gives 6.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        law.setValue(*p(), 5.0);
        law.moveBy(*p(), c.delta);
        EXPECT_EQ(law.value(*p()), c.expected);
    }
    // Setting cuts to a whole law in the same way as moving, so 3.9 becomes 3.
    law.setValue(*p(), 3.9);
    EXPECT_EQ(law.value(*p()), 3.0);

    const Axis amplitude(AK::Amplitude);
    amplitude.setValue(*p(), 40.0);
    amplitude.moveBy(*p(), 2.4);
    EXPECT_DOUBLE_EQ(amplitude.value(*p()), 42.0);

    const Axis path(AK::MetalPath);
    const double step = path.step(*p());
    {
        // The block ends this transaction before the axis moves the point; axis writes in these
        // tests run outside a guard.
        Transaction guard(true);
        // The digitiser's spacing: half the velocity over the sample rate.
        const config::Scan* s = sectorial();
        EXPECT_DOUBLE_EQ(step, s->paths().velocity()->value().value() / 2.0 * s->sampling().subSampling()->value().value() * 1e6
                / s->sampling().acquisitionFreq()->value().value());
    }
    const double before = path.value(*p());
    path.moveBy(*p(), 3.4 * step);
    // The target is rounded to the nearest multiple of the step, counted from zero and not from
    // the old value. Starting at 10 steps, a move of 3.4 steps would land on 13.
    EXPECT_NEAR(path.value(*p()), math::roundToMultiple(before + 3.4 * step, step), 1e-9);
    // std::remainder measures the signed distance to the nearest multiple, so a tiny error on
    // either side stays near 0, where fmod could return almost a full step.
    EXPECT_NEAR(std::remainder(path.value(*p()), step), 0.0, 1e-9);

    // A move by 0 does not touch the point.
    mCursor->wasPositioned()->setValue(false);
    // The flag was cleared just above, so finding it still false after the loop means no zero move
    // set it. The loop relies on the kinds being numbered consecutively from X to Frame.
    for (int kind = AK::X; kind <= AK::Frame; ++kind)
        Axis(kind).moveBy(*p(), 0.0);
    Transaction guard(true);
    EXPECT_FALSE(mCursor->wasPositioned()->value().value());
}

TEST_F(CursorAxes, ClampingHoldsTheRange)
{
    Axis law(AK::FocalLaw);
    law.setValue(*p(), 12.0);
    law.clampToRange(*p());
    EXPECT_EQ(law.value(*p()), 12.0) << "no range, no clamp";
    law.setRange(10, 2);
    struct Case
    {
        double set, expected;
    } const cases[] = { { 12, 10 }, { 1, 2 }, { 10, 10 }, { 6, 6 } };
    // Values beyond a bound land on that bound, while a value on the bound or inside the range is
    // left as it is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        law.setValue(*p(), c.set);
        law.clampToRange(*p());
        EXPECT_EQ(law.value(*p()), c.expected);
    }
    // The pair takes its own copy of law along with the range 2 to 10; its X axis has no range and
    // so clamps nothing. The value 20 set through law is still clamped by the pair because it
    // lives on the point.
    AxisPair pair(Axis(AK::X), law);
    law.setValue(*p(), 20.0);
    pair.clampToRanges(*p());
    EXPECT_EQ(law.value(*p()), 10.0);
}

TEST_F(CursorAxes, TheFocalLawShowsTheAngleOnlyOnASectorialScan)
{
    config::Scan* linear = addScan(QStringLiteral("linear"), "config::LScan");
    session::View2dData* linearView = addView(QStringLiteral("linearView"), VT::BScan, linear);
    Cursor* onLinear = addCursor(QStringLiteral("l"), CT::Cartesian, linearView->objectName(), 1);
    // The named view does not exist, so no scan can be found for this cursor and the user leaf
    // falls back to the focal law, as on a linear scan.
    Cursor* noScan = addCursor(QStringLiteral("n"), CT::Cartesian, QStringLiteral("missing"), 1);
    const Axis law(AK::FocalLaw);
    EXPECT_EQ(law.userLeafOf(*p()), p()->angle());
    EXPECT_EQ(law.userLeafOf(*point(onLinear, 0)), point(onLinear, 0)->focalLaw());
    EXPECT_EQ(law.userLeafOf(*point(noScan, 0)), point(noScan, 0)->focalLaw());
}

TEST_F(CursorAxes, LinksJoinTheLinkableLeafOfTheKind)
{
    Cursor* other = addCursor(QStringLiteral("o"), CT::Cartesian, mView->objectName(), 1);
    CursorPos* o = point(other, 0);
    // A metal path axis links the depth leaves instead of its own, and an index encoder axis links
    // the index frames. The first point's leaf becomes the previous link of the second's.
    Axis(AK::MetalPath).link(*p(), *o);
    Axis(AK::IndexEncoder).link(*p(), *o);
    Transaction guard(true);
    EXPECT_EQ(o->zScan()->previousLink(), p()->zScan());
    EXPECT_EQ(o->metalPath()->previousLink(), nullptr);
    EXPECT_EQ(p()->metalPath()->nextLink(), nullptr);
    EXPECT_EQ(o->indexFrame()->previousLink(), p()->indexFrame());
}

TEST_F(CursorAxes, AFrameRelativeDepthCountsFromTheViewsOrigin)
{
    // The plain axis writes absolute depths to q and serves as the yardstick: comparing the two
    // points cancels whatever conversion both axes share.
    Axis plain(AK::Z);
    Axis relative(AK::Z);
    relative.setFrameRelative(true);
    // Without a view widget the value goes in unchanged.
    relative.setValue(*p(), 12.0);
    plain.setValue(*q(), 12.0);
    EXPECT_DOUBLE_EQ(relative.value(*p()), plain.value(*q()));

    FakeViewHandle handle;
    mView->setView(&handle, &handle);
    // startPath 10, rangePath 40, origin 0.25: 40 × (0.25 + 10 / 40) + 5.
    relative.setValue(*p(), 5.0);
    // The bracket comes to 0.25 + 0.25 = 0.5, so the origin lies at 20 and a relative 5 is an
    // absolute 25.
    plain.setValue(*q(), 25.0);
    EXPECT_DOUBLE_EQ(relative.value(*p()), plain.value(*q()));
    // The move ignores the origin.
    const double before = relative.value(*p());
    // Reading gives the absolute depth, so a move that went through the relative setter would add
    // the origin of 20 a second time.
    relative.moveBy(*p(), 1.0);
    plain.setValue(*q(), before + 1.0);
    EXPECT_DOUBLE_EQ(relative.value(*p()), plain.value(*q()));
    // The handle is local to this test while the view belongs to the fixture, so it must be
    // detached before it goes out of scope.
    mView->setView(nullptr, nullptr);
}

TEST_F(CursorAxes, APairGivesItsAxesByOrientationAndMovesThem)
{
    AxisPair pair(Axis(AK::FocalLaw), Axis(AK::Amplitude), true, false, true);
    EXPECT_EQ(pair.axis(Qt::Horizontal).kind(), int(AK::FocalLaw));
    EXPECT_EQ(pair.axis(Qt::Vertical).kind(), int(AK::Amplitude));
    // An orientation that is neither horizontal nor vertical gets the vertical axis.
    EXPECT_EQ(pair.axis(Qt::Orientation(0)).kind(), int(AK::Amplitude));
    const AxisPair copy = pair;
    EXPECT_TRUE(copy.lockInScanArea);
    EXPECT_TRUE(copy.moveOption2);
    pair.horizontal.setValue(*p(), 5.0);
    // The value set through pair is moved through its copy, since both act on the same point; 5 +
    // 1.5 is cut to law 6.
    copy.moveHorizontalBy(*p(), 1.5);
    EXPECT_EQ(pair.horizontal.value(*p()), 6.0);
    copy.vertical.setValue(*p(), 30.0);
    copy.moveVerticalBy(*p(), 1.0);
    EXPECT_DOUBLE_EQ(copy.vertical.value(*p()), 31.0);
}

} // namespace
} // namespace sessiontest
