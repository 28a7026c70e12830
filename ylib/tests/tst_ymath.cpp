/*
 * Checks the geometry, rounding and root-finding functions against small cases worked out by hand.
 * Several functions return results through their arguments, so the tests set inputs before each
 * such call and read them back afterwards. Exact comparison is used where the values are
 * representable as doubles, and a tolerance where roots or divisions may round. Degenerate input,
 * such as empty polygons, vertical lines and NaN, is tested beside the ordinary cases.
 */
#include "ylib/ymath.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace {

using namespace zel::math;

const double nan = std::numeric_limits<double>::quiet_NaN();

void expectBox(const Box2d& box, double x, double y, double w, double h)
{
    EXPECT_EQ(box.x, x);
    EXPECT_EQ(box.y, y);
    EXPECT_EQ(box.width, w);
    EXPECT_EQ(box.height, h);
}

TEST(Box2d, ExtendAndBoundingBox)
{
    Box2d box;
    EXPECT_FALSE(box.isValid());
    // The first point replaces the invalid state instead of being joined to the origin: the box
    // starts at (3, 4) with no size, and that counts as valid.
    box.extend(3, 4);
    expectBox(box, 3, 4, 0, 0);
    EXPECT_TRUE(box.isValid());
    box.extend(5, 3);
    expectBox(box, 3, 3, 2, 1);
    box.extend(1, 10);
    // The box now spans x from 1 to 5 and y from 3 to 10, hence width 4 and height 7.
    expectBox(box, 1, 3, 4, 7);
    EXPECT_FALSE(Box2d(0, 0, nan, 1).isValid());

    const Box2d empty = boundingBox(QPolygonF());
    // The negative size marks a box without points; a single point gives size 0 instead.
    expectBox(empty, 0, 0, -1, -1);
    EXPECT_FALSE(empty.isValid());
    expectBox(boundingBox(QPolygonF({ QPointF(2, 5) })), 2, 5, 0, 0);
    expectBox(boundingBox(QPolygonF({ QPointF(2, 5), QPointF(-1, 7), QPointF(4, -2) })), -1, -2, 5, 9);
}

TEST(Polygon, AreaAndHull)
{
    const QPolygonF closed({ { 1, 1 }, { 2, 1 }, { 2, 2 }, { 1, 2 }, { 1, 1 } });
    EXPECT_DOUBLE_EQ(polygonArea(closed), 1.0);
    // The sum runs over the listed edges only and adds no closing one. The missing edge from (1,
    // 2) to (1, 1) would contribute 1 * 1 - 1 * 2 = -1, so the doubled area is 3 instead of 2.
    // Callers have to repeat the first point.
    EXPECT_DOUBLE_EQ(polygonArea(QPolygonF({ { 1, 1 }, { 2, 1 }, { 2, 2 }, { 1, 2 } })), 1.5);
    EXPECT_EQ(polygonArea(QPolygonF({ { 1, 1 } })), 0.0);

    QPolygonF hull;
    convexHull({ { 2, 2 }, { 0, 0 }, { 1, 1 }, { 0, 2 }, { 2, 0 }, { 1, 0 } }, hull);
    // The hull starts at the smallest point by x, then y, and repeats it at the end, as
    // polygonArea() needs.
    EXPECT_EQ(hull, QPolygonF({ { 0, 0 }, { 2, 0 }, { 2, 2 }, { 0, 2 }, { 0, 0 } })); // (1, 0) is collinear
    EXPECT_DOUBLE_EQ(polygonArea(hull), 4.0);

    // The same output polygon is reused, so points of the previous hull must not remain in it.
    convexHull({}, hull);
    EXPECT_TRUE(hull.isEmpty());
    convexHull({ { 3, 4 } }, hull);
    EXPECT_EQ(hull, QPolygonF({ { 3, 4 } }));
    convexHull({ { 5, 1 }, { 1, 2 } }, hull);
    // Two points give a line there and back, whereas a single point is not repeated.
    EXPECT_EQ(hull, QPolygonF({ { 1, 2 }, { 5, 1 }, { 1, 2 } }));

    EXPECT_TRUE(pointLess({ 1, 5 }, { 2, 0 }));
    EXPECT_TRUE(pointLess({ 1, 0 }, { 1, 5 }));
    // Equal points must not compare as less, or the order would be unusable for sorting.
    EXPECT_FALSE(pointLess({ 1, 5 }, { 1, 5 }));
    EXPECT_GT(cross({ 0, 0 }, { 1, 0 }, { 1, 1 }), 0);
}

TEST(Lines, ProjectDistanceAndSide)
{
    double x = 5, y = 7;
    // The point is replaced in place. This line is vertical and so has no finite slope.
    projectOntoLine(x, y, 2, 0, 2, 9);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 7);
    x = 0;
    y = 2;
    projectOntoLine(x, y, 0, 0, 1, 1);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 1);

    EXPECT_DOUBLE_EQ(distanceToLine(0, 1, 0, 0, 1, 1), 1 / std::sqrt(2.0));
    EXPECT_EQ(distanceToLine(5, 1, 2, 0, 2, 1), 3);

    // A point exactly on the line is not clockwise.
    EXPECT_FALSE(isClockwise(2, 2, 0, 0, 1, 1));
    EXPECT_TRUE(isClockwise(1, 0, 0, 0, 1, 1));
    EXPECT_FALSE(isClockwise(0, 1, 0, 0, 1, 1));
    EXPECT_FALSE(isClockwise(nan, 1, 0, 0, 1, 1));
}

