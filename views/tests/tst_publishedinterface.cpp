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
#include "views/class/yview.h"
#include "views/class/yviewframe.h"
#include "views/class/yviewwidget.h"

#include <QMetaMethod>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// The members a class publishes, by name, once their pointers compiled.
std::map<std::string, std::vector<std::string>>& publishedMembers()
{
    static std::map<std::string, std::vector<std::string>> members;
    return members;
}

template <class P> bool publish(const char* cls, const char* name, P pointer)
{
    publishedMembers()[cls].push_back(name);
    return pointer != nullptr;
}

// `&Class::name` taken with the signature the interface gives: a member
// that goes or changes its signature stops this file compiling.
#define PUBLISHED(Class, Result, name, Args) publish(#Class, #name, static_cast<Result(Class::*) Args>(&Class::name))
#define PUBLISHED_CONST(Class, Result, name, Args) \
    publish(#Class, #name, static_cast<Result(Class::*) Args const>(&Class::name))

// Under the Itanium C++ ABI (GCC, Clang) a pointer to a virtual member
// function holds 1 + the byte offset of its slot in the virtual table, and
// the adjustment to the sub-object whose table that is; a pointer to a
// non-virtual function holds its (even) address.
struct VirtualSlot {
    const char* name;
    bool isVirtual;
    std::uintptr_t offset;
    std::uintptr_t adjustment;
};

template <class P> VirtualSlot virtualSlot(const char* name, P pointer)
{
    static_assert(sizeof(P) == 2 * sizeof(std::uintptr_t), "Itanium member-function pointers");
    std::uintptr_t words[2];
    std::memcpy(words, &pointer, sizeof words);
    return VirtualSlot {name, (words[0] & 1u) != 0, words[0] - 1, words[1]};
}

#define VIRTUAL(Class, Result, name, Args) virtualSlot(#name, static_cast<Result(Class::*) Args>(&Class::name))
#define VIRTUAL_CONST(Class, Result, name, Args) \
    virtualSlot(#name, static_cast<Result(Class::*) Args const>(&Class::name))

// Every entry is a virtual of the class's primary table, in rising slots.
void expectVirtualOrder(const std::vector<VirtualSlot>& entries)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].name);
        EXPECT_TRUE(entries[i].isVirtual);
        EXPECT_EQ(entries[i].adjustment, 0u);
        if (i > 0) {
            EXPECT_GT(entries[i].offset, entries[i - 1].offset) << "after " << entries[i - 1].name;
        }
    }
}

// The class's own methods: the signals first, then the slots, each in the
// published order, at the indices right after those of its bases.
void expectMethods(const QMetaObject& meta, const std::vector<const char*>& methods, int ownSignals = -1)
{
    int index = meta.methodOffset();
    for (const char* signature : methods) {
        SCOPED_TRACE(signature);
        const QByteArray normalized = QMetaObject::normalizedSignature(signature);
        EXPECT_EQ(meta.indexOfMethod(normalized.constData()), index);
        ++index;
    }
    if (ownSignals >= 0) {
        int signalCount = 0;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            signalCount += meta.method(i).methodType() == QMetaMethod::Signal ? 1 : 0;
        EXPECT_EQ(signalCount, ownSignals) << meta.className();
    }
}

// Opens the protected members a test must take the address of.
struct OpenWidget : YViewWidget {
    using YViewWidget::gestureEvent;
    using YViewWidget::panTriggered;
    using YViewWidget::pinchTriggered;
};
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

