#include "raycastfixture.h"

#include "raycast/cylinder.h"

#include <cmath>

using namespace zel::i3d;
using namespace raycasttest;

TEST(RayCaster, PlateBounceToTheEndOfItsLength)
{
    const ReboundRay ray = plateBounce();
    ASSERT_EQ(ray.size(), 5);
    const QVector3D points[] = {{0, 0, 0}, {10, -10, 0}, {20, 0, 0}, {30, -10, 0}, {35.355f, -4.645f, 0}};
    const double paths[] = {0, 14.142, 28.284, 42.426, 50};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        expectPoint(ray.at(i).point, points[i]);
        EXPECT_NEAR(ray.at(i).path, paths[i], 1e-3);
        EXPECT_NEAR(ray.at(i).segment, i == 0 ? 0.0 : paths[i] - paths[i - 1], 1e-3);
    }
}

TEST(RayCaster, PointCountBoundsTheWalk)
{
    struct Case { int count; int produced; QVector3D last; };
    const Case cases[] = {
        {3, 3, {20, 0, 0}}, // stopped after a bounce: the last point is a wall point
        {2, 2, {10, -10, 0}},
        {1, 2, {10, -10, 0}}, // fewer than two act as two
        {0, 2, {10, -10, 0}},
        {-5, 2, {10, -10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Y3DRayCaster caster(plateWalls(), 10);
        caster.setRay(QVector3D(0, 0, 0), QVector3D(10, -10, 0), 50);
        int count = c.count;
        ReboundRay ray;
        caster.cast(count, ray);
        EXPECT_EQ(count, c.produced);
        ASSERT_EQ(ray.size(), c.produced);
        expectPoint(ray.at(ray.size() - 1).point, c.last);
    }
}

TEST(RayCaster, LengthEndingBeforeAnyWallGivesTheClippedAimPoint)
{
    Y3DRayCaster caster(plateWalls(), 10);
    caster.setRay(QVector3D(0, 0, 0), QVector3D(100, -100, 0), 7.0710678f);
    int count = 10;
    ReboundRay ray;
    caster.cast(count, ray);
    ASSERT_EQ(count, 2);
    expectPoint(ray.at(1).point, QVector3D(5, -5, 0));
    EXPECT_NEAR(ray.at(1).path, 7.0710678, 1e-4);

    Y3DRayCaster empty;
    empty.setRay(QVector3D(1, 0, 0), QVector3D(1, -3, 0), 10);
    count = 10;
    empty.cast(count, ray);
    ASSERT_EQ(count, 2);
    expectPoint(ray.at(1).point, QVector3D(1, -3, 0));
}

TEST(RayCaster, CylinderHitBeyondTheAimPointCounts)
{
    // Aimed 1 mm ahead, the wall 10 mm ahead still reflects the ray, which
    // ends after its 15 mm on the way back.
    Y3DRayCaster caster({new Cylinder(true, QVector3D(0, 0, 0), QVector3D(0, 0, 1000), 10)}, 10);
    caster.setRay(QVector3D(0, 0, 0), QVector3D(1, 0, 0), 15);
    int count = 10;
    ReboundRay ray;
    caster.cast(count, ray);
    ASSERT_EQ(count, 3);
    expectPoint(ray.at(1).point, QVector3D(10, 0, 0));
    expectPoint(ray.at(2).point, QVector3D(5, 0, 0));
    EXPECT_NEAR(ray.at(2).path, 15, 1e-4);

    // The same wall beyond the length ends the ray at the clipped aim point.
    caster.setRay(QVector3D(0, 0, 0), QVector3D(1, 0, 0), 0.5f);
    caster.setRay(QVector3D(0, 0, 0), QVector3D(100, 0, 0), 5);
    count = 10;
    caster.cast(count, ray);
    ASSERT_EQ(count, 2);
    expectPoint(ray.at(1).point, QVector3D(5, 0, 0));
}

TEST(RayCaster, EqualDistancesReflectOnTheEarlierWall)
{
    // Both walls meet the ray at the corner (10, -10).
    auto cornerWalls = [](bool backFirst) {
        Surface* back = new Plane(QVector3D(0, -10, 0), QVector3D(0, 1, 0));
        Surface* side = new Plane(QVector3D(10, 0, 0), QVector3D(-1, 0, 0));
        return backFirst ? QVector<Surface*>{back, side} : QVector<Surface*>{side, back};
    };
    for (const bool backFirst : {true, false}) {
        SCOPED_TRACE(backFirst);
        Y3DRayCaster caster(cornerWalls(backFirst), 10);
        caster.setRay(QVector3D(0, 0, 0), QVector3D(10, -10, 0), 20);
        int count = 3;
        ReboundRay ray;
        caster.cast(count, ray);
        ASSERT_EQ(count, 3);
        const QVector3D leg = ray.at(2).point - ray.at(1).point;
        // Off the back wall the ray rises on; off the side wall it comes back.
        if (backFirst) {
            EXPECT_GT(leg.x(), 0.0f);
            EXPECT_GT(leg.y(), 0.0f);
        } else {
            EXPECT_LT(leg.x(), 0.0f);
            EXPECT_LT(leg.y(), 0.0f);
        }
    }
}

TEST(RayCaster, CastFromAnotherStartDropsTheMovedPath)
{
    // From the ray's own start: the cast itself.
    Y3DRayCaster caster(plateWalls(), 10);
    caster.setRay(QVector3D(0, 0, 0), QVector3D(10, -10, 0), 50);
    int count = 10;
    ReboundRay ray;
    caster.castFrom(QVector3D(0, 0, 0), count, ray);
    EXPECT_EQ(count, 5);
    const ReboundRay plain = plateBounce();
    ASSERT_EQ(ray.size(), plain.size());
    for (int i = 0; i < ray.size(); ++i) {
        expectPoint(ray.at(i).point, plain.at(i).point);
        EXPECT_NEAR(ray.at(i).path, plain.at(i).path, 1e-3);
    }

    // From 7.07 mm behind the start, on the line: the result starts at the
    // old start with path 0.
    Y3DRayCaster backOnly({new Plane(QVector3D(0, -10, 0), QVector3D(0, 1, 0))}, 10);
    backOnly.setRay(QVector3D(0, 0, 0), QVector3D(10, -10, 0), 20);
    count = 10;
    backOnly.castFrom(QVector3D(-5, 5, 0), count, ray);
    ASSERT_EQ(count, 3);
    ASSERT_EQ(ray.size(), 3);
    expectPoint(ray.at(0).point, QVector3D(0, 0, 0));
    EXPECT_EQ(ray.at(0).path, 0.0);
    expectPoint(ray.at(1).point, QVector3D(10, -10, 0));
    EXPECT_NEAR(ray.at(1).path, 14.142, 1e-3);
    EXPECT_NEAR(ray.at(2).path, 20, 1e-3);
    EXPECT_EQ(backOnly.ray().from, QVector3D(-5, 5, 0));
    EXPECT_NEAR(backOnly.ray().length, 27.071, 1e-3);
}

TEST(RayCaster, CopiesCloneTheWallsAndSelfAssignmentKeepsThem)
{
    Y3DRayCaster caster(plateWalls(), 12.5);
    caster.setMode(3);
    caster.setRay(QVector3D(0, 0, 0), QVector3D(10, -10, 0), 50);

    Y3DRayCaster copy(caster);
    ASSERT_EQ(copy.surfaces().size(), 2);
    EXPECT_NE(copy.surfaces().first(), caster.surfaces().first());
    EXPECT_EQ(copy.thickness(), 12.5);
    EXPECT_EQ(copy.mode(), 3);
    EXPECT_EQ(copy.ray().length, 0.0f); // a copy starts with the default ray

    Y3DRayCaster assigned;
    assigned.setRay(QVector3D(1, 1, 1), QVector3D(2, 2, 2), 9);
    assigned = caster;
    EXPECT_EQ(assigned.ray().length, 9.0f); // its own ray stays
    EXPECT_EQ(assigned.mode(), 3);
    EXPECT_EQ(assigned.thickness(), 12.5);

    Y3DRayCaster& self = caster;
    caster = self;
    ASSERT_EQ(caster.surfaces().size(), 2);
    int count = 10;
    ReboundRay ray;
    caster.cast(count, ray);
    EXPECT_EQ(count, 5);

    // Handing the own walls back keeps them alive.
    caster.setSurfaces(caster.surfaces(), 10);
    count = 10;
    caster.cast(count, ray);
    EXPECT_EQ(count, 5);
}
