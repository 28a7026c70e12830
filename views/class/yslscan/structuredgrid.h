#pragma once

#include "views/class/yslscan/grid.h"

#include <QRectF>
#include <QVector3D>
#include <QVector>

// The positions of ni samples along each of nj beams, row by row (sample i of
// beam j at j × ni + i), with their bounds. In the sectorial scene y is 0 and
// a point's scene position is (x, z).
class Q_DECL_EXPORT StructuredGrid : public Grid
{
public:
    StructuredGrid();
    StructuredGrid(const StructuredGrid& other);
    StructuredGrid& operator=(const StructuredGrid& other);
    ~StructuredGrid() override;

    QSize size() const override { return QSize(mNi, mNj); }
    void setSize(const QSize& size);
    // ni × nj equals the number of points.
    bool isValid() const override;

    const QVector<QVector3D>& points() const { return mPoints; }
    void setPoints(const QVector<QVector3D>& points);

    QVector3D minimum() const;
    QVector3D maximum() const;
    // The scene rectangle of all points: x across, z down.
    QRectF boundingRect() const;
    // The nearest point (the earliest on equal distances); (0, 0, 0) without
    // points.
    QVector3D nearestPoint(const QVector3D& p) const;

    bool operator==(const StructuredGrid& other) const;
    bool operator!=(const StructuredGrid& other) const { return !(*this == other); }

protected:
    // Counts every change of the points, so that derived caches know when
    // they are stale.
    quint64 pointsRevision() const { return mRevision; }

private:
    void refreshBounds() const;

    int mNi = -1;
    int mNj = -1;
    QVector<QVector3D> mPoints;
    mutable QVector3D mMinimum;
    mutable QVector3D mMaximum;
    mutable bool mBoundsStale = true;
    quint64 mRevision = 1;
};