TEST(Lines, Intersect)
{
    QPointF out;
    EXPECT_FALSE(intersectLines(QLineF(0, 0, 1, 1), QLineF(0, 1, 1, 2), out));
    EXPECT_FALSE(intersectLines(QLineF(1, 0, 1, 1), QLineF(2, 0, 2, 5), out));
    ASSERT_TRUE(intersectLines(QLineF(0, 0, 1, 0), QLineF(3, -1, 3, 1), out));
    // The first line's points end at x = 1, yet the crossing at x = 3 is found: both are treated
    // as endless lines, not as segments.
    EXPECT_EQ(out, QPointF(3, 0));
    ASSERT_TRUE(intersectLines(QLineF(3, -1, 3, 1), QLineF(0, 0, 1, 0), out));
    EXPECT_EQ(out, QPointF(3, 0));
    ASSERT_TRUE(intersectLines(QLineF(0, 0, 1, 1), QLineF(0, 2, 2, 0), out));
    EXPECT_EQ(out, QPointF(1, 1));
}

TEST(Lines, ClipSegment)
{
    struct Case
    {
        double x1, y1, x2, y2;
        bool result;
        // The ends expected after the call; on a miss they equal the input.
        double ex1, ey1, ex2, ey2;
    };
    // Rectangle: top 0, bottom 10, left 0, right 20.
    const Case cases[] = {
        { 2, 3, 8, 9, true, 2, 3, 8, 9 }, // inside: unchanged
        { -5, 5, 25, 5, true, 0, 5, 20, 5 }, // left to right
        { 25, 5, -5, 5, true, 20, 5, 0, 5 }, // right to left: nearer the start first
        { 5, 5, 30, 5, true, 5, 5, 20, 5 }, // from inside out
        { -5, -5, -1, 20, false, -5, -5, -1, 20 }, // misses: unchanged
        { -1, 1, 1, -1, true, 0, 0, 0, 0 }, // touches a corner only
        { 5, -5, 5, 15, true, 5, 0, 5, 10 }, // vertical through
        { -10, 20, 30, -20, true, 0, 10, 10, 0 }, // diagonal through a corner and the top edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        // clipSegment() overwrites the ends it is given, so it works on copies of the constant
        // case.
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        EXPECT_EQ(clipSegment(x1, y1, x2, y2, 0, 10, 0, 20), c.result);
        EXPECT_DOUBLE_EQ(x1, c.ex1);
        EXPECT_DOUBLE_EQ(y1, c.ey1);
        EXPECT_DOUBLE_EQ(x2, c.ex2);
        EXPECT_DOUBLE_EQ(y2, c.ey2);
    }
}

TEST(Rounding, ToMultiple)
{
    EXPECT_EQ(roundToMultiple(2.5, 1), 3);
    // Halves round away from zero, so the result is symmetric about zero.
    EXPECT_EQ(roundToMultiple(-2.5, 1), -3);
    // A multiple of 0 returns the value unchanged instead of dividing by it.
    EXPECT_EQ(roundToMultiple(7, 0), 7);
    EXPECT_EQ(roundToMultiple(7, 5), 5);
    EXPECT_EQ(roundToMultiple(8, 5), 10);
    EXPECT_TRUE(isNear(1, 1.05, 0.1));
    EXPECT_FALSE(isNear(1, 1.1, 0.1 - 1e-17)); // strict
    EXPECT_TRUE(isNearZero(-0.01, 0.1));
    EXPECT_FALSE(isNearZero(0.1, 0.1));
}

// Each row holds the real and then the imaginary part. The order of the roots counts, and the
// array must have at least as many rows as are expected.
void expectRoots(const double (*roots)[2], std::initializer_list<std::pair<double, double>> expected)
{
    int i = 0;
    for (const auto& e : expected) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(roots[i][0], e.first, 1e-9);
        EXPECT_NEAR(roots[i][1], e.second, 1e-9);
        ++i;
    }
}

TEST(Roots, QuadraticCubicQuartic)
{
    double two[2][2];
    EXPECT_EQ(solveQuadratic(1, -3, 2, two), 0);
    expectRoots(two, { { 2, 0 }, { 1, 0 } });
    solveQuadratic(1, 0, 4, two);
    // Of a conjugate pair, the root with the positive imaginary part comes first.
    expectRoots(two, { { 0, 2 }, { 0, -2 } });

    EXPECT_NEAR(solveCubicResolvent(0, -3, 4), -2.195823345445647, 1e-12);
    // The arguments are the coefficients after a leading 1, here x^3 - 6x^2 + 11x - 6 with roots
    // 1, 2 and 3; the largest is returned.
    EXPECT_NEAR(solveCubicResolvent(-6, 11, -6), 3, 1e-9); // three real roots: the trigonometric form

    double four[4][2];
    EXPECT_EQ(solveQuartic(0, 0, 0, -1, four), 0);
    expectRoots(four, { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } });
    // This is (x - 1)(x - 2)(x - 3)(x - 4) multiplied out, again without the leading 1.
    solveQuartic(-10, 35, -50, 24, four);
    expectRoots(four, { { 4, 0 }, { 3, 0 }, { 2, 0 }, { 1, 0 } });

    // The array still holds the roots 4 to 1, so a solver that left a row unwritten on NaN would
    // be noticed.
    solveQuartic(nan, 0, 0, 1, four);
    for (const auto& root : four)
        EXPECT_TRUE(std::isnan(root[0]));
}

} // namespace
