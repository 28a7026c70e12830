/*
 * Pins down what each surface reports for a ray given by two points: the distance to the crossing,
 * with the crossing written to the last argument, or infinity with that argument left untouched.
 * The plane looks only between the two points, while the cylinder and the sphere take them as a
 * start and a direction and also find crossings beyond the second. The flag given first to
 * cylinder and sphere changes which crossing counts. Clones are compared member by member through
 * the Surface pointer that clone() returns.
 */
#include "raycast/cylinder.h"
#include "raycast/plane.h"
#include "raycast/sphere.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace zel::i3d;

namespace {
// Compares each coordinate with a tolerance, since the crossings come out of float arithmetic.
void expectNear(const QVector3D& actual, const QVector3D& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-3);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-3);
    EXPECT_NEAR(actual.z(), expected.z(), 1e-3);
}
} // namespace

TEST(RaycastPlane, HitsOnlyOnTheSegmentBothEndsIncluded)
{
    const Plane back(QVector3D(0, -10, 0), QVector3D(0, 1, 0));
    // A marker value: after the three misses it must still be there.
    QVector3D hit(7, 7, 7);
    // The misses in turn: the segment stops at y = -5 before the plane at y = -10, runs parallel
    // to it, and starts behind it heading away.
    EXPECT_TRUE(std::isinf(back.intersect(QVector3D(0, 0, 0), QVector3D(0, -5, 0), hit)));
    EXPECT_TRUE(std::isinf(back.intersect(QVector3D(0, 0, 0), QVector3D(5, 0, 0), hit)));
    EXPECT_TRUE(std::isinf(back.intersect(QVector3D(0, -20, 0), QVector3D(0, -30, 0), hit)));
    expectNear(hit, QVector3D(7, 7, 7));
    // The segment ends exactly on the plane, which still counts as a hit, at sqrt(10 * 10 + 10 *
    // 10).
    EXPECT_FLOAT_EQ(back.intersect(QVector3D(0, 0, 0), QVector3D(10, -10, 0), hit), std::sqrt(200.0f));
    expectNear(hit, QVector3D(10, -10, 0));
    expectNear(back.closestPoint(QVector3D(3, 4, 5)), QVector3D(3, -10, 5));
    // The centre is the plane's own point, whatever point is asked about.
    expectNear(back.center(QVector3D(3, 4, 5)), QVector3D(0, -10, 0));
    expectNear(back.normal(QVector3D(3, 4, 5)), QVector3D(0, 1, 0));
}

