/*
 * Lays the A-scan out with samples running along y and amplitudes along x. The amplitude map
 * therefore yields x pixels and the sample map y pixels, while lengths across the trace come from
 * the picture's width.
 */
#include "views/draw/verticalscanassembler.h"

#include "views/draw/ascanviewproperties.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/ydraw2d.h"

VerticalScanAssembler::VerticalScanAssembler(const ViewRenderData& render, const QVector<int>& amplitudeMap,
    const QVector<int>& sampleMap)
    : ScanAssembler(render, amplitudeMap, sampleMap)
{
}

bool VerticalScanAssembler::addPoint(QVector<QPoint>& points, qint16 value, int samplePixel) const
{
    int x = 0;
    if (!amplitudePixel(value, x))
        return false;
    points.append(QPoint(x, samplePixel));
    return true;
}

bool VerticalScanAssembler::addSpan(QVector<QLine>& lines, qint16 minValue, qint16 maxValue, int samplePixel) const
{
    int left = 0;
    int right = 0;
    // Both ends are looked up before anything is appended, so a refused span leaves the list
    // unchanged.
    if (!amplitudePixel(minValue, left) || !amplitudePixel(maxValue, right))
        return false;
    lines.append(QLine(left, samplePixel, right, samplePixel));
    return true;
}

int VerticalScanAssembler::sampleAxisLength() const { return mRender.height(); }

// Shares the midpoint with bandEnd: at width 401 positive polarity gives 200 to 401, and negative
// polarity or a missing record 0 to 200.
int VerticalScanAssembler::bandStart() const
{
    return mProperties && mProperties->lwPositivePolarity ? mRender.width() / 2 : 0;
}

int VerticalScanAssembler::bandEnd() const
{
    return mProperties && mProperties->lwPositivePolarity ? mRender.width() : mRender.width() / 2;
}

bool VerticalScanAssembler::windowRectangle(int& x1, int& x2, int& y1, int& y2) const
{
    // The null test must come first. A bad end fraction is found after y1 was written, so callers
    // may use the outputs only on true.
    if (!mProperties || !samplePixelAt(mProperties->lwWindowStart, y1) || !samplePixelAt(mProperties->lwWindowEnd, y2))
        return false;
    x1 = bandStart();
    x2 = bandEnd();
    return true;
}

void VerticalScanAssembler::drawAcross(Y2dDrawer* drawing, int samplePixel) const
{
    y2dMoveTo(drawing, 0, samplePixel);
    y2dDrawLine(drawing, mRender.width(), samplePixel);
}

QPolygonF VerticalScanAssembler::sampleBandPolygon(int pixelA, int pixelB) const
{
    const double w = mRender.width();
    // Corners follow the outline in order; listing them row by row would make the polygon cross
    // itself.
    return QPolygonF({QPointF(0, pixelA), QPointF(w, pixelA), QPointF(w, pixelB), QPointF(0, pixelB)});
}
