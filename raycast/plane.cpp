/*
 * Intersects a segment with an unbounded plane given by a point and a normal, and projects points
 * onto it.
 */
#include "raycast/plane.h"

namespace zel::i3d {

Plane::Plane(const QVector3D& point, const QVector3D& normal)
    : Surface(false)
    , mPoint(point)
    , mNormal(normal)
{
}

Plane::~Plane() = default;

float Plane::intersect(const QVector3D& from, const QVector3D& to, QVector3D& hit) const
{
    const QVector3D d = to - from;
    const float along = QVector3D::dotProduct(mNormal, d);
    if (along == 0.0f)
        return noHit();
    // t is a fraction of the segment, not a distance. From the origin to (10, -10, 0) with the
    // wall y = -10, along is -10 and t is 1: the aim point itself still counts.
    const float t = -QVector3D::dotProduct(mNormal, from - mPoint) / along;
    if (!(t >= 0.0f && t <= 1.0f))
        return noHit();
    hit = from + t * d;
    return (from - hit).length();
}

QVector3D Plane::normal(const QVector3D&) const
{
    return mNormal;
}

QVector3D Plane::closestPoint(const QVector3D& p) const
{
    return p - mNormal * QVector3D::dotProduct(mNormal, p - mPoint);
}

QVector3D Plane::center(const QVector3D&) const
{
    return mPoint;
}

Surface* Plane::clone() const
{
    return new Plane(*this);
}

} // namespace zel::i3d
