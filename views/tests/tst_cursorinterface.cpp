// The published interface of the view cursors, gates and boxes and their
// manager: member functions that must exist with these exact signatures
// (a removal or a changed signature does not compile), the slot and signal
// orders peers reach by meta-object index, and the places in the virtual
// tables that peers reach by position. A clean-up that removes a member
// nothing calls today, or reorders a table, fails here.
#include "views/draw/cursors/crosshair.h"
#include "views/draw/cursors/hyperboliccursor.h"
#include "views/draw/cursors/yangularbox.h"
#include "views/draw/cursors/yangularcursor.h"
#include "views/draw/cursors/ybox.h"
#include "views/draw/cursors/ycartesiancursor.h"
#include "views/draw/cursors/ycartextractorcursor.h"
#include "views/draw/cursors/yccursor.h"
#include "views/draw/cursors/ycurvecursor.h"
#include "views/draw/cursors/ycurvecursordac.h"
#include "views/draw/cursors/ycurvecursordgs.h"
#include "views/draw/cursors/ycurvecursorsizing.h"
#include "views/draw/cursors/ycurvecursortcg.h"
#include "views/draw/cursors/yframeextractor.h"
#include "views/draw/cursors/yfreehandcursor.h"
#include "views/draw/cursors/ygatecursor.h"
#include "views/draw/cursors/yiftgatecursor.h"
#include "views/draw/cursors/ylabeldisplay.h"
#include "views/draw/cursors/ysinglepositiondisplay.h"
#include "views/draw/cursors/ysquarebox.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/draw/yviewcursormanager.h"

#include "config/curves/curve.h"
#include "config/curves/daccurve.h"
#include "config/curves/dgscurve.h"

#include <QMetaMethod>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

using zel::cursor::AxisPair;
using zel::datasource::CumulatorType;
using zel::datasource::ExtractorType;
using zel::datasource::SliceList;
using zel::session::Cursor;
using zel::session::CursorPos;

// One member of the table: its name and whether its pointer is set (always,
// once the table compiles: the cast is what checks the signature).
struct Member
{
    const char* name;
    bool present;
};

#define MEMBER(Type, pointer) Member {#pointer, static_cast<Type>(pointer) != nullptr}

// Under the Itanium C++ ABI that GCC and Clang follow, a pointer to a
// virtual member function holds 1 + the byte offset of its slot in the
// virtual table; any other holds an even address. -1 for a non-virtual.
template <class Pmf> std::ptrdiff_t vtableSlot(Pmf pmf)
{
    static_assert(sizeof(Pmf) == 2 * sizeof(std::uintptr_t), "an Itanium member function pointer");
    std::uintptr_t words[2];
    std::memcpy(words, &pmf, sizeof words);
    if ((words[0] & 1u) == 0)
        return -1;
    return std::ptrdiff_t((words[0] - 1) / sizeof(void*));
}

struct Slot
{
    const char* name;
    std::ptrdiff_t slot;
};

#define VIRTUAL(Type, pointer) Slot {#pointer, vtableSlot(static_cast<Type>(pointer))}

// Each entry is virtual and stands after the one before it.
void expectRisingSlots(std::initializer_list<Slot> table)
{
    std::ptrdiff_t previous = -1;
    const char* previousName = "the start";
    for (const Slot& s : table) {
        SCOPED_TRACE(s.name);
        EXPECT_GE(s.slot, 0) << "not virtual";
        EXPECT_GT(s.slot, previous) << "stands before " << previousName;
        previous = s.slot;
        previousName = s.name;
    }
}

// The class's own methods begin with these, in this order (a method of
// the wrong kind fails too).
void expectOwnMethods(const QMetaObject& meta, QMetaMethod::MethodType kind,
    std::initializer_list<const char*> signatures, bool exactly)
{
    SCOPED_TRACE(meta.className());
    int index = meta.methodOffset();
    for (const char* signature : signatures) {
        SCOPED_TRACE(signature);
        EXPECT_EQ(meta.indexOfMethod(signature), index);
        if (meta.indexOfMethod(signature) >= 0) {
            EXPECT_EQ(meta.method(meta.indexOfMethod(signature)).methodType(), kind);
        }
        ++index;
    }
    if (exactly) {
        EXPECT_EQ(meta.methodCount() - meta.methodOffset(), int(signatures.size()));
    }
}

