#pragma once

#include "raycast/ray.h"
#include "raycast/reboundray.h"

#include <QVector>

namespace zel::i3d {

class Surface;

// Follows one ray through a list of walls, mirrored at each, until its
// length is spent or enough points are made. Owns its surfaces; copies clone
// them, so a copy may be changed freely.
class Q_DECL_EXPORT Y3DRayCaster
{
public:
    Y3DRayCaster();
    // Takes ownership of the surfaces.
    Y3DRayCaster(const QVector<Surface*>& surfaces, double thickness);
    // The copy starts with the default ray.
    Y3DRayCaster(const Y3DRayCaster& other);
    // Keeps the own ray.
    Y3DRayCaster& operator=(const Y3DRayCaster& other);
    virtual ~Y3DRayCaster();

    // Deletes the owned surfaces and takes ownership of the given ones.
    void setSurfaces(const QVector<Surface*>& surfaces, double thickness);
    const QVector<Surface*>& surfaces() const { return mSurfaces; }
    double thickness() const { return mThickness; }

    // The half-skip count of the view that built the caster.
    int mode() const { return mMode; }
    void setMode(int mode) { mMode = mode; }

    void setRay(const QVector3D& from, const QVector3D& to, float length);
    const Ray& ray() const { return mRay; }

    // `count` in: the most points wanted (at least 2 are made); out: the
    // number made, which is the size of `out`.
    void cast(int& count, ReboundRay& out) const;
    void traceRebounds(int& count, ReboundRay& out) const { cast(count, out); }
    // As cast, from another start: the ray keeps its aim point and is
    // lengthened by the move; the moved part is cut off and the paths start
    // at 0 at `start`.
    void castFrom(const QVector3D& start, int& count, ReboundRay& out);

private:
    void deleteSurfaces();

    Ray mRay;
    QVector<Surface*> mSurfaces;
    int mMode = 0;
    double mThickness = 0.0;
};

} // namespace zel::i3d
