#pragma once

#include <QVector3D>
#include <QVector>

// A polyline cut into dashes: OpenGL 2 draws no stippled lines, so dashes
// are drawn as separate segments. The pattern runs on over the polyline's
// corners.

namespace zel::i3d {

// Pairs of points, one pair per dash: `dash` on, `gap` off, from the first
// point on. A dash or gap not above 0 gives the whole polyline as segments.
QVector<QVector3D> dashPolyline(const QVector<QVector3D>& points, double dash, double gap);

} // namespace zel::i3d