const std::vector<Member>& managerMembers()
{
    using M = YViewCursorManager;
    static const std::vector<Member> members = {
        MEMBER(void (M::*)(), &M::deleteAllCursors),
        MEMBER(QString (M::*)() const, &M::currentCursorName),
        MEMBER(int (M::*)() const, &M::currentCursorIndex),
        MEMBER(int (M::*)(const QString&) const, &M::indexOfCursor),
        MEMBER(bool (M::*)(int) const, &M::hasCursorOfType),
        MEMBER(YViewCursor* (M::*)(int) const, &M::cursorOfType),
        MEMBER(const AxisPair& (M::*)() const, &M::axisPair),
        MEMBER(QString (M::*)(const QPoint&) const, &M::cursorNameAt),
        MEMBER(QString (M::*)(int), &M::addCrosshair),
        MEMBER(QString (M::*)(int), &M::addCartesianCursor),
        MEMBER(QString (M::*)(int), &M::addCCursor),
        MEMBER(QString (M::*)(int), &M::addAngularCursor),
        MEMBER(QString (M::*)(int), &M::addFreeHandCursor),
        MEMBER(QString (M::*)(int), &M::addGateCursor),
        MEMBER(QString (M::*)(int, bool), &M::addSquareBox),
        MEMBER(QString (M::*)(int), &M::addAngularBox),
        MEMBER(QString (M::*)(int), &M::addHyperbolicCursor),
        MEMBER(QString (M::*)(int), &M::addFrameExtractor),
        MEMBER(QString (M::*)(int), &M::addCartExtractorCursor),
        MEMBER(QString (M::*)(), &M::addTcgCursor),
        MEMBER(QString (M::*)(), &M::addDacCursor),
        MEMBER(QString (M::*)(), &M::addDgsCursor),
        MEMBER(QString (M::*)(), &M::addIFTGateCursor),
        MEMBER(QString (M::*)(YViewCursor*), &M::initCursor),
        MEMBER(void (M::*)(int), &M::setCurrentCursor),
        MEMBER(void (M::*)(int, bool), &M::selectSelectable),
        MEMBER(void (M::*)(), &M::selectFirstSelectable),
        MEMBER(void (M::*)(), &M::selectNextCursor),
        MEMBER(void (M::*)(), &M::selectPreviousCursor),
        MEMBER(void (M::*)(int), &M::selectCursorOfType),
        MEMBER(void (M::*)(QPainter*), &M::drawCursors),
        MEMBER(void (M::*)(), &M::refreshCursors),
        MEMBER(void (M::*)(const AxisPair&), &M::setAxisPair),
        MEMBER(void (M::*)(const SliceList&, ExtractorType, CumulatorType), &M::calculatePeaks),
        MEMBER(bool (M::*)(QWidget*, QMouseEvent*), &M::mousePress),
        MEMBER(void (M::*)(QWidget*, QMouseEvent*), &M::mouseMove),
        MEMBER(void (M::*)(QWidget*, QMouseEvent*), &M::mouseRelease),
        MEMBER(void (M::*)(QWidget*, QMouseEvent*), &M::mouseDoubleClick),
        MEMBER(int (M::*)(QMouseEvent*) const, &M::hoverGrabMode),
        MEMBER(void (M::*)(QWidget*, const int&) const, &M::setPointerShape),
        MEMBER(void (M::*)(QMouseEvent*, bool, const int&), &M::updateCrosshair),
        MEMBER(void (M::*)(), &M::hideCrosshair),
        MEMBER(bool (*)(QMouseEvent*), &M::mouseMovedSinceLast),
        MEMBER(void (M::*)(int, int), &M::keyStep),
        MEMBER(void (M::*)(), &M::endKeyStep),
        MEMBER(void (M::*)(), &M::resetKeyStep),
        MEMBER(void (M::*)(bool), &M::stepCurrentCursor),
        MEMBER(void (M::*)(), &M::toggleLastPointActive),
        MEMBER(void (M::*)(), &M::cancel),
        MEMBER(void (M::*)(bool), &M::zoom),
        MEMBER(void (M::*)(YViewCursor*), &M::DeleteCursor),
        MEMBER(void (M::*)(const QString&), &M::deleteCursorByName),
        MEMBER(void (M::*)(const QString&), &M::deleteCursorNamed),
        MEMBER(void (M::*)(int), &M::deleteCursorsOfType),
        MEMBER(void (M::*)(), &M::deleteCurrentCursor),
        MEMBER(int (M::*)() const, &M::cursorCount),
        MEMBER(void (M::*)(YViewCursor*), &M::cursorListChanged),
        MEMBER(void (M::*)(QString), &M::currentCursorChanged),
    };
    return members;
}

