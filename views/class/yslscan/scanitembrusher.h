#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

class Grid;
class QImage;

// What the scan item paints: one closed path per beam and one brush per beam
// whose texture is that beam's row of image pixels, laid along the beam. The
// kinds differ in the polygon they paint for a beam.
class Q_DECL_EXPORT ScanItemBrusher
{
public:
    virtual ~ScanItemBrusher();
    // The grid gives the image size; the cells are one quadrilateral per beam.
    virtual void setGeometry(const Grid* grid, const QVector<QPolygonF>& cells) = 0;
    // The image is not owned; it must stay the same object with the same
    // size while the brushes exist (the textures share its pixels).
    virtual void setImage(QImage* image) = 0;
    virtual bool isReady() const = 0;
    virtual QRectF boundingRect() const = 0;
    virtual QVector<QBrush> brushes() const = 0;
    virtual QVector<QPainterPath> paths() const = 0;
};
