// Axis mappings: linear and TOFD segments, segment choice, insertion, equality.
#include "ylib/interpolation.h"

#include "dorvutils/exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zel::interpolation;

namespace {

PiecewiseInterpolant linear(double x1, double y1, double x2, double y2, Domain domain = {})
{
    PiecewiseInterpolant p;
    p.addLinearSegment(domain, Point{x1, y1}, Point{x2, y2});
    return p;
}

// s = 20 mm, v = 3.24 mm/µs, d = 2s/v: the lateral wave lies at the surface.
TofdParameters tofd()
{
    TofdParameters p;
    p.timeScale = 20.0;
    p.timeOffset = 5.0;
    p.lateralWaveTime = 9.0;
    p.halfProbeSpacing = 20.0;
    p.velocity = 3.24;
    p.theoreticalLateralWaveTime = 2.0 * 20.0 / 3.24;
    return p;
}

bool gImperial = false;
bool imperialReader()
{
    return gImperial;
}

} // namespace

TEST(Interpolation, EmptyListGivesZero)
{
    PiecewiseInterpolant p;
    EXPECT_TRUE(p.isEmpty());
    EXPECT_FALSE(p.isNonLinear());
    EXPECT_EQ(p.value(0.3), 0.0);
    EXPECT_EQ(p.inverse(0.3), 0.0);
    EXPECT_EQ(p.derivative(0.3), 0.0);
}