const std::vector<Member>& cursorMembers()
{
    using C = YViewCursor;
    using Tcg = YCurveCursorTcg;
    using Dac = YCurveCursorDac;
    using Dgs = YCurveCursorDGS;
    using Sizing = YCurveCursorSizing<zel::config::DacCurve>;
    static const std::vector<Member> members = {
        // The base's virtual operations.
        MEMBER(void (C::*)(), &C::createDefaultLinks),
        MEMBER(void (C::*)(QPainter*), &C::draw),
        MEMBER(void (C::*)(), &C::updateGeometry),
        MEMBER(void (C::*)(), &C::setPosFromData),
        MEMBER(void (C::*)(const SliceList&, ExtractorType, CumulatorType), &C::calculatePeaks),
        MEMBER(void (C::*)(bool), &C::setLastPointActive),
        MEMBER(void (C::*)(const AxisPair&), &C::setMoveProperties),
        MEMBER(void (C::*)(int, int), &C::moveByStep),
        MEMBER(void (C::*)(bool), &C::stepForward),
        MEMBER(void (C::*)(int, int, int), &C::startMouseMove),
        MEMBER(void (C::*)(const int&, int, int, int), &C::mouseMoveTo),
        MEMBER(void (C::*)(), &C::updateColor),
        MEMBER(void (C::*)(int, int), &C::Maximize),
        MEMBER(void (C::*)(), &C::Minimize),
        MEMBER(void (C::*)(), &C::updateFromParamSys),
        MEMBER(void (C::*)(), &C::rebuildPosWidgets),
        MEMBER(void (C::*)(), &C::rebuildMeasurementList),
        MEMBER(void (C::*)(float&, float&), &C::horizontalLimits),
        MEMBER(void (C::*)(float&, float&), &C::verticalLimits),
        MEMBER(void (C::*)(const CursorPos*, int&, int&), &C::pixelPosition),
        MEMBER(void (C::*)(Cursor*, CursorPos*, double), &C::moveHorizontally),
        MEMBER(void (C::*)(Cursor*, CursorPos*, double), &C::moveVertically),
        // Its other operations.
        MEMBER(QString (C::*)() const, &C::name),
        MEMBER(AxisPair (C::*)() const, &C::moveProperties),
        MEMBER(void (C::*)(), &C::nbPointsChanged),
        MEMBER(void (C::*)(), &C::blinkTime),
        MEMBER(void (C::*)(), &C::updatePeakFlankPos),
        MEMBER(void (C::*)(bool), &C::setVisible),
        MEMBER(bool (C::*)() const, &C::peakFound),
        MEMBER(void (C::*)(const zel::enums::CursorType::E&, int), &C::setNames),
        MEMBER(void (C::*)(), &C::clearMeasurements),
        MEMBER(void (C::*)(const bool&, CursorPos*, const PeakResult&), &C::setPeakResult),
        MEMBER(void (C::*)(const bool&, const bool&, CursorPos*, const int&, const int&, const int&, const int&,
                   const double&, const double&),
            &C::setPeakIndexed),
        MEMBER(void (C::*)(const bool&, const bool&, CursorPos*, const double&, const double&, const double&,
                   const int&, const int&, const double&, const double&),
            &C::setPeakPositional),
        MEMBER(bool (C::*)(const bool&, const bool&, CursorPos*, const int&, const int&, const double&, const double&),
            &C::writeRawPeak),
        MEMBER(void (C::*)(CursorPos*), &C::adjustIndexEncoderPos),
        // The curve cursors.
        MEMBER(bool (YCurveCursor::*)(), &YCurveCursor::isEditable),
        MEMBER(void (YCurveCursor::*)(), &YCurveCursor::needToRefresh),
        MEMBER(void (YCurveCursor::*)(), &YCurveCursor::selectNextPoint),
        MEMBER(int (YCurveCursor::*)() const, &YCurveCursor::masterFocalLaw),
        MEMBER(Sizing::List* (Sizing::*)(), &Sizing::curveList),
        MEMBER(void (Sizing::*)(), &Sizing::makeCurrentCurveMeasured),
        MEMBER(void (Sizing::*)(), &Sizing::clearCurve),
        MEMBER(double (Sizing::*)(const zel::datasource::Slice&, int, int), &Sizing::amplitudeInCurvePercent),
        MEMBER(void (YCurveCursorSizing<zel::config::DGSCurve>::*)(), &YCurveCursorSizing<zel::config::DGSCurve>::clearCurve),
        MEMBER(void (Dac::*)(), &Dac::deleteSelectedPoint),
        MEMBER(bool (Dac::*)(), &Dac::addPointFromGate),
        MEMBER(void (Dac::*)(), &Dac::paramChanged),
        MEMBER(void (Dgs::*)(), &Dgs::paramChanged),
        MEMBER(void (Dgs::*)(), &Dgs::timerTrySettingPointTo90),
        MEMBER(void (Tcg::*)(), &Tcg::deleteCurrentPoint),
        MEMBER(void (Tcg::*)(int), &Tcg::moveCurrentPointValue),
        MEMBER(void (Tcg::*)(int), &Tcg::moveCurrentPointPath),
        MEMBER(void (Tcg::*)(), &Tcg::makeCurrentCurveMeasured),
        MEMBER(void (Tcg::*)(), &Tcg::rebuildReferenceLines),
        MEMBER(void (Tcg::*)(), &Tcg::addPointAfterLast),
        MEMBER(void (Tcg::*)(), &Tcg::clearCurve),
        MEMBER(QString (Tcg::*)(Cursor*), &Tcg::startPointAcquisition),
        MEMBER(void (Tcg::*)(), &Tcg::paramChanged),
        MEMBER(void (Tcg::*)(), &Tcg::timerTryAddPoint),
        MEMBER(void (YIFTGateCursor::*)(), &YIFTGateCursor::iftParamChanged),
        MEMBER(void (YAngularCursor::*)(), &YAngularCursor::askForWidgetUpdate),
        // The labels.
        MEMBER(void (YLabelDisplay::*)(QPainter*), &YLabelDisplay::Draw),
        MEMBER(void (YSinglePositionDisplay::*)(int), &YSinglePositionDisplay::setMode),
    };
    return members;
}

