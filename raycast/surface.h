#pragma once

#include <QVector3D>

namespace zel::i3d {

// A wall the ray caster reflects rays on. Points are scene coordinates in
// millimetres; a missing hit is positive infinity.
class Q_DECL_EXPORT Surface
{
public:
    explicit Surface(bool inside = false);
    virtual ~Surface();

    // Distance from `from` to the hit, written to `hit`; infinity (and `hit`
    // unchanged) when there is none.
    virtual float intersect(const QVector3D& from, const QVector3D& to, QVector3D& hit) const = 0;
    virtual QVector3D normal(const QVector3D& at) const = 0;
    virtual QVector3D closestPoint(const QVector3D& p) const = 0;
    virtual QVector3D center(const QVector3D& p) const = 0;
    // A new copy; the caller owns it.
    virtual Surface* clone() const = 0;

    QVector3D axisPoint(const QVector3D& p) const { return center(p); }

    bool isInside() const { return mInside; }

    static float noHit();

protected:
    Surface(const Surface&) = default;
    Surface& operator=(const Surface&) = default;

private:
    bool mInside;
};

} // namespace zel::i3d
