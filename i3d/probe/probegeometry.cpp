#include "i3d/probe/probegeometry.h"

#include "enums/datatype.h"

#include <cmath>

namespace zel::i3d {

QVector3D sceneAxes(const datatype::Point3d& p)
{
    return QVector3D(float(p.x()), float(-p.z()), float(-p.y()));
}

std::array<QVector3D, 4> enlargedFootprint(const std::array<QVector3D, 4>& corners, double o1, double o2,
                                           double cutAngle)
{
    const double t = cutAngle * M_PI / 180.0;
    const double c = std::cos(t);
    const double s = std::sin(t);
    // The cosine of the quarter turn that carries o2 into z, as the drawing
    // has always taken it: the x of the result keeps that rounding.
    const double quarterCos = 6.123233995736766e-17;
    const double along[4] = {-o1, o1, o1, -o1};
    const double across[4] = {-o2, -o2, o2, o2};
    std::array<QVector3D, 4> out;
    for (int i = 0; i < 4; ++i) {
        const QVector3D& p = corners[size_t(i)];
        // Into the cut's frame, along the cut, and back.
        const double u = c * p.x() + s * p.y() + along[i];
        const double v = -s * p.x() + c * p.y();
        const double x = c * u - s * v + across[i] * quarterCos;
        const double y = s * u + c * v;
        const double z = p.z() + across[i];
        out[size_t(i)] = QVector3D(float(x), float(y), float(z));
    }
    return out;
}

} // namespace zel::i3d