TEST(PublishedInterface, TheNamedMembersCompileWithTheirSignatures)
{
    const bool all[] = {
        // YView: its operations for other parts, its position axes and
        // frame rate, its cursor creators.
        PUBLISHED(YView, void, disconnectDataFeed, ()),
        PUBLISHED_CONST(YView, zel::session::Cursor*, masterCursor, ()),
        PUBLISHED_CONST(YView, QString, masterCursorName, ()),
        PUBLISHED_CONST(YView, int, orientation, ()),
        PUBLISHED_CONST(YView, void, mirrorPoint, (int&, int&)),
        PUBLISHED(YView, double, frameRate, ()),
        PUBLISHED_CONST(YView, bool, widgetIsDestroying, ()),
        PUBLISHED_CONST(YView, bool, zoomRectMode, ()),
        PUBLISHED(YView, void, toggleZoomRectMode, ()),
        PUBLISHED_CONST(YView, bool, widgetHasFocus, ()),
        PUBLISHED_CONST(YView, int, scrollingMode, ()),
        PUBLISHED_CONST(YView, bool, isEncodedScroll, ()),
        PUBLISHED_CONST(YView, zel::datasource::ExtractorType, firstStepType, ()),
        PUBLISHED_CONST(YView, zel::datasource::CumulatorType, lastStepType, ()),
        PUBLISHED(YView, SliceList, lastSliceList, ()),
        PUBLISHED(YView, void, callEnvelopeStages, ()),
        PUBLISHED(YView, void, callReferenceStages, ()),
        PUBLISHED(YView, void, requestClear, ()),
        PUBLISHED(YView, void, setTicks, (bool, const QList<int>&)),
        PUBLISHED(YView, void, setEnvelopeDisplay, (bool)),
        PUBLISHED(YView, void, setReferenceDisplay, (bool)),
        PUBLISHED(YView, void, setCalibrationZoneMode, (int)),
        PUBLISHED(YView, void, clearCalibrationZone, ()),
        PUBLISHED(YView, void, setEncoderPositions, (double, double, double)),
        PUBLISHED(YView, void, setOrientation, (int, bool)),
        PUBLISHED(YView, void, setDepthPath, (int)),
        PUBLISHED(YView, void, setScrollingMode, (int)),
        PUBLISHED(YView, void, setEncodedScrollingMode, (int)),
        PUBLISHED(YView, void, setDepthPathMode, (int)),
        PUBLISHED_CONST(YView, Axis, horizontalPositionAxis, ()),
        PUBLISHED_CONST(YView, Axis, verticalPositionAxis, ()),
        PUBLISHED_CONST(YView, int, axisUnit, (const Axis&)),
        PUBLISHED(YView, void, axisRangeInterpolant, (zel::interpolation::PiecewiseInterpolant&, int)),
        PUBLISHED(YView, void, notify, (unsigned)),
        PUBLISHED_CONST(YView, QString, title, ()),
        PUBLISHED(YView, void, calculateNbBucketStripes, ()),
        PUBLISHED(YView, void, extractSquareBox, (Transaction&, ExtractorSettings&)),
        PUBLISHED(OpenView, void, init, ()),
        PUBLISHED(YView, QString, addAngularBox, (int)),
        PUBLISHED(YView, QString, addAngularCursor, (int)),
        PUBLISHED(YView, QString, addCorrectedBox, (int)),
        PUBLISHED(YView, QString, addFreeHandCursor, (int)),
        PUBLISHED(YView, QString, addHyperbolicCursor, (int)),
        PUBLISHED(YView, void, linkCursors, (YView*, const QString&, const QString&)),
        PUBLISHED(YView, QString, unlinkCursor, (const QString&)),
        PUBLISHED_CONST(YView, bool, verticalShowsFrames, ()),
        PUBLISHED_CONST(YView, bool, horizontalShowsFrames, ()),
        PUBLISHED_CONST(YView, double, valueAt, (int)),
        PUBLISHED(YView, const QList<RenderStage>&, renderContext, ()),
        PUBLISHED(YView, void, DataSizeChangedCurve, ()),
        PUBLISHED(YView, void, DataSizeChangedFrameByBeam, ()),
        PUBLISHED(YView, void, DataSizeChangedLineBySample, ()),
        PUBLISHED(YView, void, DataSizeChangedFrameBySample, ()),
        PUBLISHED(YView, void, DataSizeChangedBeamBySample, ()),
        PUBLISHED(YView, void, DataSizeChangedSampleByBeam, ()),
        PUBLISHED(YView, void, DataSizeChangedStripes, ()),
        PUBLISHED(YView, void, DataSizeChangedScrollingStripes, ()),
        PUBLISHED(YView, void, DataSizeChangedStripeFrames, ()),
        PUBLISHED(YView, void, DataSizeChangedEncodedFrames, ()),

        // The view thread.
        PUBLISHED(ViewThread, bool, connectDisplay, (QWidget*)),
        PUBLISHED(ViewThread, bool, connectDisplay, (QObject*, const char*)),
        PUBLISHED(ViewThread, void, disconnectDisplay, ()),
        PUBLISHED(ViewThread, void, connectNewFrameLive, ()),
        PUBLISHED(ViewThread, void, executePipelineLive, (zel::session::Frame)),
        PUBLISHED(ViewThread, void, setSettingsLive, (ExtractorSettings, TransformerSettings, CumulatorSettings)),
        PUBLISHED(ViewThread, void, setSettingsAnalysis,
            (ReaderSettings, ExtractorSettings, TransformerSettings, CumulatorSettings)),

        // The view widget.
        PUBLISHED_CONST(YViewWidget, bool, isDestroying, ()),
        PUBLISHED(YViewWidget, void, setDestroying, ()),
        PUBLISHED_CONST(YViewWidget, YView*, view, ()),
        PUBLISHED(YViewWidget, void, setView, (YView*)),

        // The view frame.
        PUBLISHED(YViewFrame, bool, layoutFrame, (int, int)),
        PUBLISHED(YViewFrame, void, SetShowHideRulersGrid, (int)),
        PUBLISHED(YViewFrame, void, SetOptionsAvailability, ()),
        PUBLISHED(YViewFrame, void, AdjustTopRulers, ()),
        PUBLISHED(YViewFrame, void, AdjustLeftRulers, ()),
        PUBLISHED_CONST(YViewFrame, QList<ViewPositionAxis>, positionAxes, ()),

        // The tag parameters.
        PUBLISHED_CONST(YParam, bool, isNull, ()),
        PUBLISHED_CONST(YParam, QString, helpFile, ()),
        PUBLISHED_CONST(YParam, QString, helpString, ()),
        PUBLISHED_CONST(YParam, QVariant, min, ()),
        PUBLISHED_CONST(YParam, QVariant, max, ()),
        PUBLISHED(YParam, QString, unitString, ()),
        PUBLISHED(YParam, QString, extraText, ()),
        PUBLISHED_CONST(YParam, QString, invalidReason, ()),
        PUBLISHED(YParam, int, widgetProperties, ()),
        PUBLISHED(YParam, QObject*, receiver, ()),
        PUBLISHED(YParam, void, setReceiver, (QObject*)),
        PUBLISHED(YParam, QString, leafName, ()),
        PUBLISHED_CONST(YParamLeaf<zel::datatype::Length>, QString, invalidReason, ()),
        PUBLISHED(YParamLeaf<zel::datatype::Length>, void, setReceiver, (QObject*)),

        // The rulers.
        PUBLISHED_CONST(Ruler, double, valueSpan, ()),
        PUBLISHED(Ruler, void, hideAllIndicators, ()),
        PUBLISHED(Ruler, void, setIndicatorEndValue, (Ruler::Indicator, double)),
        PUBLISHED(Ruler, void, setIndicatorStartValue, (Ruler::Indicator, double)),
        PUBLISHED(Ruler, void, setIndicatorValue, (Ruler::Indicator, double)),
        PUBLISHED(Ruler, void, setIndicatorStyle, (Ruler::Indicator, int)),
        PUBLISHED_CONST(Ruler, Ruler::IndicatorShape, indicatorShape, (Ruler::Indicator)),
        PUBLISHED_CONST(Ruler, QColor, indicatorColor, (Ruler::Indicator)),
        PUBLISHED_CONST(Ruler, bool, isIndicatorVisible, (Ruler::Indicator)),
        PUBLISHED_CONST(Ruler, double, startValue, ()),
        PUBLISHED_CONST(Ruler, double, endValue, ()),
        PUBLISHED_CONST(Ruler, QColor, labelColor, (double)),
        PUBLISHED(PaletteRuler, void, setPalette, (const QGradientStops&, bool, double)),

        // The information bar and its forwarders.
        PUBLISHED(YViewInfoBar, void, addValueTag, (QWidget*)),
        PUBLISHED(YViewInfoBar, void, addIndicatorTag, (QWidget*)),
        PUBLISHED(YViewInfoBar, void, addTagGroup, (const QList<YViewTag*>&)),
        PUBLISHED(YViewInfoBar, void, clearTagGroups, ()),
        PUBLISHED_CONST(YViewInfoBar, int, arrangementCode, ()),
        PUBLISHED(YViewInfoBar, int, arrange, (int, int, int)),

        // The calibration-curve views and the encoded bases.
        PUBLISHED(YCalibrationCurveView, QList<CurveBeamRecord>, calibrationCurvePoints, ()),
        PUBLISHED(YCalibrationCurveView, void, fillZoneStripes,
            (ExtractorSettings&, int, double, double, unsigned, unsigned, int)),
        PUBLISHED(YCalibrationCurveView, void, setZoneStripes,
            (ExtractorSettings&, int, double, double, unsigned, unsigned, bool)),
        PUBLISHED(YCalibrationCurveView, void, fillCurvePoint, (CurveBeamRecord&, int)),
        PUBLISHED(YCalibrationCurveView, void, resetEnvelope, ()),
        PUBLISHED(YSinglePassEncodedView, void, resetDataBuffer, ()),
        PUBLISHED(YCScanExtractionSettingsHandler, void, subscribeToParamSys, ()),

        // The sectorial and linear scan view and its scene.
        PUBLISHED_CONST(YSLScan, ScrollBar*, horizontalBar, ()),
        PUBLISHED_CONST(YSLScan, ScrollBar*, verticalBar, ()),
        PUBLISHED(YSLScan, void, refreshBoundingRect, (bool)),
        PUBLISHED(YSLScan, void, widgetResized, ()),
        PUBLISHED_CONST(CenteredTextItem, QRectF, deviceRect, ()),
        PUBLISHED_CONST(CenteredTextItem, CenteredTextItem*, previousItem, ()),
        PUBLISHED_CONST(CenteredTextItem, QString, text, ()),
        PUBLISHED_CONST(CenteredTextItem, QFont, font, ()),
        PUBLISHED_CONST(CenteredTextItem, bool, isShown, ()),
        PUBLISHED(ScrollBar, void, scrollBy, (double)),
        PUBLISHED_CONST(ScrollBar, double, position, ()),
        PUBLISHED(ScrollBar, void, setPosition, (double)),
        PUBLISHED(CircularRulerItem, void, setPixelSize, (double)),
        PUBLISHED_CONST(CircularRulerItem, double, pixelSize, ()),
        PUBLISHED(WeldItem, void, refreshWeldGeometry, ()),
    };
    for (bool present : all)
        EXPECT_TRUE(present);
    int members = 0;
    for (const auto& entry : publishedMembers())
        members += int(entry.second.size());
    RecordProperty("classes", int(publishedMembers().size()));
    RecordProperty("members", members);
}

