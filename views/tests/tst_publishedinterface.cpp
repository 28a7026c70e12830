// The published interface of the view core and the view types: the members
// other parts of the program and peers reach, with their exact signatures
// (a removed or re-signed member does not compile), the meta-object orders
// of the classes' signals and slots (callers reach them by index) and the
// order of the virtual tables that peers call by place.
#include "views/class/bases/ycscanextractionsettingshandler.h"
#include "views/class/bases/yencodedview.h"
#include "views/class/bases/yncview.h"
#include "views/class/bases/yscrollingstripe.h"
#include "views/class/bases/yscrollingview.h"
#include "views/class/bases/ysinglepassencodedview.h"
#include "views/class/bases/ystripeviewenc.h"
#include "views/class/frame/paletteruler.h"
#include "views/class/frame/ruler.h"
#include "views/class/frame/yparam.h"
#include "views/class/frame/yparamleaf.h"
#include "views/class/frame/yviewinfobar.h"
#include "views/class/frame/yviewtag.h"
#include "views/class/kinds/ydscanencscrolling.h"
#include "views/class/kinds/ymergedcscan.h"
#include "views/class/kinds/ymergedtopview.h"
#include "views/class/kinds/ythicknessbscan.h"
#include "views/class/kinds/ythicknessbscanenc.h"
#include "views/class/kinds/ythicknessbscanscrolling.h"
#include "views/class/kinds/ytofdviewenc.h"
#include "views/class/kinds/ywedgedelaycurveview.h"
#include "views/class/viewthread.h"
#include "views/class/ycalibrationcurveview.h"
#include "views/class/yslscan/centeredtextitem.h"
#include "views/class/yslscan/circularruleritem.h"
#include "views/class/yslscan/grid.h"
#include "views/class/yslscan/scrollbar.h"
#include "views/class/yslscan/sectorialscanview.h"
#include "views/class/yslscan/welditem.h"
#include "views/class/yslscan/yslscan.h"
#include "views/class/yascan.h"
#include "views/class/yview.h"
#include "views/class/yviewframe.h"
#include "views/class/yviewwidget.h"

#include "testsupport/publishedinterface.h"

#include <vector>

