/*
 * Checks where a ray from the wedge into the part crosses their interface. The tests use two
 * routes: interfacePoint() searches for the crossing between a known source and target, and
 * exitPoint() works from a source and the wanted direction in the part. Fixture builds a
 * calculator for a chosen surface, velocity pair and curvature. Planar crossings are held against
 * Snell's law and curved ones against travel time, so the results are judged by physics rather
 * than by stored coordinates. Sources lie on the wedge side and targets on the part side of the
 * surface.
 */
#include "flc/interfacepositioncalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace zel::flc;

namespace {

// One calculator over a one-element probe whose wedge has the given surface.
struct Fixture
{
    // Surfaces 1 and 2 are used below as concave, 3 and 4 as convex; the even ones curve along x
    // about an axis parallel to y, the odd ones along y.
    Fixture(int surface, double vW, double vP, double radius = 0, Point3d centre = Point3d())
    {
        in.probe.nbElements = in.probe.nbElementsDim1 = in.probe.nbElementsDim2 = 1;
        in.wedge.hasWedge = true;
        in.wedge.contactSurface = surface;
        in.wedge.velocity = vW;
        in.wedge.radius = radius;
        in.wedge.length = 40;
        in.wedge.width = 20;
        scan.velocity = vP;
        geometry = std::make_unique<ProbeGeometry>(in, nullptr, out);
        // ProbeGeometry fills in a curvature centre of its own, so the test's centre has to be
        // written after the geometry is built.
        out.curvatureCenter = centre;
        probes = { geometry.get(), geometry.get() };
        calculator = std::make_unique<InterfacePositionCalculator>(scan, probes);
    }

    Result cross(const Point3d& s, Point3d& e, const Point3d& t) const
    {
        return calculator->interfacePoint(s, e, t, 1);
    }

    // Wedge path at the wedge velocity plus part path at the part velocity. A true crossing makes
    // this sum stationary, which is what the curved test relies on.
    double time(const Point3d& s, const Point3d& e, const Point3d& t) const
    {
        return distance(s, e) / in.wedge.velocity + distance(t, e) / scan.velocity;
    }

    ProbeWedgeInput in;
    ScanInput scan;
    ProbeWedge3D out;
    std::unique_ptr<ProbeGeometry> geometry;
    ProbePair probes {};
    std::unique_ptr<InterfacePositionCalculator> calculator;
};

// vP sin(incidence) - vW sin(refraction) at a planar crossing.
double snellResidual(const Point3d& s, const Point3d& e, const Point3d& t, double vW, double vP)
{
    const double sinI = (e.x() - s.x()) / distance(s, e);
    const double sinR = (t.x() - e.x()) / distance(t, e);
    return vP * sinI - vW * sinR;
}

} // namespace

TEST(FlcInterfacePoint, PlanarShortcutsForTinyOffsets)
{
    const Fixture f(0, 2.33, 3.23);
    Point3d e;
    // An offset of 0.003 is answered with the exact midpoint, although Snell's law would put the
    // crossing near 0.0008. At 5e-9 the crossing lies straight below the source.
    ASSERT_TRUE(f.cross(Point3d(0, 0, -10), e, Point3d(0.003, 0, 20)).ok());
    EXPECT_EQ(e, Point3d(0.0015, 0, 0));
    ASSERT_TRUE(f.cross(Point3d(0, 0, -10), e, Point3d(5e-9, 0, 20)).ok());
    EXPECT_EQ(e, Point3d(0, 0, 0));
}

TEST(FlcInterfacePoint, PlanarObeysSnellAcrossGeometries)
{
    // Lateral offset d and the depths of source and target. The offset of 0.005 has to come from
    // the real solution: the midpoint would leave a residual of about 2e-4, far above the 1e-9
    // allowed.
    struct Case
    {
        double vW, vP, sz, d, tz;
    };
    // Near-vertical paths used to be ill-conditioned (tens of ns off, or no
    // solution); equal velocities had no solution at all.
    const Case cases[] = {
        { 1.5, 3.0, -10, 30, 20 },
        { 2.33, 3.23, -20, 0.005, 30 },
        { 2.33, 3.23, -20, 0.01, 30 },
        { 2.33, 3.23, -20, 0.3, 30 },
        { 2.33, 3.23, -20, 150, 30 },
        { 2.33, 5.92, -5, 60, 2 },
        { 2.33, 2.33, -20, 12, 30 },
        { 3.23, 2.33, -20, 8, 30 },
        { 2.33, 3.23, -20, -25, 30 },
        { 2.33, 3.23, -0.001, 40, 30 },
        { 2.33, 3.23, -30, 40, 0.001 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vW << " " << c.vP << " " << c.sz << " " << c.d << " " << c.tz);
        const Fixture f(0, c.vW, c.vP);
        // Source and target differ in y by 6 on purpose, to pin down which of the two the crossing
        // takes.
        const Point3d s(5, 1, c.sz), t(5 + c.d, 7, c.tz);
        Point3d e;
        ASSERT_TRUE(f.cross(s, e, t).ok());
        EXPECT_EQ(e.z(), 0);
        EXPECT_EQ(e.y(), s.y()); // the source's y, also when the target's differs
        // The crossing must lie between source and target in x. The factor flips the sign for the
        // case whose target lies at smaller x.
        EXPECT_GE((e.x() - s.x()) * (c.d < 0 ? -1 : 1), 0);
        EXPECT_LE(std::abs(e.x() - s.x()), std::abs(c.d));
        // The target is moved to the source's y first, because the planar solution obeys Snell's
        // law within that plane and ignores the difference in y.
        EXPECT_NEAR(snellResidual(s, e, Point3d(t.x(), s.y(), t.z()), c.vW, c.vP), 0, 1e-9);
    }
    // Equal velocities: the straight line.
    const Fixture f(0, 3, 3);
    Point3d e;
    ASSERT_TRUE(f.cross(Point3d(0, 0, -10), e, Point3d(30, 0, 20)).ok());
    // The surface is 10 down on a drop of 30, so a third of the offset of 30.
    EXPECT_NEAR(e.x(), 10, 1e-12);
}