TEST(Interpolation, LinearSegmentBothWays)
{
    const PiecewiseInterpolant p = linear(0, 10, 1, 30);
    EXPECT_DOUBLE_EQ(p.value(0.5), 20.0);
    EXPECT_DOUBLE_EQ(p.inverse(25.0), 0.75);
    EXPECT_DOUBLE_EQ(p.derivative(0.1), 20.0);
    EXPECT_DOUBLE_EQ(p.value(2.0), 50.0); // extended above
    EXPECT_DOUBLE_EQ(p.value(-1.0), -10.0); // extended below
    EXPECT_TRUE(p.segment(0).contains(1.0 + 1e-13)); // inside by tolerance
    EXPECT_FALSE(p.segment(0).contains(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(p.segment(0).isNonDecreasing());

    // A falling segment: no image contains 5 (value at min is the lower bound),
    // the first segment is taken because its value at min is above 5.
    const PiecewiseInterpolant falling = linear(0, 10, 1, 0);
    EXPECT_FALSE(falling.segment(0).imageContains(5.0));
    EXPECT_DOUBLE_EQ(falling.inverse(5.0), 0.5);
    EXPECT_FALSE(falling.segment(0).isNonDecreasing());

    // A flat segment has no inverse.
    EXPECT_EQ(linear(0, 3, 1, 3).inverse(3.0), 0.0);
}

TEST(Interpolation, SegmentChoiceAndGaps)
{
    PiecewiseInterpolant p;
    p.addLinearSegment(Domain{0, 0.4}, Point{0, 0}, Point{0.4, 4});
    p.addLinearSegment(Domain{0.6, 1}, Point{0.6, 100}, Point{1, 200});
    EXPECT_EQ(p.value(0.5), 0.0); // in the gap
    EXPECT_DOUBLE_EQ(p.value(0.4), 4.0);

    PiecewiseInterpolant touching;
    touching.addLinearSegment(Domain{0, 0.5}, Point{0, 0}, Point{0.5, 5});
    touching.addLinearSegment(Domain{0.5, 1}, Point{0.5, 50}, Point{1, 100});
    ASSERT_EQ(touching.segmentCount(), 2);
    EXPECT_DOUBLE_EQ(touching.value(0.5), 5.0); // the first containing segment
}

TEST(Interpolation, InsertionRule)
{
    struct Case {
        const char* what;
        QList<Domain> existing;
        Domain added;
        QList<double> expectedMins;
    };
    const Case cases[] = {
        {"appended when touching", {{0, 0.5}}, {0.5, 1}, {0, 0.5}},
        {"put in front", {{0.5, 1}}, {0, 0.2}, {0, 0.5}},
        {"inserted into the gap", {{0, 0.2}, {0.3, 1}}, {0.2, 0.3}, {0, 0.2, 0.3}},
        {"overlap ignored", {{0, 0.5}}, {0.25, 0.75}, {0}},
        {"overlap of a gap ignored", {{0, 0.2}, {0.3, 1}}, {0.1, 0.35}, {0, 0.3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PiecewiseInterpolant p;
        for (const Domain& d : c.existing)
            p.addLinearSegment(d, Point{d.min, 0}, Point{d.max, 1});
        p.addLinearSegment(c.added, Point{c.added.min, 0}, Point{c.added.max, 1});
        ASSERT_EQ(p.segmentCount(), c.expectedMins.size());
        for (int i = 0; i < c.expectedMins.size(); ++i)
            EXPECT_DOUBLE_EQ(p.segment(i).min(), c.expectedMins.at(i));
    }
}

TEST(Interpolation, TofdSegmentEdges)
{
    setImperialUnitsReader(nullptr);
    const TofdParameters t = tofd();
    const InterpolantTOFD segment(Domain{}, t, false);
    PiecewiseInterpolant p;
    p.addSegment(segment);
    EXPECT_TRUE(p.isNonLinear());

    const double lateral = (t.lateralWaveTime - t.timeOffset) / t.timeScale; // a x + b = c
    EXPECT_EQ(p.value(lateral - 0.05), 0.0); // before the lateral wave
    EXPECT_NEAR(p.value(lateral), 0.0, 1e-6); // the lateral wave is at the surface
    EXPECT_DOUBLE_EQ(p.inverse(0.0), lateral);
    EXPECT_DOUBLE_EQ(p.inverse(-3.0), lateral); // negative depths count as 0

    // A depth of 25.4 mm maps back to its coordinate.
    const double x = p.inverse(25.4);
    EXPECT_NEAR(p.value(x), 25.4, 1e-9);
    // The slope is that of depth against corrected time.
    const double h = 1e-7;
    const double dDepthDt = (segment.value(x + h) - segment.value(x - h)) / (2 * h) / t.timeScale;
    EXPECT_NEAR(segment.derivative(x), dDepthDt, 1e-4);
    EXPECT_EQ(segment.derivative(lateral - 0.05), 0.0);
}

// A 10 mm plate, probes 40 mm apart, 5.9 mm/µs: the lateral wave at
// 40 / 5.9 = 6.780 µs, the back wall at 2 √(20² + 10²) / 5.9 = 7.580 µs.
TEST(Interpolation, TofdDepthFromTimeFollowsTheFormula)
{
    const double v = 5.9;
    const double S = 40.0;
    const double T = 10.0;
    const auto formula = [&](double t) { return std::sqrt((v * t / 2) * (v * t / 2) - (S / 2) * (S / 2)); };
    const double lateral = S / v;
    const double backWall = 2.0 * std::sqrt(20.0 * 20.0 + T * T) / v;
    struct Case
    {
        const char* what;
        double time; // µs
        double measuredLateralWave; // µs
        TofdReach reach;
        double depth; // mm; NaN for none
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"on the lateral wave", lateral, lateral, TofdReach::InPart, 0.0},
        {"half way down", 2.0 * std::sqrt(400.0 + 25.0) / v, lateral, TofdReach::InPart, 5.0},
        {"on the back wall", backWall, lateral, TofdReach::InPart, 10.0},
        {"between", 7.2, lateral, TofdReach::InPart, formula(7.2)},
        {"below the back wall", 7.976, lateral, TofdReach::BelowBackWall, formula(7.976)},
        {"before the lateral wave", 6.5, lateral, TofdReach::BeforeLateralWave, none},
        {"long before it", 0.0, lateral, TofdReach::BeforeLateralWave, none},
        // A lateral wave measured 1.5 µs late (wedges) moves every time onto
        // the theoretical one before the depth is taken.
        {"measured late, half way", 2.0 * std::sqrt(400.0 + 25.0) / v + 1.5, lateral + 1.5, TofdReach::InPart, 5.0},
        {"measured late, back wall", backWall + 1.5, lateral + 1.5, TofdReach::InPart, 10.0},
        {"measured late, before it", lateral + 1.0, lateral + 1.5, TofdReach::BeforeLateralWave, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TofdParameters p;
        p.lateralWaveTime = c.measuredLateralWave;
        p.theoreticalLateralWaveTime = lateral;
        p.halfProbeSpacing = S / 2;
        p.velocity = v;
        const TofdDepth d = tofdDepthFromTime(c.time, p, T);
        EXPECT_EQ(int(d.reach), int(c.reach));
        if (std::isnan(c.depth))
            EXPECT_TRUE(std::isnan(d.depth));
        else
            EXPECT_NEAR(d.depth, c.depth, 1e-9);
        // The axis segment agrees, at 0 where no depth exists.
        p.timeScale = 10.0;
        const InterpolantTOFD segment(Domain{}, p, false);
        EXPECT_NEAR(segment.value(c.time / 10.0), std::isnan(c.depth) ? 0.0 : c.depth, 1e-9);
    }
    // Without a thickness nothing lies below the back wall.
    TofdParameters p;
    p.lateralWaveTime = p.theoreticalLateralWaveTime = lateral;
    p.halfProbeSpacing = S / 2;
    p.velocity = v;
    EXPECT_EQ(int(tofdDepthFromTime(20.0, p, 0.0).reach), int(TofdReach::InPart));
}

TEST(Interpolation, TofdFollowsUnitPreference)
{
    const InterpolantTOFD metric(Domain{}, tofd(), false);
    const InterpolantTOFD following(Domain{}, tofd(), true);
    setImperialUnitsReader(&imperialReader);
    gImperial = true;
    const double x = metric.inverse(25.4);
    EXPECT_NEAR(following.value(x), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(following.inverse(1.0), metric.inverse(25.4));
    EXPECT_NEAR(following.derivative(x), metric.derivative(x) / 25.4, 1e-12);
    gImperial = false;
    EXPECT_NEAR(following.value(x), 25.4, 1e-9);
    setImperialUnitsReader(nullptr);
}

TEST(Interpolation, TofdWithoutReaderIsRefused)
{
    setTofdScanReader(nullptr);
    EXPECT_THROW(InterpolantTOFD(Domain{}, QStringLiteral("a.utcfg"), QStringLiteral("TOFD000"), false),
        zel::Exception);
}

TEST(Interpolation, Equality)
{
    const PiecewiseInterpolant a = linear(0, 10, 1, 30);
    PiecewiseInterpolant b = linear(0, 10 + 1e-13, 1, 30);
    EXPECT_TRUE(a == b); // points within 1e-12
    EXPECT_FALSE(a == linear(0, 10.1, 1, 30));
    b.setTickStepLimit(1e-15);
    EXPECT_TRUE(a != b); // the tick step limit compares exactly
    PiecewiseInterpolant c = a;
    c.setSymmetric(true);
    EXPECT_FALSE(a == c);
    EXPECT_FALSE(a.isSymmetric()); // copies do not share attributes

    const InterpolantTOFD t1(Domain{}, tofd(), false);
    TofdParameters other = tofd();
    other.velocity *= 1.0 + 1e-13;
    EXPECT_TRUE(t1 == InterpolantTOFD(Domain{}, other, false));
    EXPECT_FALSE(t1 == InterpolantTOFD(Domain{}, other, true));
    EXPECT_FALSE(Interpolant(t1) == Interpolant(InterpolantLinear(Domain{}, Point{}, Point{1, 1})));
}

TEST(Interpolation, RangeHelpers)
{
    EXPECT_TRUE(inRange(1e-13, 0.0, 1.0));
    EXPECT_TRUE(inRange(-1e-13, 0.0, 1.0));
    EXPECT_FALSE(inRange(-1e-9, 0.0, 1.0));
    EXPECT_FALSE(inRange(std::nan(""), 0.0, 1.0));
    EXPECT_TRUE(isUnitSubRange(0.2, 0.8));
    EXPECT_FALSE(isUnitSubRange(0.8, 0.2));
    EXPECT_FALSE(isUnitSubRange(0.2, 1.1));
    const Domain unit{0, 1};
    const Domain shifted{1e-13, 1};
    EXPECT_TRUE(unit == shifted);
}
