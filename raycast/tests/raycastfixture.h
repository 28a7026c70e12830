#pragma once

#include "raycast/plane.h"
#include "raycast/reboundray.h"
#include "raycast/y3draycaster.h"

#include <QVector>

#include <gtest/gtest.h>

namespace raycasttest {

// A plate 10 mm thick: entry wall y = 0, back wall y = -10.
inline QVector<zel::i3d::Surface*> plateWalls()
{
    return {new zel::i3d::Plane(QVector3D(0, 0, 0), QVector3D(0, -1, 0)),
            new zel::i3d::Plane(QVector3D(0, -10, 0), QVector3D(0, 1, 0))};
}

// The ray of the plate that bounces three times in 50 mm.
inline zel::i3d::ReboundRay plateBounce(int count = 10)
{
    zel::i3d::Y3DRayCaster caster(plateWalls(), 10);
    caster.setRay(QVector3D(0, 0, 0), QVector3D(10, -10, 0), 50);
    zel::i3d::ReboundRay ray;
    caster.cast(count, ray);
    return ray;
}

inline void expectPoint(const QVector3D& actual, const QVector3D& expected, double tolerance = 1e-3)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.z(), expected.z(), tolerance);
}

} // namespace raycasttest