TEST(FlcInterfacePoint, Failures)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Point3d e(7, 7, 7);
    // Surface 7 is not a known shape, so the call is refused with code 1.
    const Fixture other(7, 2.33, 3.23);
    EXPECT_EQ(other.cross(Point3d(0, 0, -10), e, Point3d(30, 0, 20)).code, 1);
    const Fixture f(0, 2.33, 3.23);
    EXPECT_EQ(f.cross(Point3d(0, 0, nan), e, Point3d(30, 0, 20)).code, 1);
    EXPECT_EQ(f.cross(Point3d(0, 0, -10), e, Point3d(30, 0, -5)).code, 1); // target not in the part
    // The failed calls leave the caller's point as it was.
    EXPECT_EQ(e, Point3d(7, 7, 7));
    // A wedge velocity of zero is refused as well.
    const Fixture still(0, 0, 3.23);
    EXPECT_EQ(still.cross(Point3d(0, 0, -10), e, Point3d(30, 0, 20)).code, 1);
}

TEST(FlcInterfacePoint, CurvedSurfacesFindTheLeastTime)
{
    struct Case
    {
        int surface;
        double radius;
        Point3d s, t;
    };
    // Convex circumferential centres lie above, concave ones below; large
    // radii used to end the search before its first pass.
    const Case cases[] = {
        { 4, 100, Point3d(10, 5, -15), Point3d(45, 5, 30) },
        { 4, 3000, Point3d(10, 5, -15), Point3d(45, 5, 30) },
        { 2, 150, Point3d(10, 5, -15), Point3d(45, 5, 30) },
        { 2, 3000, Point3d(30, 5, -15), Point3d(5, 5, 30) },
        { 4, 200, Point3d(10, 2, -15), Point3d(45, 9, 30) },
        { 3, 80, Point3d(3, 10, -15), Point3d(40, 14, 30) },
        { 1, 2500, Point3d(3, 10, -15), Point3d(40, -4, 30) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.surface << " R " << c.radius);
        const bool circumferential = c.surface == 2 || c.surface == 4;
        const bool convex = c.surface >= 3;
        // Puts the circle through z = 0 at 20 to either side of its centre, so the radius must be
        // at least 20. For radius 100 the centre is 97.98 away from z = 0, and a convex surface
        // bulges to z = 2.02 at its lowest point.
        const double lift = std::sqrt(c.radius * c.radius - 400);
        const Point3d centre
            = circumferential ? Point3d(20, 0, convex ? -lift : lift) : Point3d(0, 10, convex ? -lift : lift);
        const Fixture f(c.surface, 2.33, 3.23, c.radius, centre);
        Point3d e;
        ASSERT_TRUE(f.cross(c.s, e, c.t).ok());
        // On the surface...
        const double r = circumferential ? std::hypot(e.x() - centre.x(), e.z() - centre.z())
                                         : std::hypot(e.y() - centre.y(), e.z() - centre.z());
        EXPECT_NEAR(r, c.radius, 1e-9);
        // ...at the least time: no neighbour on the surface is faster.
        const double best = f.time(c.s, e, c.t);
        const double theta = circumferential ? std::atan2(e.z() - centre.z(), e.x() - centre.x())
                                             : std::atan2(e.z() - centre.z(), e.y() - centre.y());
        // Dividing by the radius makes the step along the arc 1e-4 whatever the curvature; the
        // second step runs along the cylinder axis. The neighbours are close, so this proves a
        // local minimum, and -1e-12 leaves room for rounding.
        for (double da : { -1e-4, 1e-4 })
            for (double dw : { -1e-3, 0.0, 1e-3 }) {
                const double a = theta + da / c.radius;
                const Point3d n = circumferential ? Point3d(centre.x() + c.radius * std::cos(a), e.y() + dw,
                                      centre.z() + c.radius * std::sin(a))
                                                  : Point3d(e.x() + dw, centre.y() + c.radius * std::cos(a),
                                                      centre.z() + c.radius * std::sin(a));
                EXPECT_GE(f.time(c.s, n, c.t) - best, -1e-12);
            }
    }
}

