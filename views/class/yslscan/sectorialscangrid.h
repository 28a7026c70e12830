#pragma once

#include "views/class/yslscan/structuredgrid.h"

#include <QLineF>
#include <QPolygonF>

// A structured grid of a sectorial or linear scan with the quadrilateral
// cells between neighbouring beams, which locate a scene point: the cell and
// the sample under it. A grid that is not valid has no cells.
class Q_DECL_EXPORT SectorialScanGrid : public StructuredGrid
{
public:
    SectorialScanGrid();
    explicit SectorialScanGrid(const StructuredGrid& grid);

    // nj − 1 cells, cell j between beam j and beam j + 1.
    QVector<QPolygonF> cells() const;
    // From the first to the last sample of beam j; a null line outside.
    QLineF rowLine(int j) const;
    // The first cell that holds the scene position of p (odd-even), or −1.
    int cellAt(const QVector3D& p) const;
    // The flat index of the sample of that cell's beam nearest to p along
    // the beam, or −1.
    int sampleIndexAt(const QVector3D& p) const;

private:
    void refreshCells() const;

    mutable QVector<QPolygonF> mCells;
    mutable quint64 mCellsRevision = 0;
};
