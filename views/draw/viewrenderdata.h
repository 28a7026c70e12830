#pragma once

#include "views/draw/renderstage.h"
#include "views/draw/stagescratch.h"

#include "enums/catalogue.h"

#include <QColor>
#include <QGradient>
#include <QList>
#include <QPolygonF>
#include <QRgb>
#include <QString>
#include <QVector>

#include <array>
#include <vector>

class Y2dDrawer;
struct GridFlags;
struct ViewKindProperties;

// A view's drawing state: image size and orientation, the index ranges, the
// view kind's record, the pixel maps, the colour table and colour buffer,
// envelopes, overlays and the stages' scratch. Embedded in every view, which
// sets it up through the operations below; the render stages and the map
// processes fill their parts on the view thread under the view's data lock.
class Q_DECL_EXPORT ViewRenderData
{
public:
    // The picture's size in pixels and its orientation. The option's value
    // is kept as it came: one outside the four is no known orientation.
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    zel::enums::viewoptions::Orientation::E orientation() const { return mOrientation; }
    void setPictureSize(int width, int height)
    {
        mWidth = width;
        mHeight = height;
    }
    void setOrientation(int orientation)
    {
        mOrientation = static_cast<zel::enums::viewoptions::Orientation::E>(orientation);
    }

    // How the view shows its data, each set by the view's option of that
    // name: depth rather than amplitude colours and the depth path, the
    // scrolling modes, the zoom rectangle being dragged, a paused live view,
    // the part overlay, the envelope, calibration zone and reference curves,
    // the amplitude threshold (in sample units, compared by magnitude), the
    // zone stripes and the thickness curves' colours (curves 1 to 4; a
    // negative value hides the curve).
    bool depthMode() const { return mDepthMode; }
    int depthPath() const { return mDepthPath; }
    int scrollingMode() const { return mScrollingMode; }
    int encodedScrollingMode() const { return mEncodedScrollingMode; }
    bool zoomRectMode() const { return mZoomRectMode; }
    bool isPaused() const { return mPaused; }
    bool partOverlay() const { return mPartOverlay; }
    bool envelopeShown() const { return mEnvelopeShown; }
    bool calibrationZoneShown() const { return mCalibrationZoneShown; }
    bool referenceShown() const { return mReferenceShown; }
    // Whether the envelope outlives a new pass; no view keeps it yet.
    bool envelopeKept() const { return mEnvelopeKept; }
    qint16 threshold() const { return mThreshold; }
    int stripeCount() const { return mStripeCount; }
    const std::array<int, 4>& thicknessColors() const { return mThicknessColors; }
    void setDepthMode(bool on) { mDepthMode = on; }
    void setDepthPath(int path) { mDepthPath = path; }
    void setScrollingMode(int mode) { mScrollingMode = mode; }
    void setEncodedScrollingMode(int mode) { mEncodedScrollingMode = mode; }
    void setZoomRectMode(bool on) { mZoomRectMode = on; }
    void setPaused(bool on) { mPaused = on; }
    void setPartOverlay(bool on) { mPartOverlay = on; }
    void setEnvelopeShown(bool on) { mEnvelopeShown = on; }
    void setCalibrationZoneShown(bool on) { mCalibrationZoneShown = on; }
    void setReferenceShown(bool on) { mReferenceShown = on; }
    void setThreshold(qint16 level) { mThreshold = level; }
    void setStripeCount(int count) { mStripeCount = count; }
    void setThicknessColors(const std::array<int, 4>& colors) { mThicknessColors = colors; }
    // A new view's modes: no curves shown, one stripe, no zoom rectangle,
    // not paused.
    void resetDisplayModes();

    // The index ranges shown: beams (or lines), samples and amplitudes,
    // first and last included. Each pair is set together, as the view's
    // limits or the kind's sizing work it out.
    int firstBeam() const { return mFirstBeam; }
    int lastBeam() const { return mLastBeam; }
    int firstSample() const { return mFirstSample; }
    int lastSample() const { return mLastSample; }
    int amplitudeMin() const { return mAmplitudeMin; }
    int amplitudeMax() const { return mAmplitudeMax; }
    void setBeamRange(int first, int last)
    {
        mFirstBeam = first;
        mLastBeam = last;
    }
    void setSampleRange(int first, int last)
    {
        mFirstSample = first;
        mLastSample = last;
    }
    void setAmplitudeRange(int minimum, int maximum)
    {
        mAmplitudeMin = minimum;
        mAmplitudeMax = maximum;
    }

    // What the stages draw with, all owned by the view: the view kind's
    // record, the drawer of the picture and the grid lines' flags. Null
    // until the view makes them.
    ViewKindProperties* kindProperties() const { return mProperties; }
    Y2dDrawer* drawer() const { return mDrawer; }
    GridFlags* grid() const { return mGrid; }
    void setKindProperties(ViewKindProperties* properties) { mProperties = properties; }
    void setDrawer(Y2dDrawer* drawer) { mDrawer = drawer; }
    void setGrid(GridFlags* grid) { mGrid = grid; }

