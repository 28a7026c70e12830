#pragma once

#include "session/views/viewoptions.h"

#include <atomic>

// The display options of one 2D data view, the child "options" of its
// session entry: rulers, grids, overlays and curves, the palette with its
// thresholds, the reference A-scan and line colours, orientation and
// scrolling, the extraction mode and the zoom with its frame range. The view
// frame loads and saves it as the "options" element of the view in layouts,
// and switches each option on or off for the kind of view.

namespace zel::session {

class AmplitudeThreshold;
class AmplitudeThresholdMeasurement;
class DepthThreshold;
class DepthThresholdMeasurement;
class View2dData;

class ViewOptions2dData : public ViewOptions
{
public:
    class TopRuler;
    class BottomRuler;
    class LeftRuler;
    class RightRuler;
    class Rulers;
    class CircularRuler;
    class VerticalGrid;
    class HorizontalGrid;
    class DotsGrid;
    class Grids;
    class Envelope;
    class ReferenceAScan;
    class PartOverlay;
    class AspectRatioModeToggle;
    class Palette;
    class DacShow;
    class DGSShow;
    class TCGShow;
    class ViewInCalibration;
    class DepthAmplitude;
    class DepthPath;
    class ViewTag;
    class Orientation;
    class ScrollingMode;
    class EncodedScrollingMode;
    class OverlayNbSkips;
    class IFTCulling;
    class PalettePosition;
    class ZoomView;
    class FrameRange;
    class FrameStart;
    class ZoomView2;
    class ZoomSmallestAxisSize;
    class ScrollBar;
    class BoundingBoxSize;
    class ThresholdPalette;
    class ShowBScan;
    class ThicknessBScanLine;
    class ColorCurLine;
    class ColorMinLine;
    class ColorMaxLine;
    class ColorAvgLine;

    // Object names that the views and the view frame use.
    static const QString GroupName;
    static const QString OrientationName;
    static const QString DepthPathModeName;
    static const QString ZoomName;
    static const QString ZoomFactorName;
    static const QString ZoomAxisFactorName;
    static const QString FrameRangeName;
    static const QString FrameStartName;
    static const QString TopRulerName;
    static const QString BottomRulerName;
    static const QString LeftRulerName;
    static const QString RightRulerName;

    // Must lie below a file and be the child of a 2D view entry.
    ViewOptions2dData(param::Param* parent, const QString& name);
    ~ViewOptions2dData() override;

    // Version-1 elements are migrated on a copy first.
    void loadXml(const QDomElement& element) override;
    unsigned xmlVersion() const override { return 2; }
    // While the group loads, the extraction-mode switch leaves the palette
    // alone: the palette is loaded before the mode.
    bool isLoading() const { return mLoading.load() > 0; }

    // The view entry holding the group (null when the parent is another
    // parameter).
    View2dData* view() const;
    // The frame quantity of the view's file.
    int frameQuantity() const;

