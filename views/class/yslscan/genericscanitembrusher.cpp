/*
 * Prepares, for each beam, a path to fill and a texture brush made from one image row. Geometry
 * and image may arrive in either order: both setters end in rebuildBrushes, which leaves the
 * brushes empty until the two are present and match. Grid and image are held by pointer and not
 * owned, so both must stay alive while in use.
 */
#include "views/class/yslscan/genericscanitembrusher.h"

#include "views/class/yslscan/grid.h"

#include <QImage>
#include <QTransform>

GenericScanItemBrusher::GenericScanItemBrusher() = default;
GenericScanItemBrusher::~GenericScanItemBrusher() = default;

// Needs four points. Only the end corners move, each along its own side: a side from 0 to 100 ends
// at 99.81.
QPolygonF GenericScanItemBrusher::cellPolygon(const QPolygonF& cell) const
{
    const double f = mLengthFactor;
    return QPolygonF() << cell[0] << cell[0] + f * (cell[1] - cell[0]) << cell[3] + f * (cell[2] - cell[3])
                       << cell[3];
}

void GenericScanItemBrusher::setGeometry(const Grid* grid, const QVector<QPolygonF>& cells)
{
    mGrid = grid;
    mPaths.clear();
    mAxisLines.clear();
    mBounds = QRectF();
    bool fourPoints = true;
    for (const QPolygonF& cell : cells)
        fourPoints = fourPoints && cell.size() == 4;
    if (!cells.isEmpty() && !cells.first().isEmpty()) {
        double x0 = cells.first().first().x(), x1 = x0;
        double y0 = cells.first().first().y(), y1 = y0;
        for (const QPolygonF& cell : cells) {
            for (const QPointF& p : cell) {
                x0 = qMin(x0, p.x());
                x1 = qMax(x1, p.x());
                y0 = qMin(y0, p.y());
                y1 = qMax(y1, p.y());
            }
        }
        // Covers the full cells, not the slightly shorter painted polygons.
        mBounds = QRectF(x0, y0, x1 - x0, y1 - y0);
    }
    // A cell of other than four points has no start and end edge: without
    // paths and axes the brusher stays not ready.
    if (fourPoints) {
        for (const QPolygonF& cell : cells) {
            QPainterPath path;
            path.addPolygon(cellPolygon(cell));
            path.closeSubpath();
            mPaths.append(path);
            // The axis joins the midpoints of the start and end edges.
            mAxisLines.append(QLineF(cell[0] + (cell[3] - cell[0]) * 0.5, cell[1] + (cell[2] - cell[1]) * 0.5));
        }
    }
    rebuildBrushes();
}

void GenericScanItemBrusher::setImage(QImage* image)
{
    mImage = image;
    rebuildBrushes();
}

void GenericScanItemBrusher::rebuildBrushes()
{
    mBrushes.clear();
    if (!mImage || !mGrid || mImage->isNull())
        return;
    const QSize size = mGrid->size();
    // One image row per beam, one column per sample; any mismatch leaves the brusher not ready.
    if (mImage->size() != size || mAxisLines.size() != size.height() || size.width() < 1)
        return;
    if (mImage->format() != QImage::Format_ARGB32_Premultiplied)
        return;
    const int width = size.width();
    mBrushes.reserve(size.height());
    for (int r = 0; r < size.height(); ++r) {
        // A read-only view of row r: the brush follows the image's pixels.
        const QImage row(mImage->constScanLine(r), width, 1, mImage->bytesPerLine(),
            QImage::Format_ARGB32_Premultiplied);
        QBrush brush(row);
        const QLineF& axis = mAxisLines[r];
        QTransform t;
        t.translate(axis.p1().x(), axis.p1().y());
        // QLineF measures angles counter-clockwise, QTransform rotates clockwise with y pointing
        // down: an axis straight down measures 270, giving a rotation of 90.
        t.rotate(360.0 - QLineF(0.0, 0.0, 1.0, 0.0).angleTo(axis));
        // Spreads the samples over the axis: 200 samples on a length of 50 take 0.25 each. The
        // one-pixel-high texture repeats across the beam, filling its width.
        t.scale(axis.length() / width, 1.0);
        brush.setTransform(t);
        mBrushes.append(brush);
    }
}