    // The envelope of the samples seen (largest and, for signed data,
    // smallest per sample), the curve views' per-beam peaks (largest
    // amplitude and where it lay, the maximum shared with the envelope) and
    // the reference A-scan. A view starts them over with the sizes it draws;
    // the accumulating stages then raise them in place.
    const QVector<qint16>& envelopeMax() const { return mEnvelopeMax; }
    const QVector<qint16>& envelopeMin() const { return mEnvelopeMin; }
    const QVector<quint32>& peakPositions() const { return mPeakPositions; }
    const QVector<qint16>& reference() const { return mReference; }
    void setEnvelope(const QVector<qint16>& maximum, const QVector<qint16>& minimum)
    {
        mEnvelopeMax = maximum;
        mEnvelopeMin = minimum;
    }
    void setBeamPeaks(const QVector<qint16>& maximum, const QVector<quint32>& positions)
    {
        mEnvelopeMax = maximum;
        mPeakPositions = positions;
    }
    void setReference(const QVector<qint16>& samples) { mReference = samples; }
    // Raises the envelope by the first count samples: rectified data raise
    // the maximum only, signed data the maximum or else the minimum.
    void accumulateEnvelope(const qint16* samples, int count, bool rectified);
    // Raises each beam's peak where its sample reaches it, recording the
    // sample's origin from peakIndices.
    void accumulateBeamPeaks(const qint16* samples, int count, const QVector<qint32>& peakIndices);

    // The stages that draw the envelope and the reference curves, as the
    // view kind chose them; null draws none.
    RenderStage curveStage() const { return mCurveStage; }
    RenderStage referenceStage() const { return mReferenceStage; }
    void setCurveStage(RenderStage stage) { mCurveStage = stage; }
    void setReferenceStage(RenderStage stage) { mReferenceStage = stage; }

    // The palette: its name, the amplitude thresholds it was spread between
    // and the stops so spread, and its 8193-entry colour table (ramp 0 to
    // 8189, then no data, no interface, filtered). The table is set on its
    // own, as the view makes it from the stops.
    const QString& paletteName() const { return mPaletteName; }
    double lowThreshold() const { return mLowThreshold; }
    double highThreshold() const { return mHighThreshold; }
    const QGradientStops& paletteStops() const { return mPaletteStops; }
    const QVector<QRgb>& colorTable() const { return mColorTable; }
    void setPalette(const QString& name, double low, double high, const QGradientStops& stops)
    {
        mPaletteName = name;
        mLowThreshold = low;
        mHighThreshold = high;
        mPaletteStops = stops;
    }
    // A new view has chosen no palette yet.
    void clearPaletteName() { mPaletteName.clear(); }
    void setColorTable(const QVector<QRgb>& table) { mColorTable = table; }

    // The per-sample colour buffer, its size and the colour of the entries
    // no stage has coloured. It stays empty until a stage writes to it.
    const QVector<QRgb>& colorBuffer() const { return mColorBuffer; }
    int colorBufferSize() const { return mColorBufferSize; }
    QRgb fillColor() const { return mFillColor; }
    // A new size and fill colour, and an empty buffer; the next write
    // recreates it.
    void resizeColorBuffer(int size, QRgb fillColor)
    {
        mColorBufferSize = size;
        mFillColor = fillColor;
        mColorBuffer.clear();
    }
    // Recreates an empty buffer and makes it this record's own; gives its
    // first entry.
    QRgb* writableColorBuffer()
    {
        if (mColorBuffer.isEmpty())
            mColorBuffer.fill(mFillColor, qMax(mColorBufferSize, 0));
        return mColorBuffer.data();
    }
    // The buffer as a colouring stage leaves it.
    void setColorBuffer(const QVector<QRgb>& colors) { mColorBuffer = colors; }

    // Origin and divisor of the depth colour scale, as the box's stripes
    // last worked them out.
    double colorAxisStart() const { return mColorAxisStart; }
    double colorAxisSpan() const { return mColorAxisSpan; }
    void setColorAxis(double start, double span)
    {
        mColorAxisStart = start;
        mColorAxisSpan = span;
    }

    // What is drawn over the data: the calibration zone, the bands the
    // view kind marks (each polygon with its colour) and the grid's ticks
    // along either axis, in pixels.
    const QList<QPolygonF>& zonePolygons() const { return mZonePolygons; }
    const QList<QColor>& zoneColors() const { return mZoneColors; }
    const QList<QPolygonF>& overlayPolygons() const { return mOverlayPolygons; }
    const QList<QColor>& overlayColors() const { return mOverlayColors; }
    const QList<int>& horizontalTicks() const { return mHorizontalTicks; }
    const QList<int>& verticalTicks() const { return mVerticalTicks; }
    // The zone becomes this one polygon in this colour.
    void setZone(const QPolygonF& polygon, const QColor& color)
    {
        mZonePolygons = {polygon};
        mZoneColors = {color};
    }
    void clearOverlays()
    {
        mOverlayPolygons.clear();
        mOverlayColors.clear();
    }
    void addOverlay(const QPolygonF& polygon, const QColor& color)
    {
        mOverlayPolygons.append(polygon);
        mOverlayColors.append(color);
    }
    void setTicks(bool horizontal, const QList<int>& ticks)
    {
        (horizontal ? mHorizontalTicks : mVerticalTicks) = ticks;
    }