    TopRuler* topRuler() const { return mTopRuler; }
    BottomRuler* bottomRuler() const { return mBottomRuler; }
    LeftRuler* leftRuler() const { return mLeftRuler; }
    RightRuler* rightRuler() const { return mRightRuler; }
    Rulers* rulers() const { return mRulers; }
    CircularRuler* circularRuler() const { return mCircularRuler; }
    VerticalGrid* verticalGrid() const { return mVerticalGrid; }
    HorizontalGrid* horizontalGrid() const { return mHorizontalGrid; }
    DotsGrid* dots() const { return mDots; }
    Grids* grids() const { return mGrids; }
    Envelope* envelopeMode() const { return mEnvelopeMode; }
    ReferenceAScan* referenceAScan() const { return mReferenceAScan; }
    PartOverlay* partOverlay() const { return mPartOverlay; }
    AspectRatioModeToggle* aspectRatioModeToggle() const { return mAspectRatioModeToggle; }
    Palette* palette() const { return mPalette; }
    DacShow* dacShow() const { return mDacShow; }
    DGSShow* dgsShow() const { return mDgsShow; }
    TCGShow* tcgShow() const { return mTcgShow; }
    ViewInCalibration* viewInCalibration() const { return mViewInCalibration; }
    DepthAmplitude* depthPathMode() const { return mDepthPathMode; }
    DepthPath* depthPath() const { return mDepthPath; }
    ViewTag* viewTag() const { return mViewTag; }
    Orientation* orientation() const { return mOrientation; }
    ScrollingMode* scrollingMode() const { return mScrollingMode; }
    EncodedScrollingMode* encodedScrollingMode() const { return mEncodedScrollingMode; }
    OverlayNbSkips* nbSkips() const { return mNbSkips; }
    IFTCulling* iftCulling() const { return mIftCulling; }
    PalettePosition* palettePos() const { return mPalettePos; }
    ZoomView* zoom() const { return mZoom; }
    FrameRange* frameRange() const { return mFrameRange; }
    FrameStart* frameStart() const { return mFrameStart; }
    ZoomView2* zoomFactor() const { return mZoomFactor; }
    ZoomSmallestAxisSize* zoomAxisFactor() const { return mZoomAxisFactor; }
    ScrollBar* hScrollBar() const { return mHScrollBar; }
    ScrollBar* vScrollBar() const { return mVScrollBar; }
    BoundingBoxSize* boundingBoxSize() const { return mBoundingBoxSize; }
    ThresholdPalette* lowThreshold() const { return mLowThreshold; }
    ThresholdPalette* highThreshold() const { return mHighThreshold; }
    AmplitudeThreshold* lowAmplitudeThreshold() const { return mLowAmplitudeThreshold; }
    AmplitudeThreshold* highAmplitudeThreshold() const { return mHighAmplitudeThreshold; }
    DepthThreshold* lowDepthThreshold() const { return mLowDepthThreshold; }
    DepthThreshold* highDepthThreshold() const { return mHighDepthThreshold; }
    AmplitudeThresholdMeasurement* lowAmplitudeThresholdMeasurement() const { return mLowAmplitudeMeasurement; }
    AmplitudeThresholdMeasurement* highAmplitudeThresholdMeasurement() const { return mHighAmplitudeMeasurement; }
    DepthThresholdMeasurement* lowDepthThresholdMeasurement() const { return mLowDepthMeasurement; }
    DepthThresholdMeasurement* highDepthThresholdMeasurement() const { return mHighDepthMeasurement; }
    ShowBScan* showBScan() const { return mShowBScan; }
    ColorCurLine* curLineColor() const { return mCurLineColor; }
    ColorMinLine* minLineColor() const { return mMinLineColor; }
    ColorMaxLine* maxLineColor() const { return mMaxLineColor; }
    ColorAvgLine* avgLineColor() const { return mAvgLineColor; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    // The children, owned by the tree (the group is their parent).
    TopRuler* mTopRuler = nullptr;
    BottomRuler* mBottomRuler = nullptr;
    LeftRuler* mLeftRuler = nullptr;
    RightRuler* mRightRuler = nullptr;
    Rulers* mRulers = nullptr;
    CircularRuler* mCircularRuler = nullptr;
    VerticalGrid* mVerticalGrid = nullptr;
    HorizontalGrid* mHorizontalGrid = nullptr;
    DotsGrid* mDots = nullptr;
    Grids* mGrids = nullptr;
    Envelope* mEnvelopeMode = nullptr;
    ReferenceAScan* mReferenceAScan = nullptr;
    PartOverlay* mPartOverlay = nullptr;
    AspectRatioModeToggle* mAspectRatioModeToggle = nullptr;
    Palette* mPalette = nullptr;
    DacShow* mDacShow = nullptr;
    DGSShow* mDgsShow = nullptr;
    TCGShow* mTcgShow = nullptr;
    ViewInCalibration* mViewInCalibration = nullptr;
    DepthAmplitude* mDepthPathMode = nullptr;
    DepthPath* mDepthPath = nullptr;
    ViewTag* mViewTag = nullptr;
    Orientation* mOrientation = nullptr;
    ScrollingMode* mScrollingMode = nullptr;
    EncodedScrollingMode* mEncodedScrollingMode = nullptr;
    OverlayNbSkips* mNbSkips = nullptr;
    IFTCulling* mIftCulling = nullptr;
    PalettePosition* mPalettePos = nullptr;
    ZoomView* mZoom = nullptr;
    FrameRange* mFrameRange = nullptr;
    FrameStart* mFrameStart = nullptr;
    ZoomView2* mZoomFactor = nullptr;
    ZoomSmallestAxisSize* mZoomAxisFactor = nullptr;
    ScrollBar* mHScrollBar = nullptr;
    ScrollBar* mVScrollBar = nullptr;
    BoundingBoxSize* mBoundingBoxSize = nullptr;
    ThresholdPalette* mLowThreshold = nullptr;
    ThresholdPalette* mHighThreshold = nullptr;
    AmplitudeThreshold* mLowAmplitudeThreshold = nullptr;
    AmplitudeThreshold* mHighAmplitudeThreshold = nullptr;
    DepthThreshold* mLowDepthThreshold = nullptr;
    DepthThreshold* mHighDepthThreshold = nullptr;
    AmplitudeThresholdMeasurement* mLowAmplitudeMeasurement = nullptr;
    AmplitudeThresholdMeasurement* mHighAmplitudeMeasurement = nullptr;
    DepthThresholdMeasurement* mLowDepthMeasurement = nullptr;
    DepthThresholdMeasurement* mHighDepthMeasurement = nullptr;
    ShowBScan* mShowBScan = nullptr;
    ColorCurLine* mCurLineColor = nullptr;
    ColorMinLine* mMinLineColor = nullptr;
    ColorMaxLine* mMaxLineColor = nullptr;
    ColorAvgLine* mAvgLineColor = nullptr;

    std::atomic<int> mLoading { 0 };
};

} // namespace zel::session
