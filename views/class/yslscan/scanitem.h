#pragma once

#include <QGraphicsItem>
#include <QPolygonF>
#include <QVector>

class Grid;
class QImage;
class ScanItemBrusher;

namespace zel::session {
struct DatafeedRecord;
}

// The scan image of the sectorial scene: one textured polygon per beam,
// computed by its brusher. It paints under the owning view's data lock, since
// the view thread writes the pixels the brushes read.
class Q_DECL_EXPORT ScanItem : public QGraphicsItem
{
public:
    // Takes the brusher; the data record may be null (nothing is locked).
    ScanItem(ScanItemBrusher* brusher, zel::session::DatafeedRecord* dataLock, QGraphicsItem* parent = nullptr);
    ~ScanItem() override;

    void setGeometry(const Grid* grid, const QVector<QPolygonF>& cells);
    // The image stays the caller's.
    void setImage(QImage* image);
    ScanItemBrusher* brusher() const { return mBrusher; }
    // On (the default), beams painted into a raster image are written into
    // its pixels directly; off, every beam goes through the painter's
    // textured fill. Both give the same picture.
    void setDirectFill(bool direct) { mDirectFill = direct; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    bool clippedToShape() const;

    ScanItemBrusher* mBrusher;
    zel::session::DatafeedRecord* mDataLock;
    bool mDirectFill = true;
};
