/*
 * Looks up and cuts a polyline by sound path. indexAtPath finds the segment that holds a path, and
 * pointAtPath and the two cuts interpolate on it through pointTowards. The search relies on paths
 * that do not fall along the ray, as a walk with updatePath from index 0 leaves them. The cuts
 * return new rays and leave this one unchanged.
 */
#include "raycast/reboundray.h"

#include "dorvutils/exception.h"

#include <QDebug>

namespace zel::i3d {

namespace {
// The point `distance` mm from a towards b.
QVector3D pointTowards(const QVector3D& a, const QVector3D& b, double distance)
{
    const float length = (b - a).length();
    // Coinciding points give no direction and would divide by zero.
    if (length == 0.0f)
        return a;
    return a + (b - a) * float(distance / length);
}
} // namespace

int ReboundRay::indexAtPath(double path) const
{
    if (path < 0.0)
        throw Exception(QStringLiteral("negative path %1 not allowed in rebound array").arg(path), Exception::SeverityFatal);
    for (int i = 0; i < mPoints.size(); ++i) {
        // The comparison is strict: with paths 0, 14.142 and 28.284, path 0 gives index 1 and the
        // last path itself throws.
        if (path < mPoints.at(i).path)
            return i;
    }
    throw Exception(QStringLiteral("path %1 is outside of rebound array").arg(path), Exception::SeverityFatal);
}

QVector3D ReboundRay::pointAtPath(double path) const
{
    const int i = indexAtPath(path);
    // Index 0 comes up only on a ray whose first path is above the one asked for, such as one cut
    // by getFromPath.
    if (i == 0)
        return mPoints.first().point;
    const ReboundPoint& before = mPoints.at(i - 1);
    return pointTowards(before.point, mPoints.at(i).point, path - before.path);
}

ReboundRay ReboundRay::getToPath(double path) const
{
    if (path == 0.0)
        return *this;
    try {
        const int i = indexAtPath(path);
        // Below the first point of a cut ray there is no point before it.
        if (i == 0)
            throw Exception(QStringLiteral("path %1 is before the start of rebound array").arg(path), Exception::SeverityFatal);
        // Cutting paths 0, 14.142, 28.284 at 20 gives i = 2: two points stay, and the new end has
        // path 20 and segment 5.858.
        ReboundRay result(mPoints.mid(0, i));
        const ReboundPoint& before = mPoints.at(i - 1);
        ReboundPoint end;
        end.point = pointTowards(before.point, mPoints.at(i).point, path - before.path);
        end.path = path;
        end.segment = path - before.path;
        result.append(end);
        return result;
    } catch (const Exception& e) {
        // Both cuts catch the exception of indexAtPath, so their callers check for an empty ray;
        // pointAtPath lets it through.
        qDebug() << "zel::i3d::ReboundRay zel::i3d::ReboundRay::getToPath(double) const" << e.message();
        return ReboundRay();
    }
}

ReboundRay ReboundRay::getFromPath(double path) const
{
    if (path == 0.0)
        return *this;
    try {
        const int i = indexAtPath(path);
        ReboundPoint begin;
        // The path stays that of the uncut ray: a ray cut from 20 starts at path 20, not 0.
        begin.path = path;
        if (i >= 1) {
            const ReboundPoint& before = mPoints.at(i - 1);
            begin.point = pointTowards(before.point, mPoints.at(i).point, path - before.path);
            ReboundRay result;
            result.mPoints.reserve(mPoints.size() - i + 1);
            result.append(begin);
            result.mPoints += mPoints.mid(i);
            return result;
        }
        if (mPoints.size() < 2)
            return ReboundRay();
        const ReboundPoint& second = mPoints.at(1);
        // The path lies before a cut ray's start, so the first segment is extended backwards. With
        // first paths 20 and 28.284 and path 17, the new start lies 11.284 mm from the second
        // point, beyond the old first one, which it replaces.
        begin.point = pointTowards(second.point, mPoints.at(0).point, second.path - path);
        ReboundRay result(*this);
        result.mPoints[0] = begin;
        return result;
    } catch (const Exception& e) {
        qDebug() << "zel::i3d::ReboundRay zel::i3d::ReboundRay::getFromPath(double) const" << e.message();
        return ReboundRay();
    }
}

void ReboundRay::updatePath(int index, double& accumulated)
{
    ReboundPoint& point = mPoints[index];
    if (index == 0) {
        point.path = 0.0;
        point.segment = 0.0;
        return;
    }
    point.segment = (point.point - mPoints.at(index - 1).point).length();
    // The sum comes from the caller, not from the previous point's path, so a skipped index would
    // shorten all later paths.
    accumulated += point.segment;
    point.path = accumulated;
}

bool ReboundRay::operator==(const ReboundRay& other) const
{
    if (mPoints.size() != other.mPoints.size())
        return false;
    for (int i = 0; i < mPoints.size(); ++i) {
        const ReboundPoint& a = mPoints.at(i);
        const ReboundPoint& b = other.mPoints.at(i);
        // Rays of the same shape still differ when their paths count from different starts.
        if (a.point != b.point || a.path != b.path || a.segment != b.segment)
            return false;
    }
    return true;
}

} // namespace zel::i3d
