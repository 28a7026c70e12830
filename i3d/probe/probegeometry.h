#pragma once

#include <QVector3D>

#include <array>

// Geometry shared by the wedge and element objects: the exchange of the
// calculator's wedge axes for the scene's, and the footprint of an element
// array grown by the probe's element offsets.

namespace zel::datatype {
class Point3d;
}

namespace zel::i3d {

// The configuration point (x, y, z) as the scene point (x, -z, -y).
QVector3D sceneAxes(const datatype::Point3d& p);
// The corners A, B, C, D of an array footprint, grown by o1 along the cut
// (tilted by `cutAngle` degrees in the scene x-y plane) and by o2 across it:
// A and D move back along the cut, B and C forward; A and B to -z, C and D
// to +z.
std::array<QVector3D, 4> enlargedFootprint(const std::array<QVector3D, 4>& corners, double o1, double o2,
                                           double cutAngle);

} // namespace zel::i3d