TEST(CursorInterface, EveryPublishedMemberIsThereWithItsSignature)
{
    for (const std::vector<Member>* table : {&managerMembers(), &cursorMembers()}) {
        for (const Member& m : *table) {
            SCOPED_TRACE(m.name);
            EXPECT_TRUE(m.present);
        }
    }
    // What the table holds, so that a shrunk table shows in the log.
    std::printf("cursor interface: %zu manager members, %zu cursor and label members\n", managerMembers().size(),
        cursorMembers().size());
}

TEST(CursorInterface, SlotsAndSignalsStandInTheirPublishedOrder)
{
    using T = QMetaMethod::MethodType;
    expectOwnMethods(YViewCursor::staticMetaObject, T::Slot,
        {"updateFromParamSys()", "nbPointsChanged()", "blinkTime()", "updatePeakFlankPos()", "rebuildPosWidgets()",
            "rebuildMeasurementList()"},
        true);
    // Two signals, in this order; no slots.
    expectOwnMethods(YViewCursorManager::staticMetaObject, T::Signal,
        {"cursorListChanged(YViewCursor*)", "currentCursorChanged(QString)"}, false);
    for (int i = YViewCursorManager::staticMetaObject.methodOffset();
         i < YViewCursorManager::staticMetaObject.methodCount(); ++i) {
        EXPECT_NE(YViewCursorManager::staticMetaObject.method(i).methodType(), T::Slot)
            << YViewCursorManager::staticMetaObject.method(i).methodSignature().constData();
    }
    expectOwnMethods(YGateCursor::staticMetaObject, T::Slot, {"rebuildMeasurementList()"}, true);
    expectOwnMethods(YBox::staticMetaObject, T::Slot, {"rebuildMeasurementList()"}, true);
    expectOwnMethods(YAngularCursor::staticMetaObject, T::Slot, {"rebuildPosWidgets()", "askForWidgetUpdate()"}, true);
    expectOwnMethods(YCurveCursor::staticMetaObject, T::Slot, {"needToRefresh()"}, true);
    expectOwnMethods(YCurveCursorDac::staticMetaObject, T::Slot, {"paramChanged()"}, true);
    expectOwnMethods(YCurveCursorDGS::staticMetaObject, T::Slot,
        {"rebuildMeasurementList()", "paramChanged()", "timerTrySettingPointTo90()"}, true);
    expectOwnMethods(YCurveCursorTcg::staticMetaObject, T::Slot,
        {"rebuildMeasurementList()", "paramChanged()", "timerTryAddPoint()"}, true);
    expectOwnMethods(YIFTGateCursor::staticMetaObject, T::Slot, {"iftParamChanged()"}, true);
    // Classes without slots or signals of their own.
    expectOwnMethods(YCartesianCursor::staticMetaObject, T::Slot, {}, true);
    expectOwnMethods(YCartExtractorCursor::staticMetaObject, T::Slot, {}, true);
    // The sizing curve cursor is a template: its meta-object is the curve
    // cursor's.
    EXPECT_STREQ(YCurveCursorDac::staticMetaObject.superClass()->className(), "YCurveCursor");
    EXPECT_STREQ(YCurveCursorDGS::staticMetaObject.superClass()->className(), "YCurveCursor");
}