namespace {

using namespace zel::test;

// Opens the protected members a test must take the address of.
struct OpenWidget : YViewWidget {
    using YViewWidget::gestureEvent;
    using YViewWidget::panTriggered;
    using YViewWidget::pinchTriggered;
};
// The using-declarations make these names public without overriding anything, so a pointer formed
// through OpenAScan is still a pointer to the A-scan's own function and has the same place in the
// table. Access is checked in the class an expression names. That is why the view's table can name
// these operations through YView itself, while the A-scan's table goes through this struct. A
// protected A-scan member added to that table needs its line here first, or the entry does not
// compile. No object of this type is created here.
struct OpenAScan : YAScan {
    using YAScan::appendDrawStages;
    using YAScan::appendEnvelopeDrawStages;
    using YAScan::appendPreDrawStages;
    using YAScan::appendReferenceDrawStages;
    using YAScan::beforeRenderSlices;
    using YAScan::envelopeStages;
    using YAScan::extractorSettings;
    using YAScan::readerSettings;
    using YAScan::referenceStages;
};
// Only the signature check needs this opener: init is pinned there as OpenView's, and the table of
// the view's virtuals does not list it. Forming the address needs no instance, so no view is built
// for it.
struct OpenView : YView {
    using YView::init;
};

using zel::cursor::Axis;
using zel::datasource::CumulatorSettings;
using zel::datasource::ExtractorSettings;
using zel::datasource::ReaderSettings;
using zel::datasource::SliceList;
using zel::datasource::TransformerSettings;
using zel::param::Transaction;
using Samples = QVector<signed short>;

// The compiler does the checking. Each entry spells out a full signature, so a changed return
// type, parameter or const stops the build instead of failing at run time, and by the time the
// test runs there is nothing left to assert. Overloads are told apart by their parameter lists:
// connectDisplay is pinned twice, once for a widget and once for an object with a name, so that
// losing either form is noticed. The order of the entries carries no meaning here, unlike in the
// tests below.
TEST(PublishedInterface, TheNamedMembersCompileWithTheirSignatures)
{
    // An entry gives the class, the return type, the name, the parameter list and, for a const
    // member, a trailing const. The parameter list keeps its own parentheses because the
    // preprocessor splits macro arguments at bare commas: in mirrorPoint's entry, (int&, int&)
    // passes as one argument. Angle brackets give no such cover, so a class or return type with
    // two template arguments would need an alias first. YParamLeaf<zel::datatype::Length> has a
    // single argument and can stand as it is.
    const int members = pinned(
        // YView: its operations for other parts, its position axes and
        // frame rate, its cursor creators.
        ZEL_PIN(YView, void, disconnectDataFeed, ()),
        ZEL_PIN(YView, zel::session::Cursor*, masterCursor, (), const),
        ZEL_PIN(YView, QString, masterCursorName, (), const),
        ZEL_PIN(YView, int, orientation, (), const),
        ZEL_PIN(YView, void, mirrorPoint, (int&, int&), const),
        ZEL_PIN(YView, double, frameRate, ()),
        ZEL_PIN(YView, bool, widgetIsDestroying, (), const),
        ZEL_PIN(YView, bool, zoomRectMode, (), const),
        ZEL_PIN(YView, void, toggleZoomRectMode, ()),
        ZEL_PIN(YView, bool, widgetHasFocus, (), const),
        ZEL_PIN(YView, int, scrollingMode, (), const),
        ZEL_PIN(YView, bool, isEncodedScroll, (), const),
        ZEL_PIN(YView, zel::datasource::ExtractorType, firstStepType, (), const),
        ZEL_PIN(YView, zel::datasource::CumulatorType, lastStepType, (), const),
        ZEL_PIN(YView, SliceList, lastSliceList, ()),
        ZEL_PIN(YView, void, callEnvelopeStages, ()),
        ZEL_PIN(YView, void, callReferenceStages, ()),
        ZEL_PIN(YView, void, requestClear, ()),
        ZEL_PIN(YView, void, setTicks, (bool, const QList<int>&)),
        ZEL_PIN(YView, void, setEnvelopeDisplay, (bool)),
        ZEL_PIN(YView, void, setReferenceDisplay, (bool)),
        ZEL_PIN(YView, void, setCalibrationZoneMode, (int)),
        ZEL_PIN(YView, void, clearCalibrationZone, ()),
        ZEL_PIN(YView, void, setEncoderPositions, (double, double, double)),
        ZEL_PIN(YView, void, setOrientation, (int, bool)),
        ZEL_PIN(YView, void, setDepthPath, (int)),
        ZEL_PIN(YView, void, setScrollingMode, (int)),
        ZEL_PIN(YView, void, setEncodedScrollingMode, (int)),
        ZEL_PIN(YView, void, setDepthPathMode, (int)),
        ZEL_PIN(YView, Axis, horizontalPositionAxis, (), const),
        ZEL_PIN(YView, Axis, verticalPositionAxis, (), const),
        ZEL_PIN(YView, Axis, horizontalAxisForDepthPath, (), const),
        ZEL_PIN(YView, Axis, verticalAxisForDepthPath, (), const),
        ZEL_PIN(YView, int, axisUnit, (const Axis&), const),
        ZEL_PIN(YView, void, axisRangeInterpolant, (zel::interpolation::PiecewiseInterpolant&, int)),
        ZEL_PIN(YView, void, notify, (unsigned)),
        ZEL_PIN(YView, QString, title, (), const),
        ZEL_PIN(YView, void, calculateNbBucketStripes, ()),
        ZEL_PIN(YView, void, extractSquareBox, (Transaction&, ExtractorSettings&)),
        ZEL_PIN(OpenView, void, init, ()),
        ZEL_PIN(YView, QString, addAngularBox, (int)),
        ZEL_PIN(YView, QString, addAngularCursor, (int)),
        ZEL_PIN(YView, QString, addCorrectedBox, (int)),
        ZEL_PIN(YView, QString, addFreeHandCursor, (int)),
        ZEL_PIN(YView, QString, addHyperbolicCursor, (int)),
        ZEL_PIN(YView, void, linkCursors, (YView*, const QString&, const QString&)),
        ZEL_PIN(YView, QString, unlinkCursor, (const QString&)),
        ZEL_PIN(YView, bool, verticalShowsFrames, (), const),
        ZEL_PIN(YView, bool, horizontalShowsFrames, (), const),
        ZEL_PIN(YView, double, valueAt, (int), const),
        ZEL_PIN(YView, const QList<RenderStage>&, renderContext, ()),
        ZEL_PIN(YView, void, DataSizeChangedCurve, ()),
        ZEL_PIN(YView, void, DataSizeChangedFrameByBeam, ()),
        ZEL_PIN(YView, void, DataSizeChangedLineBySample, ()),
        ZEL_PIN(YView, void, DataSizeChangedFrameBySample, ()),
        ZEL_PIN(YView, void, DataSizeChangedBeamBySample, ()),
        ZEL_PIN(YView, void, DataSizeChangedSampleByBeam, ()),
        ZEL_PIN(YView, void, DataSizeChangedStripes, ()),
        ZEL_PIN(YView, void, DataSizeChangedScrollingStripes, ()),
        ZEL_PIN(YView, void, DataSizeChangedStripeFrames, ()),
        ZEL_PIN(YView, void, DataSizeChangedEncodedFrames, ()),

        // The view thread.
        ZEL_PIN(ViewThread, bool, connectDisplay, (QWidget*)),
        ZEL_PIN(ViewThread, bool, connectDisplay, (QObject*, const char*)),
        ZEL_PIN(ViewThread, void, disconnectDisplay, ()),
        ZEL_PIN(ViewThread, void, connectNewFrameLive, ()),
        ZEL_PIN(ViewThread, void, executePipelineLive, (zel::session::Frame)),
        ZEL_PIN(ViewThread, void, setSettingsLive, (ExtractorSettings, TransformerSettings, CumulatorSettings)),
        ZEL_PIN(ViewThread, void, setSettingsAnalysis,
            (ReaderSettings, ExtractorSettings, TransformerSettings, CumulatorSettings)),

        // The view widget.
        ZEL_PIN(YViewWidget, bool, isDestroying, (), const),
        ZEL_PIN(YViewWidget, void, setDestroying, ()),
        ZEL_PIN(YViewWidget, YView*, view, (), const),
        ZEL_PIN(YViewWidget, void, setView, (YView*)),

        // The view frame.
        ZEL_PIN(YViewFrame, bool, layoutFrame, (int, int)),
        ZEL_PIN(YViewFrame, void, SetShowHideRulersGrid, (int)),
        ZEL_PIN(YViewFrame, void, SetOptionsAvailability, ()),
        ZEL_PIN(YViewFrame, void, AdjustTopRulers, ()),
        ZEL_PIN(YViewFrame, void, AdjustLeftRulers, ()),
        ZEL_PIN(YViewFrame, QList<ViewPositionAxis>, positionAxes, (), const),

        // The tag parameters.
        ZEL_PIN(YParam, bool, isNull, (), const),
        ZEL_PIN(YParam, QString, helpFile, (), const),
        ZEL_PIN(YParam, QString, helpString, (), const),
        ZEL_PIN(YParam, QVariant, min, (), const),
        ZEL_PIN(YParam, QVariant, max, (), const),
        ZEL_PIN(YParam, QString, unitString, ()),
        ZEL_PIN(YParam, QString, extraText, ()),
        ZEL_PIN(YParam, QString, invalidReason, (), const),
        ZEL_PIN(YParam, int, widgetProperties, ()),
        ZEL_PIN(YParam, QObject*, receiver, ()),
        ZEL_PIN(YParam, void, setReceiver, (QObject*)),
        ZEL_PIN(YParam, QString, leafName, ()),
        ZEL_PIN(YParamLeaf<zel::datatype::Length>, QString, invalidReason, (), const),
        ZEL_PIN(YParamLeaf<zel::datatype::Length>, void, setReceiver, (QObject*)),

        // The rulers.
        ZEL_PIN(Ruler, double, valueSpan, (), const),
        ZEL_PIN(Ruler, void, hideAllIndicators, ()),
        ZEL_PIN(Ruler, void, setIndicatorEndValue, (Ruler::Indicator, double)),
        ZEL_PIN(Ruler, void, setIndicatorStartValue, (Ruler::Indicator, double)),
        ZEL_PIN(Ruler, void, setIndicatorValue, (Ruler::Indicator, double)),
        ZEL_PIN(Ruler, void, setIndicatorStyle, (Ruler::Indicator, int)),
        ZEL_PIN(Ruler, Ruler::IndicatorShape, indicatorShape, (Ruler::Indicator), const),
        ZEL_PIN(Ruler, QColor, indicatorColor, (Ruler::Indicator), const),
        ZEL_PIN(Ruler, bool, isIndicatorVisible, (Ruler::Indicator), const),
        ZEL_PIN(Ruler, double, startValue, (), const),
        ZEL_PIN(Ruler, double, endValue, (), const),
        ZEL_PIN(Ruler, QColor, labelColor, (double), const),
        ZEL_PIN(PaletteRuler, void, setPalette, (const QGradientStops&, bool, double)),

        // The information bar and its forwarders.
        ZEL_PIN(YViewInfoBar, void, addValueTag, (QWidget*)),
        ZEL_PIN(YViewInfoBar, void, addIndicatorTag, (QWidget*)),
        ZEL_PIN(YViewInfoBar, void, addTagGroup, (const QList<YViewTag*>&)),
        ZEL_PIN(YViewInfoBar, void, clearTagGroups, ()),
        ZEL_PIN(YViewInfoBar, int, arrangementCode, (), const),
        ZEL_PIN(YViewInfoBar, int, arrange, (int, int, int)),

        // The calibration-curve views and the encoded bases.
        ZEL_PIN(YCalibrationCurveView, QList<CurveBeamRecord>, calibrationCurvePoints, ()),
        ZEL_PIN(YCalibrationCurveView, void, fillZoneStripes,
            (ExtractorSettings&, int, double, double, unsigned, unsigned, int)),
        ZEL_PIN(YCalibrationCurveView, void, setZoneStripes,
            (ExtractorSettings&, int, double, double, unsigned, unsigned, bool)),
        ZEL_PIN(YCalibrationCurveView, void, fillCurvePoint, (CurveBeamRecord&, int)),
        ZEL_PIN(YCalibrationCurveView, void, resetEnvelope, ()),
        ZEL_PIN(YSinglePassEncodedView, void, resetDataBuffer, ()),
        ZEL_PIN(YCScanExtractionSettingsHandler, void, subscribeToParamSys, ()),

        // The sectorial and linear scan view and its scene.
        ZEL_PIN(YSLScan, ScrollBar*, horizontalBar, (), const),
        ZEL_PIN(YSLScan, ScrollBar*, verticalBar, (), const),
        ZEL_PIN(YSLScan, void, refreshBoundingRect, (bool)),
        ZEL_PIN(YSLScan, void, widgetResized, ()),
        ZEL_PIN(CenteredTextItem, QRectF, deviceRect, (), const),
        ZEL_PIN(CenteredTextItem, CenteredTextItem*, previousItem, (), const),
        ZEL_PIN(CenteredTextItem, QString, text, (), const),
        ZEL_PIN(CenteredTextItem, QFont, font, (), const),
        ZEL_PIN(CenteredTextItem, bool, isShown, (), const),
        ZEL_PIN(ScrollBar, void, scrollBy, (double)),
        ZEL_PIN(ScrollBar, double, position, (), const),
        ZEL_PIN(ScrollBar, void, setPosition, (double)),
        ZEL_PIN(CircularRulerItem, void, setPixelSize, (double)),
        ZEL_PIN(CircularRulerItem, double, pixelSize, (), const),
        ZEL_PIN(WeldItem, void, refreshWeldGeometry, ()));
    // The number goes into the test report as a property of this test and is compared with
    // nothing, so adding or dropping an entry above needs no second edit here.
    RecordProperty("members", members);
}

// A caller built against the class calls a virtual by its place in the table, and that place
// follows the order of declaration. Moving a declaration still compiles, so the signature check
// above cannot notice it and the order has to be tested at run time. For example, computeLimits
// stands second and horizontalRange third; a new virtual declared between them would push
// horizontalRange and everything behind it one place on, and existing callers would land in the
// wrong function. The entries must therefore keep the order of the table and not be sorted or
// grouped.
TEST(PublishedInterface, YViewsOwnVirtualsStandInTheirPublishedOrder)
{
    // The operations YView adds to its table, the ones the cursors' host
    // reaches included, in their published places: right after QObject's,
    // one after another. The host's own operations (a base of their own)
    // and the view's other operations stand after them.
    const std::vector<VirtualEntry> entries = {
        ZEL_VIRTUAL(YView, QList<ViewPositionAxis>, positionAxes, (), const),
        ZEL_VIRTUAL(YView, void, computeLimits, ()),
        ZEL_VIRTUAL(YView, void, horizontalRange, (float&, float&)),
        ZEL_VIRTUAL(YView, void, verticalRange, (float&, float&)),
        ZEL_VIRTUAL(YView, void, cursorPosToPixel, (zel::session::CursorPos*, int&, int&)),
        ZEL_VIRTUAL(YView, void, dataPointToPixel, (ViewDataPoint&)),
        ZEL_VIRTUAL(YView, void, clearBuffers, ()),
        ZEL_VIRTUAL(YView, double, valueAt, (int), const),
        ZEL_VIRTUAL(YView, void, refreshSize, ()),
        ZEL_VIRTUAL(YView, QString, addAngularBox, (int)),
        ZEL_VIRTUAL(YView, QString, addAngularCursor, (int)),
        ZEL_VIRTUAL(YView, QString, addCorrectedBox, (int)),
        ZEL_VIRTUAL(YView, QString, addFreeHandCursor, (int)),
        ZEL_VIRTUAL(YView, QString, addHyperbolicCursor, (int)),
        ZEL_VIRTUAL(YView, void, clearDisplay, ()),
        ZEL_VIRTUAL(YView, void, showCircularRuler, ()),
        ZEL_VIRTUAL(YView, void, subscribeToParamSys, ()),
        ZEL_VIRTUAL(YView, void, cancelZoomRectangle, ()),
        ZEL_VIRTUAL(YView, void, freeze, ()),
        ZEL_VIRTUAL(YView, void, paint, (QPainter*)),
        ZEL_VIRTUAL(YView, void, resize, (int, int, QPaintDevice*)),
        ZEL_VIRTUAL(YView, void, unfreeze, ()),
        ZEL_VIRTUAL(YView, void, initialize, ()),
        ZEL_VIRTUAL(YView, void, setWidget, (QWidget*)),
        ZEL_VIRTUAL(YView, bool, isMirroredHorizontally, (), const),
        ZEL_VIRTUAL(YView, bool, isMirroredVertically, (), const),
        ZEL_VIRTUAL(YView, bool, verticalShowsFrames, (), const),
        ZEL_VIRTUAL(YView, bool, horizontalShowsFrames, (), const),
        ZEL_VIRTUAL(YView, int, horizontalUnit, (), const),
        ZEL_VIRTUAL(YView, int, verticalUnit, (), const),
        ZEL_VIRTUAL(YView, Axis, horizontalAxis, (), const),
        ZEL_VIRTUAL(YView, Axis, verticalAxis, (), const),
        ZEL_VIRTUAL(YView, void, drawPartOverlay, (QPainter*)),
        ZEL_VIRTUAL(YView, void, drawZoomRectangle, (QPainter*)),
        ZEL_VIRTUAL(YView, void, mousePress, (QWidget*, QMouseEvent*)),
        ZEL_VIRTUAL(YView, void, mouseMove, (QWidget*, QMouseEvent*)),
        ZEL_VIRTUAL(YView, void, mouseRelease, (QWidget*, QMouseEvent*)),
        ZEL_VIRTUAL(YView, void, mouseLeave, (QWidget*)),
        ZEL_VIRTUAL(YView, void, mouseDoubleClick, (QWidget*, QMouseEvent*)),
        ZEL_VIRTUAL(YView, void, wheel, (QWidget*, QWheelEvent*)),
        ZEL_VIRTUAL(YView, void, resetZoom, ()),
        ZEL_VIRTUAL(YView, void, cancelKey, ()),
        ZEL_VIRTUAL(YView, void, zoomKey, (bool)),
        ZEL_VIRTUAL(YView, void, stepKey, (int, int)),
        ZEL_VIRTUAL(YView, void, pinchGesture, (QGesture*)),
        ZEL_VIRTUAL(YView, void, panGesture, (QGesture*)),
        ZEL_VIRTUAL(YView, void, zoomStepVertical, (double)),
        ZEL_VIRTUAL(YView, void, zoomStepHorizontal, (double)),
        ZEL_VIRTUAL(YView, void, setZoomRectMode, (bool)),
        ZEL_VIRTUAL(YView, void, linkCursors, (YView*, const QString&, const QString&)),
        ZEL_VIRTUAL(YView, QString, unlinkCursor, (const QString&)),
        ZEL_VIRTUAL(YView, void, allocateExtendedProperties, ()),
        ZEL_VIRTUAL(YView, void, restartDataFeed, ()),
        ZEL_VIRTUAL(YView, void, envelopeStages, ()),
        ZEL_VIRTUAL(YView, void, referenceStages, ()),
        // The nine stage builders, first to ninth.
        ZEL_VIRTUAL(YView, void, appendPlacementStages, (QList<RenderStage>&)),
        ZEL_VIRTUAL(YView, void, appendEnvelopeStages, (QList<RenderStage>&)),
        ZEL_VIRTUAL(YView, void, appendPreColorStages, (QList<RenderStage>&)),
        ZEL_VIRTUAL(YView, void, appendColorStages, (QList<RenderStage>&)),
        ZEL_VIRTUAL(YView, void, appendPreDrawStages, (QList<RenderStage>&)),
        ZEL_VIRTUAL(YView, void, appendDrawStages, (QList<RenderStage>&)),
        ZEL_VIRTUAL(YView, void, appendEnvelopeDrawStages, (QList<RenderStage>&)),
        ZEL_VIRTUAL(YView, void, appendReferenceDrawStages, (QList<RenderStage>&)),
        ZEL_VIRTUAL(YView, void, appendOverlayStages, (QList<RenderStage>&)),
        ZEL_VIRTUAL(YView, void, orientationChanged, (int)),
        ZEL_VIRTUAL(YView, void, readerSettings, (Transaction&, ReaderSettings&)),
        ZEL_VIRTUAL(YView, void, extractorSettings, (Transaction&, ExtractorSettings&)),
        ZEL_VIRTUAL(YView, void, transformerSettings, (Transaction&, TransformerSettings&)),
        ZEL_VIRTUAL(YView, void, cumulatorSettings, (Transaction&, CumulatorSettings&)),
        ZEL_VIRTUAL(YView, void, beforeRenderSlices, (const SliceList&)),
        ZEL_VIRTUAL(YView, void, updateParamSysBasic, ()),
        ZEL_VIRTUAL(YView, void, updateParamSysCritical, ()),
        ZEL_VIRTUAL(YView, void, updateParamSysMeasure, ()),
        ZEL_VIRTUAL(YView, void, updateParamSysRuntime, ()),
        ZEL_VIRTUAL(YView, void, updateParamSysState, ()),
        ZEL_VIRTUAL(YView, void, updateViewThreadSettings, ()),
        ZEL_VIRTUAL(YView, void, refreshCalibrationZone, ()),
        ZEL_VIRTUAL(YView, void, refreshEncPos, ()),
        ZEL_VIRTUAL(YView, void, updatePalette, ()),
        ZEL_VIRTUAL(YView, void, askForWidgetUpdate, ()),
        ZEL_VIRTUAL(YView, bool, exportToCSV, (QString)),
        ZEL_VIRTUAL(YView, bool, saveRefAScanToCSV, (QString, Samples*)),
        ZEL_VIRTUAL(YView, void, saveEnvelopeToRefAScan, (Samples&, bool)),
        ZEL_VIRTUAL(YView, void, getRefAScanData, (Samples*)),
        ZEL_VIRTUAL(YView, void, loadRefAScan, (Samples)),
    };
    // This is the strict check of the two: the list has to begin at the first place behind
    // QObject's table and run on without a gap. Relative order alone would not be enough for
    // callers that count places, since one extra virtual in front of positionAxes would shift the
    // whole list and still leave it in order.
    expectVirtualsRightAfter<QObject>("YView", entries);
    // The remaining operations are checked for order only. Starting with entries.back(), which is
    // loadRefAScan, ties this tail to the strict list, so that emptyAreaColor and the rest must
    // come after the last published place. An entry added at the end of the list above becomes the
    // new anchor by itself. The list is never empty, which back() requires.
    expectVirtualOrder("YView's own",
        {entries.back(), ZEL_VIRTUAL(YView, QRgb, emptyAreaColor, (), const),
            ZEL_VIRTUAL(YView, void, beforeAnalysisPass, ()),
            ZEL_VIRTUAL(YView, void, refreshCursorResults, ()),
            ZEL_VIRTUAL(YView, int, viewType, (), const)});
    // The host adds nothing to QObject's table: its operations are a base
    // of their own.
    EXPECT_EQ(firstSlotAfter<CursorHost>(), firstSlotAfter<QObject>());
    // YNCView appends one operation of its own after the last of YView.
    expectVirtualOrder({ZEL_VIRTUAL(YNCView, void, loadRefAScan, (Samples)),
        ZEL_VIRTUAL(YNCView, void, zoomAt, (int, double))});
}

// An override takes over the place of the function it overrides, whatever order YAScan declares
// its members in, so the list follows YView's order. It is a selection with gaps: between
// clearBuffers and addFreeHandCursor the view has five more operations, from valueAt to
// addCorrectedBox, which is why order is checked here and not adjacency. If horizontalAxis lost
// its const in both YAScan and this list while YView kept it, it would be a new virtual behind all
// of the view's places and no longer stand before verticalAxis.
TEST(PublishedInterface, TheAScansOverridesStandInTheViewsOrder)
{
    // The A-scan's overrides of the view's operations.
    expectVirtualOrder("YAScan",
        {ZEL_VIRTUAL(YAScan, QList<ViewPositionAxis>, positionAxes, (), const),
            ZEL_VIRTUAL(YAScan, void, computeLimits, ()), ZEL_VIRTUAL(YAScan, void, horizontalRange, (float&, float&)),
            ZEL_VIRTUAL(YAScan, void, verticalRange, (float&, float&)),
            ZEL_VIRTUAL(YAScan, void, cursorPosToPixel, (zel::session::CursorPos*, int&, int&)),
            ZEL_VIRTUAL(YAScan, void, dataPointToPixel, (ViewDataPoint&)), ZEL_VIRTUAL(YAScan, void, clearBuffers, ()),
            ZEL_VIRTUAL(YAScan, QString, addFreeHandCursor, (int)), ZEL_VIRTUAL(YAScan, void, subscribeToParamSys, ()),
            ZEL_VIRTUAL(YAScan, bool, isMirroredHorizontally, (), const),
            ZEL_VIRTUAL(YAScan, bool, isMirroredVertically, (), const),
            ZEL_VIRTUAL(YAScan, Axis, horizontalAxis, (), const),
            ZEL_VIRTUAL(YAScan, Axis, verticalAxis, (), const), ZEL_VIRTUAL(YAScan, void, drawPartOverlay, (QPainter*)),
            ZEL_VIRTUAL(YAScan, void, allocateExtendedProperties, ()), ZEL_VIRTUAL(OpenAScan, void, envelopeStages, ()),
            ZEL_VIRTUAL(OpenAScan, void, referenceStages, ()),
            ZEL_VIRTUAL(OpenAScan, void, appendPreDrawStages, (QList<RenderStage>&)),
            ZEL_VIRTUAL(OpenAScan, void, appendDrawStages, (QList<RenderStage>&)),
            ZEL_VIRTUAL(OpenAScan, void, appendEnvelopeDrawStages, (QList<RenderStage>&)),
            ZEL_VIRTUAL(OpenAScan, void, appendReferenceDrawStages, (QList<RenderStage>&)),
            ZEL_VIRTUAL(OpenAScan, void, readerSettings, (Transaction&, ReaderSettings&)),
            ZEL_VIRTUAL(OpenAScan, void, extractorSettings, (Transaction&, ExtractorSettings&)),
            ZEL_VIRTUAL(OpenAScan, void, beforeRenderSlices, (const SliceList&)),
            ZEL_VIRTUAL(YAScan, void, updateParamSysCritical, ()), ZEL_VIRTUAL(YAScan, void, updateParamSysMeasure, ()),
            ZEL_VIRTUAL(YAScan, bool, exportToCSV, (QString)),
            ZEL_VIRTUAL(YAScan, bool, saveRefAScanToCSV, (QString, Samples*)),
            ZEL_VIRTUAL(YAScan, void, saveEnvelopeToRefAScan, (Samples&, bool)),
            ZEL_VIRTUAL(YAScan, void, getRefAScanData, (Samples*)), ZEL_VIRTUAL(YAScan, void, loadRefAScan, (Samples))});
}

// These tables are short enough to share one loop. Only the order within a class is checked;
// nothing here ties a class's first entry to the end of its base's table, as is done for YView.
// Some signatures are held by this test alone: of the 27 YParam operations listed, the signature
// check pins 12, and the others, such as isUiEnabled, precision and toString, are spelled out only
// here.
TEST(PublishedInterface, TheOtherClassesVirtualsStandInTheirPublishedOrder)
{
    // The name in cls is just a label for failure messages. The class under test comes from the
    // entries themselves, so the two can differ: the row labelled YViewWidget reaches its
    // protected members through OpenWidget.
    struct Table {
        const char* cls;
        std::vector<VirtualEntry> entries;
    };
    // The rows may stand in any order, but the entries inside a row must follow the class's
    // declarations. To cover another class, add a row; if one of its virtuals is protected, give
    // the class an opener like those at the top and name the entry through it.
    const Table tables[] = {
        {"YParam",
            {ZEL_VIRTUAL(YParam, bool, isNull, (), const), ZEL_VIRTUAL(YParam, QString, helpFile, (), const),
                ZEL_VIRTUAL(YParam, QString, helpString, (), const), ZEL_VIRTUAL(YParam, QVariant, min, (), const),
                ZEL_VIRTUAL(YParam, QVariant, max, (), const), ZEL_VIRTUAL(YParam, QString, unitString, ()),
                ZEL_VIRTUAL(YParam, QString, extraText, ()), ZEL_VIRTUAL(YParam, QString, invalidReason, (), const),
                ZEL_VIRTUAL(YParam, int, widgetProperties, ()), ZEL_VIRTUAL(YParam, bool, isUiEnabled, ()),
                ZEL_VIRTUAL(YParam, bool, isEnumerable, ()), ZEL_VIRTUAL(YParam, bool, isValid, ()),
                ZEL_VIRTUAL(YParam, bool, isShown, ()), ZEL_VIRTUAL(YParam, int, precision, (), const),
                ZEL_VIRTUAL(YParam, QVariant, step, (), const), ZEL_VIRTUAL(YParam, QString, name, ()),
                ZEL_VIRTUAL(YParam, int, variantType, (), const), ZEL_VIRTUAL(YParam, QVariant, value, ()),
                ZEL_VIRTUAL(YParam, void, setValue, (const QVariant&)),
                ZEL_VIRTUAL(YParam, bool, isValidValue, (const QVariant&)),
                ZEL_VIRTUAL(YParam, bool, isEqual, (const QVariant&, const QVariant&)),
                ZEL_VIRTUAL(YParam, zel::param::Leaf::ChoiceList, choices, (), const),
                ZEL_VIRTUAL(YParam, QObject*, receiver, ()), ZEL_VIRTUAL(YParam, void, setReceiver, (QObject*)),
                ZEL_VIRTUAL(YParam, QString, leafName, ()), ZEL_VIRTUAL(YParam, QVariant, fromString, (const QString&), const),
                ZEL_VIRTUAL(YParam, QString, toString, (const QVariant&), const)}},
        {"Ruler", {ZEL_VIRTUAL(Ruler, void, hideRuler, ()), ZEL_VIRTUAL(Ruler, void, drawBackground, (QPainter*))}},
        {"YViewWidget",
            {ZEL_VIRTUAL(OpenWidget, bool, gestureEvent, (QGestureEvent*)),
                ZEL_VIRTUAL(OpenWidget, void, pinchTriggered, (QPinchGesture*)),
                ZEL_VIRTUAL(OpenWidget, void, panTriggered, (QPanGesture*))}},
        {"Grid", {ZEL_VIRTUAL(Grid, QSize, size, (), const), ZEL_VIRTUAL(Grid, bool, isValid, (), const)}},
        {"ScrollBar",
            {ZEL_VIRTUAL(ScrollBar, void, scrollBy, (double)), ZEL_VIRTUAL(ScrollBar, double, position, (), const),
                ZEL_VIRTUAL(ScrollBar, void, setPosition, (double))}},
    };
    // The rows are taken by reference, because a copy would duplicate the whole vector of entries
    // on each pass.
    for (const Table& table : tables) {
        // All rows are checked by the same call, so a failure's own location would not tell which
        // class is meant. The trace adds the label to failures reported during this pass and ends
        // with it, so it has to be set before the check.
        SCOPED_TRACE(table.cls);
        // This form takes no class name, unlike the calls for YView and YAScan, because the trace
        // above already supplies it.
        expectVirtualOrder(table.entries);
    }
}

// Qt's meta-object compiler numbers a class's signals first and its slots after them, each group
// in the order of declaration, and callers that use the index depend on those numbers. In YView's
// list signalCloseEvent is 0 and updatePalette is 11. A slot declared anywhere before
// updatePalette makes it 12, and so does a new signal, even one declared at the very end of the
// signals, because all slots move back by one. None of this shows up when compiling. The numbers
// are relative to the class: inherited methods are counted before them.
TEST(PublishedInterface, SignalsAndSlotsStandInTheirPublishedOrder)
{
    // The entries in methods are signatures as the meta-object stores them: no blank after a
    // comma, and a const reference written as the plain type, while a reference that is not const
    // keeps its "&", as in saveEnvelopeToRefAScan. The class's signals must come first in the
    // list, because ownSignals counts them from the front; it must not exceed the number of
    // entries, or the range built from it would run past the end.
    struct Table {
        const QMetaObject* meta;
        std::vector<const char*> methods;
        int ownSignals;
    };
    // Each short form takes an index of its own, so adding or removing a default argument shifts
    // everything behind it. In YView, saveRefAScanToCSV has two defaults and fills three places.
    // The lists of base and subclass can differ in this: getRefAScanData has a short form in YView
    // but none in YAScan. A slot that a subclass declares again is listed again, since it gets an
    // entry in that class too. The long setSettings signatures are adjacent literals that join
    // into one string; a comma between the pieces would turn them into two entries.
    const Table tables[] = {
        // The five data slots have default arguments: the meta-object holds
        // each shorter form right after the full one.
        {&YView::staticMetaObject,
            {"signalCloseEvent(bool)", "slotClear()", "executeViewThread()", "updateParamSysBasic()",
                "updateParamSysCritical()", "updateParamSysMeasure()", "updateParamSysRuntime()",
                "updateParamSysState()", "updateViewThreadSettings()", "refreshCalibrationZone()", "refreshEncPos()",
                "updatePalette()", "askForWidgetUpdate()", "masterCursorChanged()", "exportToCSV(QString)",
                "exportToCSV()", "saveRefAScanToCSV(QString,QVector<signed short>*)", "saveRefAScanToCSV(QString)",
                "saveRefAScanToCSV()", "saveEnvelopeToRefAScan(QVector<signed short>&,bool)",
                "saveEnvelopeToRefAScan(QVector<signed short>&)", "getRefAScanData(QVector<signed short>*)", "getRefAScanData()",
                "loadRefAScan(QVector<signed short>)"},
            1},
        {&ViewThread::staticMetaObject,
            {"displayFrame()", "executePipelineAnalysis()", "executeCumulatorPipelineState()",
                "executePipelineLive(zel::session::Frame)", "requestCumulatedSlicesExec()",
                "requestPipelineAnalysisExec()",
                "setSettingsAnalysis(zel::datasource::ReaderSettings,zel::datasource::ExtractorSettings,"
                "zel::datasource::TransformerSettings,zel::datasource::CumulatorSettings)",
                "setSettingsLive(zel::datasource::ExtractorSettings,zel::datasource::TransformerSettings,"
                "zel::datasource::CumulatorSettings)",
                "renderSlice(zel::datasource::Slice)", "renderSliceList(zel::datasource::SliceList)",
                "connectNewFrameLive()"},
            1},
        {&Ruler::staticMetaObject, {"signalIndicatorMoved(Ruler::Indicator)", "bigTicksChanged()"}, 2},
        {&PaletteRuler::staticMetaObject, {"resetIndicator()", "expandIndicator()", "shrinkIndicator()"}, 0},
        {&YViewTag::staticMetaObject, {"slotValueHasChanged()", "slotCurrentHasChanged()"}, 0},
        {&YNCView::staticMetaObject, {"updateParamSysRuntime()", "subscribeToParamSys()"}, 0},
        {&YEncodedView::staticMetaObject, {"updateParamSysState()"}, 0},
        {&YStripeViewEnc::staticMetaObject, {"updateParamSysCritical()", "updateParamSysMeasure()"}, 0},
        {&YScrollingStripe::staticMetaObject, {"updateParamSysCritical()", "updateParamSysMeasure()"}, 0},
        {&YCScanExtractionSettingsHandler::staticMetaObject,
            {"signalUpdateViewThreadSettingsProxy()", "reconnectGatesOptions()", "updateViewThreadSettingsProxy()"},
            1},
        {&YWedgeDelayCurveView::staticMetaObject,
            {"updateLocalProperties()", "updateParamSysMeasure()", "updateParamSysCritical()"}, 0},
        {&YMergedCScan::staticMetaObject,
            {"exportToCSV(QString)", "exportToCSV()", "exportSliceList(zel::datasource::SliceList)",
                "slicesProcess(int)"},
            0},
        {&YMergedTopView::staticMetaObject, {"updateParamSysCritical()"}, 0},
        {&YTOFDViewEnc::staticMetaObject, {"updateParamSysCritical()"}, 0},
        {&YDScanEncScrolling::staticMetaObject, {"updateParamSysCritical()"}, 0},
        {&YThicknessBScan::staticMetaObject,
            {"updateParamSysBasic()", "reconnectGatesOptions()", "changingBScanViewMode()", "exportToCSV(QString)",
                "exportToCSV()"},
            0},
        {&YThicknessBScanEnc::staticMetaObject,
            {"updateParamSysBasic()", "reconnectGatesOptions()", "changingBScanViewMode()"}, 0},
        {&YThicknessBScanScrolling::staticMetaObject,
            {"updateParamSysBasic()", "reconnectGatesOptions()", "changingBScanViewMode()"}, 0},
        // The short forms of the default arguments stand after each full one.
        {&YAScan::staticMetaObject,
            {"updateParamSysCritical()", "updateParamSysMeasure()", "exportToCSV(QString)", "exportToCSV()",
                "saveRefAScanToCSV(QString,QVector<signed short>*)", "saveRefAScanToCSV(QString)",
                "saveRefAScanToCSV()", "getRefAScanData(QVector<signed short>*)", "loadRefAScan(QVector<signed short>)",
                "saveEnvelopeToRefAScan(QVector<signed short>&,bool)", "saveEnvelopeToRefAScan(QVector<signed short>&)"},
            0},
        {&YSLScan::staticMetaObject,
            {"askForWidgetUpdate()", "widgetResized()", "exportToCSV(QString)", "exportToCSV()",
                "updateParamSysCritical()", "updateParamSysMeasure()", "refreshBoundingRect(bool)",
                "refreshBoundingRect()"},
            0},
        {&SectorialScanView::staticMetaObject, {"resized()"}, 1},
        {&WeldItem::staticMetaObject, {"refreshWeldGeometry()"}, 0},
    };
    // The expected signals are cut from the front of the row's own method list, so the two checks
    // cannot contradict each other. A count of 0 gives an empty list, which still says something:
    // PaletteRuler, for instance, must have no signal of its own. For Ruler the count is 2 and the
    // cut is the whole list.
    for (const Table& table : tables) {
        // The label comes from the meta-object itself, so these rows need no separate name as the
        // virtual tables do.
        SCOPED_TRACE(table.meta->className());
        // The methods are compared from the start of the class's own part, and further ones may
        // follow: a slot added behind the listed ones moves no published index. Signals get no
        // such room in the next check, because one more signal, wherever it is declared, would
        // push every slot back. Clones::Listed goes with the short forms being written out in the
        // rows.
        expectMethods(*table.meta, table.methods, Extent::Leading, Clones::Listed);
        // The class's own signals are the table's first ones.
        expectSignals(*table.meta, {table.methods.begin(), table.methods.begin() + table.ownSignals}, Extent::Exactly,
            Clones::Listed);
    }
    // YScrollingView has no meta-object of its own: its kinds' name YView.
    EXPECT_EQ(&YScrollingView::staticMetaObject, &YView::staticMetaObject);
    // A class without the Q_OBJECT macro inherits its base's staticMetaObject, so the chain passes
    // over YScrollingView. Giving it the macro would put a level of its own into the chain and
    // both checks would fail. The names are compared as text, since className() returns a
    // character pointer and plain equality would compare addresses.
    EXPECT_STREQ(YScrollingStripe::staticMetaObject.superClass()->className(), "YView");

    // The frame's slots, in their published order, right after its one
    // signal of its own.
    const QMetaObject& frame = YViewFrame::staticMetaObject;
    // The slots are kept apart from the signal because the list is used twice, once behind the
    // signal and once alone. Names are matched letter for letter, so the mix of "Slot" and "slot"
    // has to stay exactly as the class declares it. Argument types count as text too:
    // slotPaletteThresholdChanged names Ruler::Indicator just as Ruler's signalIndicatorMoved
    // does, which is what a connection by signature text compares.
    const std::vector<const char*> frameSlots = {"AdjustRulers()", "UpdateViewTagsBar()", "SlotRulerOptionChanged()",
        "SlotEnvelopeOptionChanged()", "SlotReferenceOptionChanged()", "slotCursorsChanged(YViewCursor*)",
        "SlotViewTagOptionChanged()", "SlotPaletteOptionChanged()", "SlotPaletteValueChanged()",
        "SlotRefAmplitudeChanged()", "slotScanParamChanged()", "slotPaletteThresholdChanged(Ruler::Indicator)",
        "slotRulerTicksChanged()", "refreshRulerIndicator()"};
    // The signal has to come first, as the meta-object places signals before slots. With the 14
    // slots added behind it the list has 15 entries: the signal at 0, AdjustRulers at 1 and
    // refreshRulerIndicator at 14.
    std::vector<const char*> frameMethods = {"calibrationTagClicked(QString)"};
    // Building the list from frameSlots keeps one written order for both checks, so a slot added
    // or moved above is changed in a single place. Only pointers are copied; they refer to string
    // literals, which live as long as the program.
    frameMethods.insert(frameMethods.end(), frameSlots.begin(), frameSlots.end());
    // This check fixes the indexes themselves. If the frame gained a second signal, AdjustRulers
    // would move from 1 to 2 and the comparison would fail here, although the order among the
    // slots had not changed.
    expectMethods(frame, frameMethods, Extent::Leading, Clones::Listed);
    // Unlike the classes in the table, the frame's signals are compared as a leading part only. A
    // second signal is still noticed, by the check above, because it would stand between this one
    // and AdjustRulers.
    expectSignals(frame, {"calibrationTagClicked(QString)"}, Extent::Leading, Clones::Listed);
    // The combined list compares signatures without regard to their kind. Looking at the slots
    // alone confirms that these entries really are slots and that the first of them is
    // AdjustRulers; more slots may follow the last one listed.
    expectSlots(frame, frameSlots, Extent::Leading, Clones::Listed);
}

} // namespace
