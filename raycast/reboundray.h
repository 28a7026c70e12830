#pragma once

#include <QList>
#include <QMetaType>
#include <QVector3D>
#include <QVector>

namespace zel::i3d {

// One point of a rebound ray with its sound path from the ray's first point
// and the length of the segment that ends at it.
struct ReboundPoint
{
    QVector3D point;
    double path = 0.0;
    double segment = 0.0;
};

} // namespace zel::i3d

Q_DECLARE_TYPEINFO(zel::i3d::ReboundPoint, Q_MOVABLE_TYPE);

namespace zel::i3d {

// A ray followed through the part: a polyline whose points carry their
// cumulative sound path, cut at gate and window limits. A plain value,
// implicitly shared; cut rays keep the paths of the uncut ray.
class Q_DECL_EXPORT ReboundRay
{
public:
    ReboundRay() = default;
    explicit ReboundRay(const QVector<ReboundPoint>& points)
        : mPoints(points)
    {
    }

    const QVector<ReboundPoint>& points() const { return mPoints; }
    QVector<ReboundPoint>& points() { return mPoints; }
    int size() const { return mPoints.size(); }
    bool isEmpty() const { return mPoints.isEmpty(); }
    const ReboundPoint& at(int index) const { return mPoints.at(index); }
    ReboundPoint& operator[](int index) { return mPoints[index]; }
    const ReboundPoint& operator[](int index) const { return mPoints[index]; }
    void resize(int size) { mPoints.resize(size); }
    void append(const ReboundPoint& point) { mPoints.append(point); }

    // The smallest index whose path is above `path`; throws zel::Exception
    // (severity 5) for a negative path or one not below the last point's.
    int indexAtPath(double path) const;
    QVector3D pointAtPath(double path) const;
    // The ray up to / from a path; an empty ray (and one debug line) when the
    // path lies outside.
    ReboundRay getToPath(double path) const;
    ReboundRay getFromPath(double path) const;
    // Recomputes segment and path of one point; walk from index 0 with an
    // accumulator that starts at 0.
    void updatePath(int index, double& accumulated);

    bool operator==(const ReboundRay& other) const;
    bool operator!=(const ReboundRay& other) const { return !(*this == other); }

private:
    QVector<ReboundPoint> mPoints;
};

} // namespace zel::i3d

Q_DECLARE_METATYPE(zel::i3d::ReboundRay)
Q_DECLARE_METATYPE(QList<zel::i3d::ReboundRay>)
