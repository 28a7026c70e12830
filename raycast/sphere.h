#pragma once

#include "raycast/surface.h"

namespace zel::i3d {

// A spherical wall; `inside` reverses the choice of root.
class Q_DECL_EXPORT Sphere : public Surface
{
public:
    Sphere(bool inside, const QVector3D& centre, float radius);
    ~Sphere() override;

    float intersect(const QVector3D& from, const QVector3D& to, QVector3D& hit) const override;
    QVector3D normal(const QVector3D& at) const override;
    // Answers its argument: no caller needs the true nearest point.
    QVector3D closestPoint(const QVector3D& p) const override;
    QVector3D center(const QVector3D& p) const override;
    Surface* clone() const override;

    const QVector3D& centre() const { return mCentre; }
    float radius() const { return mRadius; }

private:
    QVector3D mCentre;
    float mRadius;
};

} // namespace zel::i3d
