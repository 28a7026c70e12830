#include "raycast/sphere.h"

#include <cmath>

namespace zel::i3d {

Sphere::Sphere(bool inside, const QVector3D& centre, float radius)
    : Surface(inside)
    , mCentre(centre)
    , mRadius(radius)
{
}

Sphere::~Sphere() = default;

float Sphere::intersect(const QVector3D& from, const QVector3D& to, QVector3D& hit) const
{
    const QVector3D d = (to - from).normalized();
    const QVector3D oc = mCentre - from;
    const double tca = QVector3D::dotProduct(d, oc);
    const double oc2 = QVector3D::dotProduct(oc, oc);
    const double r2 = double(mRadius) * double(mRadius);
    const bool outside = oc2 > r2;
    if ((tca < 0.0 && outside) || oc2 - tca * tca > r2)
        return noHit();
    const double thc = std::sqrt(r2 - (oc2 - tca * tca));
    const float t = float(isInside() == outside ? tca + thc : tca - thc);
    // Inside, the near root may lie behind the start; the wall the ray
    // leaves from is no hit either, as for the cylinder.
    if (isInside() && t <= 0.5f)
        return noHit();
    hit = from + t * d;
    return (from - hit).length();
}

QVector3D Sphere::normal(const QVector3D& at) const
{
    return (at - mCentre).normalized();
}

QVector3D Sphere::closestPoint(const QVector3D& p) const
{
    return p;
}

QVector3D Sphere::center(const QVector3D&) const
{
    return mCentre;
}

Surface* Sphere::clone() const
{
    return new Sphere(*this);
}

} // namespace zel::i3d
