/*
 * Gives ScanAssembler its horizontal geometry by overriding the methods whose result depends on
 * which image axis carries the samples; it adds no state of its own.
 */
#pragma once

#include "views/draw/scanassembler.h"

// The assembler of the horizontal orientations: samples along x, amplitudes
// along y.
class Q_DECL_EXPORT HorizontalScanAssembler : public ScanAssembler
{
public:
    HorizontalScanAssembler(const ViewRenderData& render, const QVector<int>& amplitudeMap,
        const QVector<int>& sampleMap);

    bool addPoint(QVector<QPoint>& points, qint16 value, int samplePixel) const override;
    bool addSpan(QVector<QLine>& lines, qint16 minValue, qint16 maxValue, int samplePixel) const override;
    int sampleAxisLength() const override;
    // windowRectangle uses bandStart and bandEnd together as its y range, so both must choose
    // their half by the same polarity test.
    int bandStart() const override;
    int bandEnd() const override;
    bool windowRectangle(int& x1, int& x2, int& y1, int& y2) const override;
    void drawAcross(Y2dDrawer* drawing, int samplePixel) const override;
    QPolygonF sampleBandPolygon(int pixelA, int pixelB) const override;
};