TEST(PublishedInterface, YViewsOwnVirtualsStandInTheirPublishedOrder)
{
    // The operations YView adds to its table; those it overrides of the
    // cursors' host interface keep that interface's slots.
    const std::vector<VirtualSlot> entries = {
        VIRTUAL(YView, void, computeLimits, ()),
        VIRTUAL(YView, void, clearBuffers, ()),
        VIRTUAL_CONST(YView, double, valueAt, (int)),
        VIRTUAL(YView, void, refreshSize, ()),
        VIRTUAL(YView, QString, addAngularBox, (int)),
        VIRTUAL(YView, QString, addAngularCursor, (int)),
        VIRTUAL(YView, QString, addCorrectedBox, (int)),
        VIRTUAL(YView, QString, addFreeHandCursor, (int)),
        VIRTUAL(YView, QString, addHyperbolicCursor, (int)),
        VIRTUAL(YView, void, clearDisplay, ()),
        VIRTUAL(YView, void, showCircularRuler, ()),
        VIRTUAL(YView, void, subscribeToParamSys, ()),
        VIRTUAL(YView, void, cancelZoomRectangle, ()),
        VIRTUAL(YView, void, freeze, ()),
        VIRTUAL(YView, void, paint, (QPainter*)),
        VIRTUAL(YView, void, resize, (int, int, QPaintDevice*)),
        VIRTUAL(YView, void, unfreeze, ()),
        VIRTUAL(YView, void, initialize, ()),
        VIRTUAL(YView, void, setWidget, (QWidget*)),
        VIRTUAL_CONST(YView, bool, verticalShowsFrames, ()),
        VIRTUAL_CONST(YView, bool, horizontalShowsFrames, ()),
        VIRTUAL_CONST(YView, int, horizontalUnit, ()),
        VIRTUAL_CONST(YView, int, verticalUnit, ()),
        VIRTUAL(YView, void, drawPartOverlay, (QPainter*)),
        VIRTUAL(YView, void, drawZoomRectangle, (QPainter*)),
        VIRTUAL(YView, void, mousePress, (QWidget*, QMouseEvent*)),
        VIRTUAL(YView, void, mouseMove, (QWidget*, QMouseEvent*)),
        VIRTUAL(YView, void, mouseRelease, (QWidget*, QMouseEvent*)),
        VIRTUAL(YView, void, mouseLeave, (QWidget*)),
        VIRTUAL(YView, void, mouseDoubleClick, (QWidget*, QMouseEvent*)),
        VIRTUAL(YView, void, wheel, (QWidget*, QWheelEvent*)),
        VIRTUAL(YView, void, resetZoom, ()),
        VIRTUAL(YView, void, cancelKey, ()),
        VIRTUAL(YView, void, zoomKey, (bool)),
        VIRTUAL(YView, void, stepKey, (int, int)),
        VIRTUAL(YView, void, pinchGesture, (QGesture*)),
        VIRTUAL(YView, void, panGesture, (QGesture*)),
        VIRTUAL(YView, void, zoomStepVertical, (double)),
        VIRTUAL(YView, void, zoomStepHorizontal, (double)),
        VIRTUAL(YView, void, setZoomRectMode, (bool)),
        VIRTUAL(YView, void, linkCursors, (YView*, const QString&, const QString&)),
        VIRTUAL(YView, QString, unlinkCursor, (const QString&)),
        VIRTUAL(YView, void, allocateExtendedProperties, ()),
        VIRTUAL(YView, void, restartDataFeed, ()),
        VIRTUAL(YView, void, envelopeStages, ()),
        VIRTUAL(YView, void, referenceStages, ()),
        // The nine stage builders, first to ninth.
        VIRTUAL(YView, void, appendPlacementStages, (QList<RenderStage>&)),
        VIRTUAL(YView, void, appendEnvelopeStages, (QList<RenderStage>&)),
        VIRTUAL(YView, void, appendPreColorStages, (QList<RenderStage>&)),
        VIRTUAL(YView, void, appendColorStages, (QList<RenderStage>&)),
        VIRTUAL(YView, void, appendPreDrawStages, (QList<RenderStage>&)),
        VIRTUAL(YView, void, appendDrawStages, (QList<RenderStage>&)),
        VIRTUAL(YView, void, appendEnvelopeDrawStages, (QList<RenderStage>&)),
        VIRTUAL(YView, void, appendReferenceDrawStages, (QList<RenderStage>&)),
        VIRTUAL(YView, void, appendOverlayStages, (QList<RenderStage>&)),
        VIRTUAL(YView, void, orientationChanged, (int)),
        VIRTUAL(YView, void, readerSettings, (Transaction&, ReaderSettings&)),
        VIRTUAL(YView, void, extractorSettings, (Transaction&, ExtractorSettings&)),
        VIRTUAL(YView, void, transformerSettings, (Transaction&, TransformerSettings&)),
        VIRTUAL(YView, void, cumulatorSettings, (Transaction&, CumulatorSettings&)),
        VIRTUAL(YView, void, beforeRenderSlices, (const SliceList&)),
        VIRTUAL(YView, void, updateParamSysBasic, ()),
        VIRTUAL(YView, void, updateParamSysCritical, ()),
        VIRTUAL(YView, void, updateParamSysMeasure, ()),
        VIRTUAL(YView, void, updateParamSysRuntime, ()),
        VIRTUAL(YView, void, updateParamSysState, ()),
        VIRTUAL(YView, void, updateViewThreadSettings, ()),
        VIRTUAL(YView, void, refreshCalibrationZone, ()),
        VIRTUAL(YView, void, refreshEncPos, ()),
        VIRTUAL(YView, void, updatePalette, ()),
        VIRTUAL(YView, bool, exportToCSV, (QString)),
        VIRTUAL(YView, bool, saveRefAScanToCSV, (QString, Samples*)),
        VIRTUAL(YView, void, saveEnvelopeToRefAScan, (Samples&, bool)),
        VIRTUAL(YView, void, getRefAScanData, (Samples*)),
        VIRTUAL(YView, void, loadRefAScan, (Samples)),
    };
    expectVirtualOrder(entries);
    // YNCView appends one operation of its own after the last of YView.
    expectVirtualOrder({VIRTUAL(YNCView, void, loadRefAScan, (Samples)),
        VIRTUAL(YNCView, void, zoomAt, (int, double))});
}