    // Pixel maps (see the map processes): per data index its pixel, per
    // pixel its data index (0x7FFFFFFF: nothing), per pixel line its slice.
    // A view sizes them, the map processes fill them in place.
    const QVector<int>& axisPixelMap() const { return mAxisPixelMap; }
    const QVector<int>& pixelSampleMap() const { return mPixelSampleMap; }
    const QVector<quint32>& lineSliceMap() const { return mLineSliceMap; }
    void setAxisPixelMap(const QVector<int>& map) { mAxisPixelMap = map; }
    void setPixelSampleMap(const QVector<int>& map) { mPixelSampleMap = map; }
    void setLineSliceMap(const QVector<quint32>& map) { mLineSliceMap = map; }
    // The map made this record's own, for a map process to fill; gives its
    // first entry.
    int* writableAxisPixelMap() { return mAxisPixelMap.data(); }
    int* writablePixelSampleMap() { return mPixelSampleMap.data(); }

    // Per position of an encoded view, non-zero until its slice has
    // arrived.
    const QVector<quint8>& missingLines() const { return mMissingLines; }
    void setMissingLines(const QVector<quint8>& flags) { mMissingLines = flags; }
    // Marks the slice of this position arrived; whether the other positions
    // drawn on its pixel line have arrived too.
    bool markSliceArrived(int position);
    // The pixel lines one index position paints in a merged encoded view.
    double indexBandLines() const { return mIndexBandLines; }
    void setIndexBandLines(double lines) { mIndexBandLines = lines; }

    // The render stages' scratch, each part reached only by the stages
    // that own it.
    SliceListScratch& sliceListScratch() { return mSliceListScratch; }
    const SliceListScratch& sliceListScratch() const { return mSliceListScratch; }
    ColorLookupScratch& colorLookupScratch() { return mColorLookupScratch; }
    DepthScratch& depthScratch() { return mDepthScratch; }
    const DepthScratch& depthScratch() const { return mDepthScratch; }

    // The view kind's record when it is of type T, else null.
    template <class T>
    T* properties() const
    {
        return dynamic_cast<T*>(mProperties);
    }

private:
    int mFirstBeam = 0;
    int mLastBeam = 0;
    int mFirstSample = 0;
    int mLastSample = 0;
    int mAmplitudeMin = 0;
    int mAmplitudeMax = 16376;
    ViewKindProperties* mProperties = nullptr;
    Y2dDrawer* mDrawer = nullptr;
    GridFlags* mGrid = nullptr;
    QVector<qint16> mEnvelopeMax;
    QVector<qint16> mEnvelopeMin;
    QVector<quint32> mPeakPositions;
    QVector<qint16> mReference;
    RenderStage mCurveStage = nullptr;
    RenderStage mReferenceStage = nullptr;
    double mColorAxisStart = 0.0;
    double mColorAxisSpan = 0.0;
    QVector<int> mAxisPixelMap;
    QVector<int> mPixelSampleMap;
    QVector<quint32> mLineSliceMap;
    QVector<quint8> mMissingLines;
    double mIndexBandLines = 0.0;
    QList<QPolygonF> mZonePolygons;
    QList<QColor> mZoneColors;
    QList<QPolygonF> mOverlayPolygons;
    QList<QColor> mOverlayColors;
    QList<int> mHorizontalTicks;
    QList<int> mVerticalTicks;
    SliceListScratch mSliceListScratch;
    ColorLookupScratch mColorLookupScratch;
    DepthScratch mDepthScratch;
    int mWidth = 0;
    int mHeight = 0;
    zel::enums::viewoptions::Orientation::E mOrientation = zel::enums::viewoptions::Orientation::HorizontalLeft;
    bool mDepthMode = false;
    int mDepthPath = 0;
    int mScrollingMode = 0;
    int mEncodedScrollingMode = 0;
    bool mZoomRectMode = false;
    bool mPaused = false;
    bool mPartOverlay = false;
    bool mEnvelopeShown = false;
    bool mCalibrationZoneShown = false;
    bool mReferenceShown = false;
    bool mEnvelopeKept = false;
    qint16 mThreshold = 0;
    int mStripeCount = 1;
    std::array<int, 4> mThicknessColors {{-1, -1, -1, -1}};
    QString mPaletteName;
    double mLowThreshold = 0.0;
    double mHighThreshold = 0.0;
    QGradientStops mPaletteStops;
    QVector<QRgb> mColorTable;
    QRgb mFillColor = 0;
    int mColorBufferSize = 0;
    QVector<QRgb> mColorBuffer;
};

inline void ViewRenderData::resetDisplayModes()
{
    mEnvelopeShown = false;
    mCalibrationZoneShown = false;
    mReferenceShown = false;
    mStripeCount = 1;
    mZoomRectMode = false;
    mPaused = false;
}
