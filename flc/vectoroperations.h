#pragma once

#include "enums/datatype.h"

#include <cmath>

// Point and direction operations of the calculator, in the probe frame: x
// along the first element dimension, y across it, z positive into the part.
namespace zel::flc {

using Point3d = zel::datatype::Point3d;

// 4 x 4, row by row; only the first three rows are read.
using Transform = double[4][4];

// p := the rotation block of m times p plus the translation column.
void transformPoint(Point3d& p, const Transform& m);

// p := R(a) p + (tx, ty, tz); return 0. Rz and Ry turn right-handed by a; Rx
// carries its sine terms with the opposite signs, so it turns by -a.
int rotateAboutZ(
    Point3d& p, const double& a, const double& tx = 0, const double& ty = 0, const double& tz = 0);
int rotateAboutY(
    Point3d& p, const double& a, const double& tx = 0, const double& ty = 0, const double& tz = 0);
int rotateAboutX(
    Point3d& p, const double& a, const double& tx = 0, const double& ty = 0, const double& tz = 0);

// x where the line through a and b (in the x-z plane) reaches depth z; raises
// Error::NoSolutionFound when the line is parallel to that plane.
double xAtDepth(const Point3d& a, const Point3d& b, const double& z);
// Depth where the line through a and b reaches x; raises Error::NoSolutionFound
// when the line is vertical.
double depthAtX(const Point3d& a, const Point3d& b, const double& x);
// a.x + tan(angle) (z - a.z); raises Error::NoSolutionFound for |angle| >= pi/2.
double xOnRayAtDepth(const Point3d& a, const double& z, const double& angle);
// The angle between two directions; not a number when either is zero.
double angleBetween(const Point3d& u, const Point3d& v);
// The tandem angle at which a beam from x = a reaching depth c meets a beam
// from x = b reaching depth x; 0 when a > b or the result is negative.
double tandemAngle(const double& a, const double& c, const double& b, const double& x);

// The value with its fraction dropped (toward zero): the one way the
// calculator turns a time or an angle into an integer. Raises
// Error::NoSolutionFound when the value is not finite or does not fit an int.
int truncatedInt(double value);

inline Point3d plus(const Point3d& a, const Point3d& b)
{
    return Point3d(a.x() + b.x(), a.y() + b.y(), a.z() + b.z());
}
inline Point3d minus(const Point3d& a, const Point3d& b)
{
    return Point3d(a.x() - b.x(), a.y() - b.y(), a.z() - b.z());
}
inline Point3d scaled(const Point3d& a, double s)
{
    return Point3d(a.x() * s, a.y() * s, a.z() * s);
}
inline double dot(const Point3d& a, const Point3d& b)
{
    return a.x() * b.x() + a.y() * b.y() + a.z() * b.z();
}
inline double norm(const Point3d& a)
{
    return std::sqrt(dot(a, a));
}
inline double distance(const Point3d& a, const Point3d& b)
{
    return norm(minus(a, b));
}
inline bool isFinite(const Point3d& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}

} // namespace zel::flc