TEST(PublishedInterface, TheOtherClassesVirtualsStandInTheirPublishedOrder)
{
    struct Table {
        const char* cls;
        std::vector<VirtualSlot> entries;
    };
    const Table tables[] = {
        {"YParam",
            {VIRTUAL_CONST(YParam, bool, isNull, ()), VIRTUAL_CONST(YParam, QString, helpFile, ()),
                VIRTUAL_CONST(YParam, QString, helpString, ()), VIRTUAL_CONST(YParam, QVariant, min, ()),
                VIRTUAL_CONST(YParam, QVariant, max, ()), VIRTUAL(YParam, QString, unitString, ()),
                VIRTUAL(YParam, QString, extraText, ()), VIRTUAL_CONST(YParam, QString, invalidReason, ()),
                VIRTUAL(YParam, int, widgetProperties, ()), VIRTUAL(YParam, bool, isUiEnabled, ()),
                VIRTUAL(YParam, bool, isEnumerable, ()), VIRTUAL(YParam, bool, isValid, ()),
                VIRTUAL(YParam, bool, isShown, ()), VIRTUAL_CONST(YParam, int, precision, ()),
                VIRTUAL_CONST(YParam, QVariant, step, ()), VIRTUAL(YParam, QString, name, ()),
                VIRTUAL_CONST(YParam, int, variantType, ()), VIRTUAL(YParam, QVariant, value, ()),
                VIRTUAL(YParam, void, setValue, (const QVariant&)),
                VIRTUAL(YParam, bool, isValidValue, (const QVariant&)),
                VIRTUAL(YParam, bool, isEqual, (const QVariant&, const QVariant&)),
                VIRTUAL_CONST(YParam, zel::param::Leaf::ChoiceList, choices, ()),
                VIRTUAL(YParam, QObject*, receiver, ()), VIRTUAL(YParam, void, setReceiver, (QObject*)),
                VIRTUAL(YParam, QString, leafName, ()), VIRTUAL_CONST(YParam, QVariant, fromString, (const QString&)),
                VIRTUAL_CONST(YParam, QString, toString, (const QVariant&))}},
        {"Ruler", {VIRTUAL(Ruler, void, hideRuler, ()), VIRTUAL(Ruler, void, drawBackground, (QPainter*))}},
        {"YViewWidget",
            {VIRTUAL(OpenWidget, bool, gestureEvent, (QGestureEvent*)),
                VIRTUAL(OpenWidget, void, pinchTriggered, (QPinchGesture*)),
                VIRTUAL(OpenWidget, void, panTriggered, (QPanGesture*))}},
        {"Grid", {VIRTUAL_CONST(Grid, QSize, size, ()), VIRTUAL_CONST(Grid, bool, isValid, ())}},
        {"ScrollBar",
            {VIRTUAL(ScrollBar, void, scrollBy, (double)), VIRTUAL_CONST(ScrollBar, double, position, ()),
                VIRTUAL(ScrollBar, void, setPosition, (double))}},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.cls);
        expectVirtualOrder(table.entries);
    }
}