// QObject's last virtual operation, which the cursor's table follows.
struct QObjectTable : QObject
{
    static std::ptrdiff_t lastSlot() { return vtableSlot(&QObjectTable::disconnectNotify); }
};

TEST(CursorInterface, VirtualOperationsStandInTheirPublishedOrder)
{
    using C = YViewCursor;
    EXPECT_EQ(vtableSlot(static_cast<void (C::*)()>(&C::createDefaultLinks)), QObjectTable::lastSlot() + 1)
        << "the cursor's own operations begin right after QObject's";
    expectRisingSlots({
        VIRTUAL(void (C::*)(), &C::createDefaultLinks),
        VIRTUAL(void (C::*)(QPainter*), &C::draw),
        VIRTUAL(void (C::*)(), &C::updateGeometry),
        VIRTUAL(void (C::*)(), &C::setPosFromData),
        VIRTUAL(void (C::*)(const SliceList&, ExtractorType, CumulatorType), &C::calculatePeaks),
        VIRTUAL(void (C::*)(bool), &C::setLastPointActive),
        VIRTUAL(void (C::*)(const AxisPair&), &C::setMoveProperties),
        VIRTUAL(void (C::*)(int, int), &C::moveByStep),
        VIRTUAL(void (C::*)(bool), &C::stepForward),
        VIRTUAL(void (C::*)(int, int, int), &C::startMouseMove),
        VIRTUAL(void (C::*)(const int&, int, int, int), &C::mouseMoveTo),
        VIRTUAL(void (C::*)(), &C::updateColor),
        VIRTUAL(void (C::*)(int, int), &C::Maximize),
        VIRTUAL(void (C::*)(), &C::Minimize),
        VIRTUAL(void (C::*)(), &C::updateFromParamSys),
        VIRTUAL(void (C::*)(), &C::rebuildPosWidgets),
        VIRTUAL(void (C::*)(), &C::rebuildMeasurementList),
        VIRTUAL(void (C::*)(float&, float&), &C::horizontalLimits),
        VIRTUAL(void (C::*)(float&, float&), &C::verticalLimits),
        VIRTUAL(void (C::*)(const CursorPos*, int&, int&), &C::pixelPosition),
        VIRTUAL(void (C::*)(Cursor*, CursorPos*, double), &C::moveHorizontally),
        VIRTUAL(void (C::*)(Cursor*, CursorPos*, double), &C::moveVertically),
        // Appended by the curve cursors after every operation of the base.
        VIRTUAL(bool (C::*)() const, &C::changesPicture),
        VIRTUAL(bool (YCurveCursor::*)(), &YCurveCursor::isEditable),
        VIRTUAL(YCurveCursorSizing<zel::config::DacCurve>::List* (YCurveCursorSizing<zel::config::DacCurve>::*)(),
            &YCurveCursorSizing<zel::config::DacCurve>::curveList),
    });
    // The labels: the destructors, then Draw, then setMode.
    expectRisingSlots({
        VIRTUAL(void (YLabelDisplay::*)(QPainter*), &YLabelDisplay::Draw),
        VIRTUAL(void (YSinglePositionDisplay::*)(int), &YSinglePositionDisplay::setMode),
    });
    EXPECT_EQ(vtableSlot(static_cast<void (YLabelDisplay::*)(QPainter*)>(&YLabelDisplay::Draw)), 2)
        << "the two destructors come first";
    // The sizing curves' table (the names the curve classes declare them by).
    using Curve = zel::config::Curve;
    using Points = Curve::Points;
    expectRisingSlots({
        VIRTUAL(int (Curve::*)(double, int, double), &Curve::addPoint),
        VIRTUAL(void (Curve::*)(int, int), &Curve::movePointValue),
        VIRTUAL(void (Curve::*)(int, int), &Curve::movePointPath),
        VIRTUAL(void (Curve::*)(int), &Curve::removePoint),
        VIRTUAL(void (Curve::*)(), &Curve::clearPoints),
        VIRTUAL(Points (Curve::*)(int) const, &Curve::visiblePoints),
        VIRTUAL(void (Curve::*)(const Points&), &Curve::setPoints),
        VIRTUAL(void (Curve::*)(), &Curve::pointsChanged),
        VIRTUAL(void (Curve::*)(), &Curve::updateOffsetCurves),
        VIRTUAL(const QList<int>& (Curve::*)() const, &Curve::offsetCurvePositions),
        VIRTUAL(void (zel::config::DacSizingCurve::*)(quint8), &zel::config::DacSizingCurve::buildSubCurve),
    });
}

} // namespace
