/*
 * Checks the point and angle helpers on inputs small enough to work out by hand, and the error
 * each one raises at the edge of its range. Results that pass through sine or cosine are compared
 * with a tolerance, while refusals are turned into codes by codeOf so that they can be compared
 * like values.
 */
#include "flc/error.h"
#include "flc/vectoroperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace zel::flc;

namespace {

// The tolerance is needed because the cosine of the double nearest pi/2 is about 6e-17, not 0.
void expectVector(const Point3d& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x(), x, 1e-12);
    EXPECT_NEAR(p.y(), y, 1e-12);
    EXPECT_NEAR(p.z(), z, 1e-12);
}

// Ok means that f returned normally; an exception of another type is not caught here and fails the
// test.
Error::E codeOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (Error::E e) {
        return e;
    }
    return Error::Ok;
}

} // namespace

TEST(FlcVectorOperations, RotationsAndTheirSigns)
{
    const double halfPi = 1.5707963267948966;
    Point3d p(0, 1, 0);
    EXPECT_EQ(rotateAboutX(p, halfPi), 0);
    expectVector(p, 0, 0, -1);
    p = Point3d(0, 0, 1);
    rotateAboutY(p, halfPi);
    expectVector(p, 1, 0, 0);
    p = Point3d(1, 0, 0);
    rotateAboutZ(p, halfPi);
    expectVector(p, 0, 1, 0);
    p = Point3d(1, 0, 0);
    // The shift comes after the turn: (1, 0, 0) turns to (0, 1, 0) and moves to (10, 1, 0).
    // Shifting first would give (0, 11, 0).
    rotateAboutZ(p, halfPi, 10, 0, 0);
    expectVector(p, 10, 1, 0);

    // The first row gives 1 + 2 + 3 + 4 = 10; the nines would show up if the fourth row were used.
    const Transform m = { { 1, 2, 3, 4 }, { 0, 1, 0, -1 }, { 0, 0, 2, 0.5 }, { 9, 9, 9, 9 } };
    p = Point3d(1, 1, 1);
    transformPoint(p, m);
    expectVector(p, 10, 0, 2.5);
}

TEST(FlcVectorOperations, LinesRaysAndAngles)
{
    EXPECT_DOUBLE_EQ(xAtDepth(Point3d(0, 0, 0), Point3d(1, 0, 2), 4), 2);
    EXPECT_DOUBLE_EQ(depthAtX(Point3d(0, 0, 0), Point3d(1, 0, 2), 3), 6);
    // Parallel lines never reach the plane.
    EXPECT_EQ(codeOf([] { xAtDepth(Point3d(0, 0, 1), Point3d(5, 0, 1), 4); }), Error::NoSolutionFound);
    EXPECT_EQ(codeOf([] { depthAtX(Point3d(2, 0, 1), Point3d(2, 0, 7), 4); }), Error::NoSolutionFound);

    EXPECT_EQ(codeOf([] { xOnRayAtDepth(Point3d(), 10, 1.5707963267948966); }), Error::NoSolutionFound);
    EXPECT_EQ(codeOf([] { xOnRayAtDepth(Point3d(), 10, -1.5707963267948966); }), Error::NoSolutionFound);
    EXPECT_DOUBLE_EQ(xOnRayAtDepth(Point3d(), 10, -0.5), 10 * std::tan(-0.5));

    // Parallel and antiparallel directions whose cosine rounds past 1.
    for (const Point3d& u : { Point3d(0.1, 0.2, 0.3), Point3d(1e-3, 7, -3), Point3d(3, 3, 3) }) {
        // An error of 1e-16 in a cosine near 1 already moves the angle by about 1.5e-8, hence the
        // wide bound.
        EXPECT_LT(angleBetween(u, scaled(u, 3)), 2e-8);
        EXPECT_GT(angleBetween(u, scaled(u, -0.7)), 3.141592653589793 - 2e-8);
    }
    EXPECT_TRUE(std::isnan(angleBetween(Point3d(), Point3d(0, 0, 1))));
    EXPECT_NEAR(angleBetween(Point3d(1, 0, 0), Point3d(0, 0, 2)), 1.5707963267948966, 1e-15);
}

TEST(FlcVectorOperations, TandemAngle)
{
    // (0 * 20 - 20 * 40) / (20 - 40) - 20 = 20, and atan2(20, 20) is pi/4.
    EXPECT_NEAR(tandemAngle(0, 40, 20, 20), 3.141592653589793 / 4, 1e-15);
    EXPECT_EQ(tandemAngle(30, 40, 20, 20), 0);
    // Negative results are clamped to 0.
    EXPECT_EQ(tandemAngle(0, 10, 20, 20), 0);
}

TEST(FlcVectorOperations, CheckedTruncation)
{
    EXPECT_EQ(truncatedInt(2.7), 2);
    EXPECT_EQ(truncatedInt(-2.7), -2);
    EXPECT_EQ(truncatedInt(2147483647.9), 2147483647);
    // The lowest int is written as a difference because 2147483648 alone does not fit an int.
    EXPECT_EQ(truncatedInt(-2147483648.9), -2147483647 - 1);
    for (double bad : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity(), 2147483648.0, -2147483649.0, 1e300 })
        EXPECT_EQ(codeOf([bad] { truncatedInt(bad); }), Error::NoSolutionFound) << bad;
}