TEST(RaycastCylinder, AxialCrossAndObliqueRays)
{
    // Axis along z through the origin, reaching 500 mm to either side.
    const Cylinder wall(true, QVector3D(0, 0, 0), QVector3D(0, 0, 1000), 10);
    struct Case { const char* name; QVector3D from, to, hit; float distance; };
    // The second point sets only the direction: "across" aims at x = 1 yet hits at x = 10. In the
    // last row x and z grow alike from z = 495, so the cap at 500 is reached at x = 5, before the
    // wall at 10.
    const Case cases[] = {
        {"across", {0, 0, 0}, {1, 0, 0}, {10, 0, 0}, 10},
        {"along the axis, to the cap", {0, 0, 0}, {0, 0, 1}, {0, 0, 500}, 500},
        {"against the axis", {0, 0, 100}, {0, 0, 0}, {0, 0, -500}, 600},
        {"oblique", {0, 0, 0}, {1, 0, 1}, {10, 0, 10}, std::sqrt(200.0f)},
        {"oblique through a cap", {0, 0, 495}, {0.1f, 0, 495.1f}, {5, 0, 500}, std::sqrt(50.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVector3D hit;
        EXPECT_NEAR(wall.intersect(c.from, c.to, hit), c.distance, 1e-3);
        expectNear(hit, c.hit);
    }
}

TEST(RaycastCylinder, NearOrFarCrossingAndCrossingsToIgnore)
{
    const Cylinder outerOnly(false, QVector3D(0, 0, 0), QVector3D(0, 0, 1000), 10);
    QVector3D hit;
    // From x = -20 the wall is crossed at -10 and at 10. With the flag false the near crossing
    // counts, 10 away; with true the far one, 30 away.
    EXPECT_NEAR(outerOnly.intersect(QVector3D(-20, 0, 0), QVector3D(-19, 0, 0), hit), 10, 1e-4);
    expectNear(hit, QVector3D(-10, 0, 0));
    const Cylinder inner(true, QVector3D(0, 0, 0), QVector3D(0, 0, 1000), 10);
    EXPECT_NEAR(inner.intersect(QVector3D(-20, 0, 0), QVector3D(-19, 0, 0), hit), 30, 1e-4);
    expectNear(hit, QVector3D(10, 0, 0));

    hit = QVector3D(1, 2, 3);
    // 0.4 mm ahead of the start: the wall the ray leaves from.
    EXPECT_TRUE(std::isinf(outerOnly.intersect(QVector3D(9.6f, 0, 0), QVector3D(20, 0, 0), hit)));
    // A segment of zero length has no direction.
    EXPECT_TRUE(std::isinf(inner.intersect(QVector3D(1, 1, 1), QVector3D(1, 1, 1), hit)));
    // Beside the finite cylinder.
    EXPECT_TRUE(std::isinf(inner.intersect(QVector3D(0, 0, 600), QVector3D(1, 0, 600), hit)));
    // None of the three misses may have written to hit.
    expectNear(hit, QVector3D(1, 2, 3));

    // The centre follows the point along the axis: only its z is kept.
    expectNear(inner.center(QVector3D(3, 4, 5)), QVector3D(0, 0, 5));
    expectNear(inner.normal(QVector3D(0, 10, 5)), QVector3D(0, 1, 0));
    expectNear(inner.closestPoint(QVector3D(0, 3, 5)), QVector3D(0, 10, 5));
    expectNear(inner.axisPoint(QVector3D(3, 4, 5)), QVector3D(0, 0, 5));
}

TEST(RaycastSphere, RootChoiceAndNoHitBehindTheStart)
{
    const Sphere outerFacing(false, QVector3D(0, 0, 0), 10);
    const Sphere innerFacing(true, QVector3D(0, 0, 0), 10);
    QVector3D hit;
    EXPECT_NEAR(outerFacing.intersect(QVector3D(-20, 0, 0), QVector3D(0, 0, 0), hit), 10, 1e-4);
    expectNear(hit, QVector3D(-10, 0, 0));
    // From the centre one crossing lies ahead and one behind; the one ahead is taken.
    EXPECT_NEAR(outerFacing.intersect(QVector3D(0, 0, 0), QVector3D(1, 0, 0), hit), 10, 1e-4);
    expectNear(hit, QVector3D(10, 0, 0));
    EXPECT_NEAR(innerFacing.intersect(QVector3D(-20, 0, 0), QVector3D(0, 0, 0), hit), 30, 1e-4);
    expectNear(hit, QVector3D(10, 0, 0));
    hit = QVector3D(1, 2, 3);
    // The same ray that hits with the flag false reports nothing with it true.
    EXPECT_TRUE(std::isinf(innerFacing.intersect(QVector3D(0, 0, 0), QVector3D(1, 0, 0), hit)));
    EXPECT_TRUE(std::isinf(outerFacing.intersect(QVector3D(-20, 0, 0), QVector3D(-30, 0, 0), hit)));
    // Passes at y = 20, clear of the radius of 10.
    EXPECT_TRUE(std::isinf(outerFacing.intersect(QVector3D(-20, 20, 0), QVector3D(0, 20, 0), hit)));
    expectNear(hit, QVector3D(1, 2, 3));
    expectNear(outerFacing.closestPoint(QVector3D(1, 2, 3)), QVector3D(1, 2, 3));
    expectNear(outerFacing.normal(QVector3D(0, 10, 0)), QVector3D(0, 1, 0));
}

TEST(RaycastSurfaces, ClonesCopyEveryMember)
{
    const Cylinder cylinder(true, QVector3D(1, 2, 3), QVector3D(4, 5, 6), 7);
    std::unique_ptr<Surface> copy(cylinder.clone());
    // The pointer form gives null for a wrong type, which the ASSERT catches before the members
    // are read.
    const auto* clone = dynamic_cast<const Cylinder*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->isInside());
    EXPECT_EQ(clone->axisStart(), QVector3D(1, 2, 3));
    EXPECT_EQ(clone->axisEnd(), QVector3D(4, 5, 6));
    EXPECT_EQ(clone->radius(), 7.0f);

    std::unique_ptr<Surface> plane(Plane(QVector3D(1, 0, 0), QVector3D(0, 0, 1)).clone());
    EXPECT_EQ(static_cast<Plane*>(plane.get())->point(), QVector3D(1, 0, 0));
    EXPECT_EQ(static_cast<Plane*>(plane.get())->normal(), QVector3D(0, 0, 1));
    EXPECT_FALSE(plane->isInside());

    std::unique_ptr<Surface> sphere(Sphere(true, QVector3D(1, 1, 1), 2).clone());
    EXPECT_EQ(static_cast<Sphere*>(sphere.get())->centre(), QVector3D(1, 1, 1));
    EXPECT_EQ(static_cast<Sphere*>(sphere.get())->radius(), 2.0f);
    EXPECT_TRUE(sphere->isInside());
}
