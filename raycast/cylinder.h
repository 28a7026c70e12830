#pragma once

#include "raycast/surface.h"

namespace zel::i3d {

// A pipe wall: the finite cylinder centred on `axisStart`, reaching half of
// |axisEnd - axisStart| to either side along the axis, closed by flat caps.
// Inside, the farther of two crossings is the wall; hits beyond the aim point
// count.
class Q_DECL_EXPORT Cylinder : public Surface
{
public:
    Cylinder(bool inside, const QVector3D& axisStart, const QVector3D& axisEnd, float radius);
    ~Cylinder() override;

    float intersect(const QVector3D& from, const QVector3D& to, QVector3D& hit) const override;
    QVector3D normal(const QVector3D& at) const override;
    QVector3D closestPoint(const QVector3D& p) const override;
    QVector3D center(const QVector3D& p) const override;
    Surface* clone() const override;

    const QVector3D& axisStart() const { return mAxisStart; }
    const QVector3D& axisEnd() const { return mAxisEnd; }
    float radius() const { return mRadius; }

private:
    QVector3D mAxisStart;
    QVector3D mAxisEnd;
    float mRadius;
};

} // namespace zel::i3d
