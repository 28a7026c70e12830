#pragma once

#include "raycast/reboundray.h"

#include <QVector>

namespace zel::i3d {

// Neighbouring rays of a beam joined into quads, for the scan windows.
// Quads hold indices, so they stay valid when the rays are copied or
// detached.
struct Q_DECL_EXPORT RayFan
{
    struct PointRef
    {
        int ray = 0;
        int point = 0;
    };
    struct Quad
    {
        PointRef corners[4];
    };

    // Appends one quad per pair of neighbouring points of neighbouring rays.
    void buildQuads();
    const ReboundPoint& point(const PointRef& ref) const { return rays.at(ref.ray).at(ref.point); }

    QVector<ReboundRay> rays;
    QVector<Quad> quads;
};

} // namespace zel::i3d
