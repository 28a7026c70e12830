/*
 * Holds the sample positions of a scan and answers geometry questions about them. Setters replace
 * the data and raise the revision, by which derived caches tell that they are stale; the bounds
 * are computed only when first asked for after a change. Size and points are set separately, so
 * the two need not agree until both setters have run.
 */
#include "views/class/yslscan/structuredgrid.h"

#include <cfloat>

StructuredGrid::StructuredGrid() = default;

// The copy starts with its own revision of 1 and stale bounds, so it computes them itself on first
// use.
StructuredGrid::StructuredGrid(const StructuredGrid& other)
    : Grid()
    , mNi(other.mNi)
    , mNj(other.mNj)
    , mPoints(other.mPoints)
{
}

StructuredGrid& StructuredGrid::operator=(const StructuredGrid& other)
{
    if (this == &other)
        return *this;
    mNi = other.mNi;
    mNj = other.mNj;
    mPoints = other.mPoints;
    mBoundsStale = true;
    ++mRevision;
    return *this;
}

StructuredGrid::~StructuredGrid() = default;

void StructuredGrid::setSize(const QSize& size)
{
    if (size.width() == mNi && size.height() == mNj)
        return;
    mNi = size.width();
    mNj = size.height();
    ++mRevision;
}

bool StructuredGrid::isValid() const
{
    // The product is taken in 64 bits so that large sizes cannot wrap; the initial −1 by −1 fails
    // on the sign tests although its product is 1.
    return mNi >= 0 && mNj >= 0 && qint64(mNi) * mNj == mPoints.size();
}

void StructuredGrid::setPoints(const QVector<QVector3D>& points)
{
    mPoints = points;
    mBoundsStale = true;
    ++mRevision;
}

void StructuredGrid::refreshBounds() const
{
    if (!mBoundsStale)
        return;
    mBoundsStale = false;
    if (mPoints.isEmpty()) {
        mMinimum = mMaximum = QVector3D();
        return;
    }
    // Starting from a real point keeps the origin out of the bounds of a grid that lies away from
    // it.
    QVector3D lo = mPoints.first();
    QVector3D hi = lo;
    for (const QVector3D& p : mPoints) {
        lo = QVector3D(qMin(lo.x(), p.x()), qMin(lo.y(), p.y()), qMin(lo.z(), p.z()));
        hi = QVector3D(qMax(hi.x(), p.x()), qMax(hi.y(), p.y()), qMax(hi.z(), p.z()));
    }
    mMinimum = lo;
    mMaximum = hi;
}

QVector3D StructuredGrid::minimum() const
{
    refreshBounds();
    return mMinimum;
}

QVector3D StructuredGrid::maximum() const
{
    refreshBounds();
    return mMaximum;
}

QRectF StructuredGrid::boundingRect() const
{
    refreshBounds();
    return QRectF(mMinimum.x(), mMinimum.z(), mMaximum.x() - mMinimum.x(), mMaximum.z() - mMinimum.z());
}

QVector3D StructuredGrid::nearestPoint(const QVector3D& p) const
{
    QVector3D best;
    float bestDistance = FLT_MAX;
    for (const QVector3D& q : mPoints) {
        const float d = (q - p).lengthSquared();
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return best;
}

bool StructuredGrid::operator==(const StructuredGrid& other) const
{
    if (this == &other)
        return true;
    if (mNi != other.mNi || mNj != other.mNj || mPoints.size() != other.mPoints.size())
        return false;
    for (int k = 0; k < mPoints.size(); ++k) {
        const QVector3D& a = mPoints[k];
        const QVector3D& b = other.mPoints[k];
        // The comparison is exact, so a NaN coordinate makes two grids differ, though a grid
        // equals itself.
        if (a.x() != b.x() || a.y() != b.y() || a.z() != b.z())
            return false;
    }
    return true;
}
