#pragma once

#include "views/class/yslscan/scanitembrusher.h"

#include <QLineF>

// The brusher of sectorial scans (and of every scan that is not linear): a
// beam is painted from its start edge to 99.81 % of its length.
class Q_DECL_EXPORT GenericScanItemBrusher : public ScanItemBrusher
{
public:
    GenericScanItemBrusher();
    ~GenericScanItemBrusher() override;

    void setGeometry(const Grid* grid, const QVector<QPolygonF>& cells) override;
    void setImage(QImage* image) override;
    bool isReady() const override { return !mBrushes.isEmpty(); }
    QRectF boundingRect() const override { return mBounds; }
    QVector<QBrush> brushes() const override { return mBrushes; }
    QVector<QPainterPath> paths() const override { return mPaths; }
    // The polygon painted for a cell P0, P1, P2, P3 (start edge P0–P3).
    virtual QPolygonF cellPolygon(const QPolygonF& cell) const;

    const QVector<QLineF>& axisLines() const { return mAxisLines; }

protected:
    const double mLengthFactor = 0.9981;

private:
    void rebuildBrushes();

    QVector<QPainterPath> mPaths;
    QVector<QLineF> mAxisLines;
    QVector<QBrush> mBrushes;
    QRectF mBounds;
    const Grid* mGrid = nullptr;
    QImage* mImage = nullptr;
};
