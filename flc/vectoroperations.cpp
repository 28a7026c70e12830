/*
 * Moves points by rotation and translation, intersects lines with planes of constant depth or x,
 * and derives angles and integers from the results. The three rotations build a 3 x 3 block and
 * pass through rotate to transformPoint, which overwrites the point. Where a line or a number has
 * no usable answer, the functions throw Error::NoSolutionFound instead of returning a marker, so
 * callers must be ready to catch it.
 */
#include "flc/vectoroperations.h"

#include "flc/error.h"

#include <algorithm>

namespace zel::flc {

namespace {

// Widens the block to a Transform with the shift in its last column, so the shift is applied after
// the turn.
int rotate(Point3d& p, const double (&block)[3][3], const double& tx, const double& ty, const double& tz)
{
    const Transform m = {
        { block[0][0], block[0][1], block[0][2], tx },
        { block[1][0], block[1][1], block[1][2], ty },
        { block[2][0], block[2][1], block[2][2], tz },
        { 0, 0, 0, 1 },
    };
    transformPoint(p, m);
    return 0;
}

} // namespace

void transformPoint(Point3d& p, const Transform& m)
{
    const double x = p.x();
    const double y = p.y();
    const double z = p.z();
    // All three sums use the old coordinates; updating p one coordinate at a time would mix old
    // and new.
    p = Point3d(m[0][0] * x + m[0][1] * y + m[0][2] * z + m[0][3],
        m[1][0] * x + m[1][1] * y + m[1][2] * z + m[1][3], m[2][0] * x + m[2][1] * y + m[2][2] * z + m[2][3]);
}

int rotateAboutZ(Point3d& p, const double& a, const double& tx, const double& ty, const double& tz)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double block[3][3] = { { c, -s, 0 }, { s, c, 0 }, { 0, 0, 1 } };
    return rotate(p, block, tx, ty, tz);
}

int rotateAboutY(Point3d& p, const double& a, const double& tx, const double& ty, const double& tz)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double block[3][3] = { { c, 0, s }, { 0, 1, 0 }, { -s, 0, c } };
    return rotate(p, block, tx, ty, tz);
}

int rotateAboutX(Point3d& p, const double& a, const double& tx, const double& ty, const double& tz)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    // With a = pi/2, (0, 1, 0) goes to (0, 0, -1). Giving the sines the usual signs would reverse
    // the turn for every caller.
    const double block[3][3] = { { 1, 0, 0 }, { 0, c, s }, { 0, -s, c } };
    return rotate(p, block, tx, ty, tz);
}

double xAtDepth(const Point3d& a, const Point3d& b, const double& z)
{
    // A line parallel to the depth plane never reaches it: an infinite or
    // undefined x must not become a focus.
    if (b.z() == a.z())
        throw Error::NoSolutionFound;
    // The depth need not lie between a and b: from (0, 0, 0) through (1, 0, 2), depth 6 gives x =
    // 3.
    return a.x() + (z - a.z()) * (b.x() - a.x()) / (b.z() - a.z());
}

double depthAtX(const Point3d& a, const Point3d& b, const double& x)
{
    if (b.x() == a.x())
        throw Error::NoSolutionFound;
    return a.z() + (x - a.x()) * (b.z() - a.z()) / (b.x() - a.x());
}

double xOnRayAtDepth(const Point3d& a, const double& z, const double& angle)
{
    // The limit is tested on the angle because the tangent of this double is huge but finite, so
    // the result would not reveal it.
    if (std::abs(angle) >= 1.5707963267948966)
        throw Error::NoSolutionFound;
    return a.x() + std::tan(angle) * (z - a.z());
}

double angleBetween(const Point3d& u, const Point3d& v)
{
    // Rounding can put the cosine of (anti)parallel directions just outside
    // [-1, 1], where acos is not a number.
    const double c = dot(u, v) / (norm(u) * norm(v));
    // A zero vector gives 0 / 0, which is handed back as it is.
    if (std::isnan(c))
        return c;
    return std::acos(std::clamp(c, -1.0, 1.0));
}

int truncatedInt(double value)
{
    // The comparisons are false for a value that is not a number.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        throw Error::NoSolutionFound;
    return static_cast<int>(value);
}

double tandemAngle(const double& a, const double& c, const double& b, const double& x)
{
    if (a > b)
        return 0;
    const double t = std::atan2((a * x - b * c) / (x - c) - b, x);
    // A result that is not a number is passed on, not turned into 0, as when a equals b and x
    // equals c.
    if (t >= 0 || std::isnan(t))
        return t;
    return 0;
}

} // namespace zel::flc
