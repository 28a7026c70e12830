/*
 * Traces a ray from wall to wall and manages the lifetime of the walls. cast() looks for the
 * nearest wall from the current point, mirrors the direction there and repeats until the length is
 * spent, no wall is met or the points run out. castFrom() changes the stored ray, runs cast() on
 * it and trims the front of the result. Surfaces are owned through raw pointers, so the copying
 * members clone them and every replacement goes through setSurfaces().
 */
#include "raycast/y3draycaster.h"

#include "raycast/surface.h"

#include <algorithm>

namespace zel::i3d {

namespace {
// Null entries stay null, so the indices of the copy match those of the source.
QVector<Surface*> cloneAll(const QVector<Surface*>& surfaces)
{
    QVector<Surface*> clones;
    clones.reserve(surfaces.size());
    for (const Surface* surface : surfaces)
        clones.append(surface ? surface->clone() : nullptr);
    return clones;
}
} // namespace

Y3DRayCaster::Y3DRayCaster() = default;

Y3DRayCaster::Y3DRayCaster(const QVector<Surface*>& surfaces, double thickness)
    : mSurfaces(surfaces)
    , mThickness(thickness)
{
}

Y3DRayCaster::Y3DRayCaster(const Y3DRayCaster& other)
    : mSurfaces(cloneAll(other.mSurfaces))
    , mMode(other.mMode)
    , mThickness(other.mThickness)
{
}

Y3DRayCaster& Y3DRayCaster::operator=(const Y3DRayCaster& other)
{
    // Clones first: self-assignment then deletes only the old copies.
    setSurfaces(cloneAll(other.mSurfaces), other.mThickness);
    mMode = other.mMode;
    return *this;
}

Y3DRayCaster::~Y3DRayCaster()
{
    deleteSurfaces();
}

void Y3DRayCaster::deleteSurfaces()
{
    qDeleteAll(mSurfaces);
    mSurfaces.clear();
}

void Y3DRayCaster::setSurfaces(const QVector<Surface*>& surfaces, double thickness)
{
    // A surface handed back in is kept, not deleted under its new owner.
    for (Surface* owned : qAsConst(mSurfaces)) {
        if (!surfaces.contains(owned))
            delete owned;
    }
    mSurfaces = surfaces;
    mThickness = thickness;
}

void Y3DRayCaster::setRay(const QVector3D& from, const QVector3D& to, float length)
{
    mRay = Ray(from, to, length);
}

void Y3DRayCaster::cast(int& count, ReboundRay& out) const
{
    // Two points at least: the start and where the ray ends.
    const int n = std::max(count, 2);
    const QVector3D origin = mRay.from;
    const float length = mRay.length;
    // Emptying first discards the points of an earlier cast, so that the second resize makes fresh
    // ones.
    out.resize(0);
    out.resize(n);
    out[0].point = origin;

    QVector3D aim = mRay.to;
    const float toAim = (aim - origin).length();
    // Pulls a far aim back to the ray's length: with length 50 and an aim 80 away, it moves to 50
    // away. A nearer aim stays.
    if (toAim > length)
        aim = origin + length * (aim - origin) / toAim;

    QVector3D current = origin;
    float spent = 0.0f;
    int i = 1;
    bool bounced = true;
    while (i < n && bounced) {
        bounced = false;
        float best = Surface::noHit();
        const Surface* wall = nullptr;
        QVector3D wallHit;
        for (const Surface* surface : mSurfaces) {
            if (!surface)
                continue;
            QVector3D hit;
            const float distance = surface->intersect(current, aim, hit);
            // The lower bound skips the wall just left, at distance about 0. A miss is infinite
            // and never below best; on a tie the earlier surface wins.
            if (distance >= 1.0f && distance < best) {
                best = distance;
                wall = surface;
                wallHit = hit;
            }
        }
        ReboundPoint& point = out[i];
        if (wall) {
            const float segment = (wallHit - current).length();
            spent += segment;
            // Needed because some surfaces report crossings beyond the aim point. Such a wall is
            // out of reach and the ray ends at aim.
            if (spent <= length) {
                point.point = wallHit;
                point.segment = segment;
                point.path = out[i - 1].path + segment;
                const QVector3D u = (wallHit - current).normalized();
                current = wallHit;
                const QVector3D normal = wall->normal(wallHit);
                // With u = (0.707, -0.707, 0) and normal (0, 1, 0) this gives (0.707, 0.707, 0).
                // The normal must have unit length, but its sign doesn't matter.
                const QVector3D reflected = u - 2.0f * QVector3D::dotProduct(u, normal) * normal;
                aim = wallHit + reflected * (length - spent);
                bounced = true;
            }
        }
        if (!bounced) {
            point.point = aim;
            point.segment = (aim - current).length();
            point.path = out[i - 1].path + point.segment;
        }
        ++i;
    }
    count = i;
    out.resize(i);
}

void Y3DRayCaster::castFrom(const QVector3D& start, int& count, ReboundRay& out)
{
    const float moved = (start - mRay.from).length();
    mRay = Ray(start, mRay.to, mRay.length + moved);
    cast(count, out);

    // Walks forward by the moved distance: with 20 to drop and segments of 14 and 14, the first
    // leaves 6 and the cut falls 6 into the second. If the points run out first, the result stays
    // uncut.
    double rest = moved;
    for (int k = 1; k < count; ++k) {
        const ReboundPoint& point = out.at(k);
        if (point.segment > rest) {
            const QVector3D before = out.at(k - 1).point;
            const QVector3D cut = before + (point.point - before) * float(rest / (point.point - before).length());
            QVector<ReboundPoint> points;
            points.reserve(count - k + 1);
            ReboundPoint first;
            first.point = cut;
            points.append(first);
            points += out.points().mid(k, count - k);
            out = ReboundRay(points);
            count = points.size();
            double accumulated = 0.0;
            for (int index = 0; index < count; ++index)
                out.updatePath(index, accumulated);
            return;
        }
        rest -= point.segment;
    }
}

} // namespace zel::i3d
