/*
 * Turns amplitudes and sample pixels into points, lines and rectangles for views whose samples run
 * along x. Amplitudes become y through amplitudePixel, and the window's bounds become x through
 * samplePixelAt. When a value has no pixel, the method returns false and adds nothing to the
 * caller's list.
 */
#include "views/draw/horizontalscanassembler.h"

#include "views/draw/ascanviewproperties.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/ydraw2d.h"

HorizontalScanAssembler::HorizontalScanAssembler(const ViewRenderData& render, const QVector<int>& amplitudeMap,
    const QVector<int>& sampleMap)
    : ScanAssembler(render, amplitudeMap, sampleMap)
{
}

bool HorizontalScanAssembler::addPoint(QVector<QPoint>& points, qint16 value, int samplePixel) const
{
    int y = 0;
    if (!amplitudePixel(value, y))
        return false;
    points.append(QPoint(samplePixel, y));
    return true;
}

bool HorizontalScanAssembler::addSpan(QVector<QLine>& lines, qint16 minValue, qint16 maxValue, int samplePixel) const
{
    int top = 0;
    int bottom = 0;
    // Both ends are mapped before the append, so a span with one end that has no pixel leaves the
    // list as it was.
    if (!amplitudePixel(maxValue, top) || !amplitudePixel(minValue, bottom))
        return false;
    lines.append(QLine(samplePixel, top, samplePixel, bottom));
    return true;
}

int HorizontalScanAssembler::sampleAxisLength() const { return mRender.width(); }

int HorizontalScanAssembler::bandStart() const
{
    // Positive polarity takes the upper half; otherwise, and without properties, it is the lower
    // one. For a height of 300 the band is 0 to 150 or 150 to 300.
    return mProperties && mProperties->lwPositivePolarity ? 0 : mRender.height() / 2;
}

int HorizontalScanAssembler::bandEnd() const
{
    return mProperties && mProperties->lwPositivePolarity ? mRender.height() / 2 : mRender.height();
}

bool HorizontalScanAssembler::windowRectangle(int& x1, int& x2, int& y1, int& y2) const
{
    // x1 may already be written when this returns false, so the outputs count only on true.
    if (!mProperties || !samplePixelAt(mProperties->lwWindowStart, x1) || !samplePixelAt(mProperties->lwWindowEnd, x2))
        return false;
    y1 = bandStart();
    y2 = bandEnd();
    return true;
}

void HorizontalScanAssembler::drawAcross(Y2dDrawer* drawing, int samplePixel) const
{
    y2dMoveTo(drawing, samplePixel, 0);
    y2dDrawLine(drawing, samplePixel, mRender.height());
}

QPolygonF HorizontalScanAssembler::sampleBandPolygon(int pixelA, int pixelB) const
{
    const double h = mRender.height();
    return QPolygonF({QPointF(pixelA, 0), QPointF(pixelB, 0), QPointF(pixelB, h), QPointF(pixelA, h)});
}
