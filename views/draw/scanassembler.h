#pragma once

#include <QLine>
#include <QPoint>
#include <QPolygonF>
#include <QVector>

class Y2dDrawer;
struct AScanViewProperties;
class ViewRenderData;

// Turns A-scan samples into drawable geometry for one display orientation,
// so that the trace and marker stages are written once: points of a
// polyline, min-max spans, lines across the amplitude axis, and the
// polygons of marked windows. Made per slice from the view's render record
// and its two maps (amplitude pattern to pixel, sample to pixel); holds
// references only.
class Q_DECL_EXPORT ScanAssembler
{
public:
    virtual ~ScanAssembler();

    // Each adds nothing (and answers false) for a value or pixel the maps
    // do not hold.
    virtual bool addPoint(QVector<QPoint>& points, qint16 value, int samplePixel) const = 0;
    virtual bool addSpan(QVector<QLine>& lines, qint16 minValue, qint16 maxValue, int samplePixel) const = 0;
    virtual int sampleAxisLength() const = 0;
    // The half of the amplitude axis the lateral-wave window covers.
    virtual int bandStart() const = 0;
    virtual int bandEnd() const = 0;
    // The lateral-wave window; false (nothing to draw) when a fraction lies
    // outside [0, 1] or the sample map is empty.
    virtual bool windowRectangle(int& x1, int& x2, int& y1, int& y2) const = 0;
    virtual void drawAcross(Y2dDrawer* drawing, int samplePixel) const = 0;
    virtual QPolygonF sampleBandPolygon(int pixelA, int pixelB) const = 0;
    virtual QPolygonF rectanglePolygon(int x1, int x2, int y1, int y2) const;

    // The sample pixel of a fraction of the sample range: entry
    // round((n - 1) x fraction) of the sample map, so 1 is the last one.
    bool samplePixelAt(double fraction, int& pixel) const;
    bool amplitudePixel(qint16 value, int& pixel) const;

protected:
    ScanAssembler(const ViewRenderData& render, const QVector<int>& amplitudeMap, const QVector<int>& sampleMap);

    const ViewRenderData& mRender;
    const QVector<int>& mAmplitudeMap;
    const QVector<int>& mSampleMap;
    // Null when the view carries no A-scan record.
    const AScanViewProperties* mProperties;
};
