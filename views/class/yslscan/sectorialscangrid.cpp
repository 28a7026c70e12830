/*
 * Projects the grid's points onto the x–z plane and keeps one quadrilateral between each two
 * neighbouring beams. The cells are a cache that refreshCells rebuilds from const methods when the
 * points revision has changed. A lookup goes from the point to its cell, then by projection onto
 * that cell's first beam to a flat sample index.
 */
#include "views/class/yslscan/sectorialscangrid.h"

#include <cmath>

namespace {
QPointF scenePoint(const QVector3D& p)
{
    return QPointF(p.x(), p.z());
}
} // namespace

SectorialScanGrid::SectorialScanGrid() = default;

SectorialScanGrid::SectorialScanGrid(const StructuredGrid& grid)
    : StructuredGrid(grid)
{
}

void SectorialScanGrid::refreshCells() const
{
    if (mCellsRevision == pointsRevision())
        return;
    // Recorded before the validity check, so an invalid grid is not tried again until its points
    // change.
    mCellsRevision = pointsRevision();
    mCells.clear();
    // The corners are indexed from the size: without matching points they
    // would be read beyond the list.
    if (!isValid())
        return;
    const int ni = size().width();
    const int nj = size().height();
    if (ni < 1)
        return;
    const QVector<QVector3D>& p = points();
    for (int j = 0; j + 1 < nj; ++j) {
        const int first = j * ni;
        QPolygonF cell;
        // Goes round the outline: with ni = 4 and j = 1 the corners are points 4, 7, 11 and 8.
        cell << scenePoint(p[first]) << scenePoint(p[first + ni - 1]) << scenePoint(p[first + 2 * ni - 1])
             << scenePoint(p[first + ni]);
        mCells.append(cell);
    }
}

QVector<QPolygonF> SectorialScanGrid::cells() const
{
    refreshCells();
    return mCells;
}

QLineF SectorialScanGrid::rowLine(int j) const
{
    const int ni = size().width();
    if (!isValid() || ni < 1 || j < 0 || j >= size().height())
        return QLineF();
    const QVector<QVector3D>& p = points();
    return QLineF(scenePoint(p[j * ni]), scenePoint(p[(j + 1) * ni - 1]));
}

int SectorialScanGrid::cellAt(const QVector3D& p) const
{
    refreshCells();
    const QPointF q = scenePoint(p);
    for (int j = 0; j < mCells.size(); ++j) {
        if (mCells[j].containsPoint(q, Qt::OddEvenFill))
            return j;
    }
    return -1;
}

int SectorialScanGrid::sampleIndexAt(const QVector3D& p) const
{
    const int j = cellAt(p);
    if (j < 0)
        return -1;
    const int ni = size().width();
    const QPointF q = scenePoint(p);
    const QLineF line = rowLine(j);
    const double ab = line.length();
    if (!(ab > 0.0))
        return j * ni;
    // A perpendicular to the beam through q; its crossing with the beam's line counts even beyond
    // the segment's ends.
    const QLineF normal(q, q + QPointF(line.dy(), -line.dx()));
    QPointF x;
    if (line.intersects(normal, &x) == QLineF::NoIntersection)
        return j * ni;
    const double t = QLineF(line.p1(), x).length() / ab;
    if (t > 1.0)
        return (j + 1) * ni - 1;
    // The row's ends are its first and last samples' points: ni - 1 steps.
    const int k = qMin(int(std::floor(t * (ni - 1) + 0.5)), ni - 1);
    // With ni = 5 and t = 0.4, 1.6 rounds to k = 2.
    return j * ni + k;
}