TEST(FlcInterfacePoint, CircumferentialAcrossTheAngleCut)
{
    // Source and target on either side of +-pi about the centre: the short
    // arc from 3.1 to 3.18, not the way round through 0.
    const Point3d centre(0, 0, 0);
    const Fixture f(4, 2.33, 3.23, 50, centre);
    // The source lies inside the circle at radius 40 and the target outside it at 60.
    const Point3d s(40 * std::cos(3.1), 0, 40 * std::sin(3.1));
    const Point3d t(60 * std::cos(-3.1), 0, 60 * std::sin(-3.1));
    Point3d e;
    ASSERT_TRUE(f.cross(s, e, t).ok());
    // On the short arc the angle stays within 0.042 of pi, so x is below -49.9 and z within about
    // 2.1. Averaging the raw angles 3.1 and -3.1 would give 0 and put the crossing at x = +50.
    EXPECT_LT(e.x(), -49);
    EXPECT_LT(std::abs(e.z()), 3);
}

TEST(FlcExitPoint, PlanarAxialCircumferential)
{
    // Starts at a value no planar call should leave behind, so the check for 0 proves that the
    // tilt is written.
    double tilt = 9;
    const Point3d down(std::sin(0.6), 0, std::cos(0.6));
    Point3d e = InterfacePositionCalculator::exitPoint(Point3d(0, 0, -20), 0, 3, 3, down, tilt, Point3d(), 0);
    // Equal velocities keep the direction, so the beam moves 20 tan(0.6), about 13.68, on its way
    // down.
    EXPECT_NEAR(e.x(), 20 * std::tan(0.6), 1e-12);
    EXPECT_EQ(e.z(), 0);
    EXPECT_EQ(tilt, 0);
    e = InterfacePositionCalculator::exitPoint(
        Point3d(0, 0, -20), 0, 3, 3, Point3d(0, 1, 0.5), tilt, Point3d(), 0);
    EXPECT_NEAR(e.x(), 0, 1e-12);
    EXPECT_GT(e.y(), 0);

    const Point3d planar
        = InterfacePositionCalculator::exitPoint(Point3d(2, 3, -20), 0, 2.33, 3.23, down, tilt, Point3d(), 0);
    // The circle's lowest point is at -50 + 50 = 0, and the result equals the planar one even
    // though the source is at y = 3: an axial surface is treated as the plane through that point.
    // With the centre at -40 the plane moves to z = 10.
    Point3d axial = InterfacePositionCalculator::exitPoint(
        Point3d(2, 3, -20), 3, 2.33, 3.23, down, tilt, Point3d(0, 0, -50), 50);
    EXPECT_NEAR(distance(axial, planar), 0, 1e-12);
    axial = InterfacePositionCalculator::exitPoint(
        Point3d(2, 3, -20), 3, 2.33, 3.23, down, tilt, Point3d(0, 0, -40), 50);
    EXPECT_NEAR(axial.z(), 10, 1e-12);

    // Circumferential convex: the exit point lies on the circle and the
    // direction turned by the tilt leaves at the wanted angle to the normal.
    const Point3d c(20, 0, -90);
    const Point3d o(15, 4, -10);
    e = InterfacePositionCalculator::exitPoint(o, 4, 2.33, 3.23, down, tilt, c, 100);
    EXPECT_NEAR(std::hypot(e.x() - c.x(), e.z() - c.z()), 100, 1e-9);
    EXPECT_EQ(e.y(), o.y());
    // The outward normal at the exit point; the tilt is its angle from the vertical in the x-z
    // plane, positive towards +x.
    const Point3d normal(e.x() - c.x(), 0, e.z() - c.z());
    EXPECT_NEAR(tilt, std::atan2(normal.x(), normal.z()), 1e-12);
    const Point3d in = minus(e, o);
    // Snell's law against the local normal: the incidence has a sine of 0.5646 * 2.33 / 3.23,
    // about 0.407.
    EXPECT_NEAR(std::sin(angleBetween(in, normal)) / 2.33, std::sin(0.6) / 3.23, 1e-12);

    // No incidence gives this direction.
    e = InterfacePositionCalculator::exitPoint(o, 0, 3.23, 2.33, Point3d(1, 0, 0.1), tilt, c, 100);
    EXPECT_TRUE(std::isnan(e.x()));
}