TEST(PublishedInterface, SignalsAndSlotsStandInTheirPublishedOrder)
{
    struct Table {
        const QMetaObject* meta;
        std::vector<const char*> methods;
        int ownSignals;
    };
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
        {&YSLScan::staticMetaObject,
            {"askForWidgetUpdate()", "widgetResized()", "exportToCSV(QString)", "exportToCSV()",
                "updateParamSysCritical()", "updateParamSysMeasure()", "refreshBoundingRect(bool)",
                "refreshBoundingRect()"},
            0},
        {&SectorialScanView::staticMetaObject, {"resized()"}, 1},
        {&WeldItem::staticMetaObject, {"refreshWeldGeometry()"}, 0},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.meta->className());
        expectMethods(*table.meta, table.methods, table.ownSignals);
    }
    // YScrollingView has no meta-object of its own: its kinds' name YView.
    EXPECT_EQ(&YScrollingView::staticMetaObject, &YView::staticMetaObject);
    EXPECT_STREQ(YScrollingStripe::staticMetaObject.superClass()->className(), "YView");

    // The frame's slots, in their published order, right after its one
    // signal of its own.
    const QMetaObject& frame = YViewFrame::staticMetaObject;
    const char* const frameSlots[] = {"AdjustRulers()", "UpdateViewTagsBar()", "SlotRulerOptionChanged()",
        "SlotEnvelopeOptionChanged()", "SlotReferenceOptionChanged()", "slotCursorsChanged(YViewCursor*)",
        "SlotViewTagOptionChanged()", "SlotPaletteOptionChanged()", "SlotPaletteValueChanged()",
        "SlotRefAmplitudeChanged()", "slotScanParamChanged()", "slotPaletteThresholdChanged(Ruler::Indicator)",
        "slotRulerTicksChanged()", "refreshRulerIndicator()"};
    int index = frame.indexOfSignal("calibrationTagClicked(QString)") + 1;
    ASSERT_EQ(index, frame.methodOffset() + 1);
    for (const char* signature : frameSlots) {
        SCOPED_TRACE(signature);
        EXPECT_EQ(frame.indexOfSlot(signature), index);
        ++index;
    }
}

} // namespace
