#pragma once

#include "raycast/surface.h"

namespace zel::i3d {

// A flat wall, the entry or back surface of a plate. The hit must lie on the
// segment itself; reflection relies on a unit normal.
class Q_DECL_EXPORT Plane : public Surface
{
public:
    Plane(const QVector3D& point, const QVector3D& normal);
    ~Plane() override;

    float intersect(const QVector3D& from, const QVector3D& to, QVector3D& hit) const override;
    QVector3D normal(const QVector3D& at) const override;
    QVector3D closestPoint(const QVector3D& p) const override;
    QVector3D center(const QVector3D& p) const override;
    Surface* clone() const override;

    const QVector3D& point() const { return mPoint; }
    const QVector3D& normal() const { return mNormal; }

private:
    QVector3D mPoint;
    QVector3D mNormal;
};

} // namespace zel::i3d
