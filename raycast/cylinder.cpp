/*
 * Intersects a ray with a capped cylinder and finds axis points, wall points and normals.
 * intersect works in a frame along the axis, collects up to two crossings as distances along the
 * ray, drops those at or behind the start and picks one by the inside flag. normal and
 * closestPoint both build on center, which projects onto the axis.
 */
#include "raycast/cylinder.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace zel::i3d {

Cylinder::Cylinder(bool inside, const QVector3D& axisStart, const QVector3D& axisEnd, float radius)
    : Surface(inside)
    , mAxisStart(axisStart)
    , mAxisEnd(axisEnd)
    , mRadius(radius)
{
}

Cylinder::~Cylinder() = default;

namespace {
// Any two unit vectors completing w to an orthonormal frame.
void completeFrame(const QVector3D& w, QVector3D& u, QVector3D& v)
{
    // With w close to the x axis, its cross product with x would be nearly zero and give no usable
    // direction, so y takes over from 0.9 on.
    const QVector3D helper = std::fabs(w.x()) < 0.9f ? QVector3D(1, 0, 0) : QVector3D(0, 1, 0);
    u = QVector3D::crossProduct(w, helper).normalized();
    v = QVector3D::crossProduct(w, u);
}
} // namespace

float Cylinder::intersect(const QVector3D& from, const QVector3D& to, QVector3D& hit) const
{
    const QVector3D d = (to - from).normalized();
    // A zero-length segment has no direction: no crossing rather than NaN.
    if (d.isNull())
        return noHit();

    const QVector3D w = (mAxisEnd - mAxisStart).normalized();
    QVector3D u, v;
    completeFrame(w, u, v);
    const float e = (mAxisStart - mAxisEnd).length() / 2.0f;
    const float r2 = mRadius * mRadius;
    const QVector3D p = from - mAxisStart;
    const float pu = QVector3D::dotProduct(p, u), pv = QVector3D::dotProduct(p, v), pw = QVector3D::dotProduct(p, w);
    const float du = QVector3D::dotProduct(d, u), dv = QVector3D::dotProduct(d, v), dw = QVector3D::dotProduct(d, w);
    const float a = du * du + dv * dv;
    const float b = pu * du + pv * dv;
    const float c = pu * pu + pv * pv - r2;
    // Discriminant of a*t² + 2*b*t + c = 0, hence no factor 4. From the axis straight at a wall of
    // radius 10: a = 1, b = 0, c = -100, disc = 100, roots -10 and 10.
    const float disc = b * b - a * c;

    float crossings[2];
    int count = 0;
    // Nearly parallel to the axis, a is close to zero and the wall roots cannot be divided out;
    // the ray can only pass through the caps.
    if (std::fabs(dw) >= 0.999999f) {
        if (r2 - pu * pu - pv * pv >= 0.0f) {
            if (dw > 0.0f) {
                crossings[0] = -pw - e;
                crossings[1] = e - pw;
            } else {
                crossings[0] = pw - e;
                crossings[1] = pw + e;
            }
            count = 2;
        }
    } else if (std::fabs(dw) <= 0.000001f) {
        // Nearly across the axis, dw is too small to divide by. The axial position pw holds for
        // the whole ray, so one test against e replaces the caps.
        if (std::fabs(pw) <= e && disc >= 0.0f) {
            if (disc > 0.000001f) {
                crossings[0] = (-b - std::sqrt(disc)) / a;
                crossings[1] = (-b + std::sqrt(disc)) / a;
                count = 2;
            } else {
                crossings[0] = -b / a;
                count = 1;
            }
        }
    } else {
        const float t1 = (-e - pw) / dw;
        const float t2 = (e - pw) / dw;
        for (const float t : {t1, t2}) {
            const float ru = pu + t * du, rv = pv + t * dv;
            if (ru * ru + rv * rv <= r2)
                crossings[count++] = t;
        }
        // A ray crosses this convex solid at most twice, so wall roots are needed only while a cap
        // crossing is missing, and they count only between the two cap planes.
        if (count < 2 && disc >= 0.0f) {
            float side[2];
            int sides = 0;
            if (disc > 0.000001f) {
                side[sides++] = (-b - std::sqrt(disc)) / a;
                side[sides++] = (-b + std::sqrt(disc)) / a;
            } else {
                side[sides++] = -b / a;
            }
            const float low = std::min(t1, t2), high = std::max(t1, t2);
            for (int s = 0; s < sides && count < 2; ++s) {
                if (side[s] >= low && side[s] <= high)
                    crossings[count++] = side[s];
            }
        }
        // Caps were stored before wall roots; the choice between near and far below needs
        // ascending order.
        if (count == 2 && crossings[0] > crossings[1])
            std::swap(crossings[0], crossings[1]);
    }

    // Crossings right at the start are the wall the ray leaves from.
    float kept[2];
    int keptCount = 0;
    for (int k = 0; k < count; ++k) {
        if (crossings[k] > 0.5f)
            kept[keptCount++] = crossings[k];
    }
    if (keptCount == 0)
        return noHit();
    // With crossings at 10 and 30 mm, an inside wall answers 30 and an outside one 10. A start
    // within the pipe leaves at most the one ahead.
    const float t = keptCount == 1 ? kept[0] : (isInside() ? kept[1] : kept[0]);
    hit = from + t * d;
    return (from - hit).length();
}

QVector3D Cylinder::center(const QVector3D& p) const
{
    const QVector3D w = (mAxisEnd - mAxisStart).normalized();
    // The projection is not limited to the caps. For an axis along z through the origin, (3, 4,
    // 50) gives (0, 0, 50), and closestPoint with radius 10 gives (6, 8, 50).
    return mAxisStart + w * QVector3D::dotProduct(w, p - mAxisStart);
}

QVector3D Cylinder::normal(const QVector3D& at) const
{
    return (at - center(at)).normalized();
}

QVector3D Cylinder::closestPoint(const QVector3D& p) const
{
    const QVector3D c = center(p);
    return c + mRadius * (p - c).normalized();
}

Surface* Cylinder::clone() const
{
    return new Cylinder(*this);
}

} // namespace zel::i3d
