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

#include "testsupport/publishedinterface.h"

#include <cstdio>

namespace {

using zel::cursor::AxisPair;
using zel::datasource::CumulatorType;
using zel::datasource::ExtractorType;
using zel::datasource::SliceList;
using zel::session::Cursor;
using zel::session::CursorPos;

using namespace zel::test;

// Names every listed manager member through a pointer type that is written out in full. The type
// selects one exact overload, so the check is made by the compiler, and the returned number only
// feeds the log line of the test below.
int managerMembers()
{
    using M = YViewCursorManager;
    // Return type, parameters and a trailing const all belong to the pinned type, so even dropping
    // a const breaks the build. Default arguments do not belong to it: addSquareBox must be
    // written with both parameters, and a changed default would pass unnoticed.
    // mouseMovedSinceLast is static and therefore pinned as a plain function pointer; making it an
    // ordinary member fails. deleteCursorByName and deleteCursorNamed share a signature, but each
    // name is pinned, so neither can be folded into the other. The last two entries are the
    // signals whose order is checked further down.
    return pinned(
        pin<void (M::*)()>(&M::deleteAllCursors),
        pin<QString (M::*)() const>(&M::currentCursorName),
        pin<int (M::*)() const>(&M::currentCursorIndex),
        pin<int (M::*)(const QString&) const>(&M::indexOfCursor),
        pin<bool (M::*)(int) const>(&M::hasCursorOfType),
        pin<YViewCursor* (M::*)(int) const>(&M::cursorOfType),
        pin<const AxisPair& (M::*)() const>(&M::axisPair),
        pin<QString (M::*)(const QPoint&) const>(&M::cursorNameAt),
        pin<QString (M::*)(int)>(&M::addCrosshair),
        pin<QString (M::*)(int)>(&M::addCartesianCursor),
        pin<QString (M::*)(int)>(&M::addCCursor),
        pin<QString (M::*)(int)>(&M::addAngularCursor),
        pin<QString (M::*)(int)>(&M::addFreeHandCursor),
        pin<QString (M::*)(int)>(&M::addGateCursor),
        pin<QString (M::*)(int, bool)>(&M::addSquareBox),
        pin<QString (M::*)(int)>(&M::addAngularBox),
        pin<QString (M::*)(int)>(&M::addHyperbolicCursor),
        pin<QString (M::*)(int)>(&M::addFrameExtractor),
        pin<QString (M::*)(int)>(&M::addCartExtractorCursor),
        pin<QString (M::*)()>(&M::addTcgCursor),
        pin<QString (M::*)()>(&M::addDacCursor),
        pin<QString (M::*)()>(&M::addDgsCursor),
        pin<QString (M::*)()>(&M::addIFTGateCursor),
        pin<QString (M::*)(YViewCursor*)>(&M::initCursor),
        pin<void (M::*)(int)>(&M::setCurrentCursor),
        pin<void (M::*)(int, bool)>(&M::selectSelectable),
        pin<void (M::*)()>(&M::selectFirstSelectable),
        pin<void (M::*)()>(&M::selectNextCursor),
        pin<void (M::*)()>(&M::selectPreviousCursor),
        pin<void (M::*)(int)>(&M::selectCursorOfType),
        pin<void (M::*)(QPainter*)>(&M::drawCursors),
        pin<void (M::*)()>(&M::refreshCursors),
        pin<void (M::*)(const AxisPair&)>(&M::setAxisPair),
        pin<void (M::*)(const SliceList&, ExtractorType, CumulatorType)>(&M::calculatePeaks),
        pin<bool (M::*)(QWidget*, QMouseEvent*)>(&M::mousePress),
        pin<void (M::*)(QWidget*, QMouseEvent*)>(&M::mouseMove),
        pin<void (M::*)(QWidget*, QMouseEvent*)>(&M::mouseRelease),
        pin<void (M::*)(QWidget*, QMouseEvent*)>(&M::mouseDoubleClick),
        pin<int (M::*)(QMouseEvent*) const>(&M::hoverGrabMode),
        pin<void (M::*)(QWidget*, const int&) const>(&M::setPointerShape),
        pin<void (M::*)(QMouseEvent*, bool, const int&)>(&M::updateCrosshair),
        pin<void (M::*)()>(&M::hideCrosshair),
        pin<bool (*)(QMouseEvent*)>(&M::mouseMovedSinceLast),
        pin<void (M::*)(int, int)>(&M::keyStep),
        pin<void (M::*)()>(&M::endKeyStep),
        pin<void (M::*)()>(&M::resetKeyStep),
        pin<void (M::*)(bool)>(&M::stepCurrentCursor),
        pin<void (M::*)()>(&M::toggleLastPointActive),
        pin<void (M::*)()>(&M::cancel),
        pin<void (M::*)(bool)>(&M::zoom),
        pin<void (M::*)(YViewCursor*)>(&M::DeleteCursor),
        pin<void (M::*)(const QString&)>(&M::deleteCursorByName),
        pin<void (M::*)(const QString&)>(&M::deleteCursorNamed),
        pin<void (M::*)(int)>(&M::deleteCursorsOfType),
        pin<void (M::*)()>(&M::deleteCurrentCursor),
        pin<int (M::*)() const>(&M::cursorCount),
        pin<void (M::*)(YViewCursor*)>(&M::cursorListChanged),
        pin<void (M::*)(QString)>(&M::currentCursorChanged)
    );
}

// Does the same for the cursor classes and labels. The sizing cursor is a class template, so it
// can only be pinned through concrete instances: most of its members through the DacCurve one, and
// clearCurve through the DGSCurve one as well.
int cursorMembers()
{
    using C = YViewCursor;
    using Tcg = YCurveCursorTcg;
    using Dac = YCurveCursorDac;
    using Dgs = YCurveCursorDGS;
    using Sizing = YCurveCursorSizing<zel::config::DacCurve>;
    // Parameters such as const bool& and const int& are spelled out on purpose: passing them by
    // value would look equivalent to a caller in source, yet it is another function type and fails
    // here. The virtual operations come in the order that the table test below expects, but the
    // order in this list is not checked; moving a line here changes nothing. A new member has to
    // be added by hand, since nothing reports one that is not listed.
    return pinned(
        // The base's virtual operations.
        pin<void (C::*)()>(&C::createDefaultLinks),
        pin<void (C::*)(QPainter*)>(&C::draw),
        pin<void (C::*)()>(&C::updateGeometry),
        pin<void (C::*)()>(&C::setPosFromData),
        pin<void (C::*)(const SliceList&, ExtractorType, CumulatorType)>(&C::calculatePeaks),
        pin<void (C::*)(bool)>(&C::setLastPointActive),
        pin<void (C::*)(const AxisPair&)>(&C::setMoveProperties),
        pin<void (C::*)(int, int)>(&C::moveByStep),
        pin<void (C::*)(bool)>(&C::stepForward),
        pin<void (C::*)(int, int, int)>(&C::startMouseMove),
        pin<void (C::*)(const int&, int, int, int)>(&C::mouseMoveTo),
        pin<void (C::*)()>(&C::updateColor),
        pin<void (C::*)(int, int)>(&C::Maximize),
        pin<void (C::*)()>(&C::Minimize),
        pin<void (C::*)()>(&C::updateFromParamSys),
        pin<void (C::*)()>(&C::rebuildPosWidgets),
        pin<void (C::*)()>(&C::rebuildMeasurementList),
        pin<void (C::*)(float&, float&)>(&C::horizontalLimits),
        pin<void (C::*)(float&, float&)>(&C::verticalLimits),
        pin<void (C::*)(const CursorPos*, int&, int&)>(&C::pixelPosition),
        pin<void (C::*)(Cursor*, CursorPos*, double)>(&C::moveHorizontally),
        pin<void (C::*)(Cursor*, CursorPos*, double)>(&C::moveVertically),
        // Its other operations.
        pin<QString (C::*)() const>(&C::name),
        pin<AxisPair (C::*)() const>(&C::moveProperties),
        pin<void (C::*)()>(&C::nbPointsChanged),
        pin<void (C::*)()>(&C::blinkTime),
        pin<void (C::*)()>(&C::updatePeakFlankPos),
        pin<void (C::*)(bool)>(&C::setVisible),
        pin<bool (C::*)() const>(&C::peakFound),
        pin<void (C::*)(const zel::enums::CursorType::E&, int)>(&C::setNames),
        pin<void (C::*)()>(&C::clearMeasurements),
        pin<void (C::*)(const bool&, CursorPos*, const PeakResult&)>(&C::setPeakResult),
        pin<void (C::*)(const bool&, const bool&, CursorPos*, const int&, const int&, const int&, const int&,
                   const double&, const double&)>(&C::setPeakIndexed),
        pin<void (C::*)(const bool&, const bool&, CursorPos*, const double&, const double&, const double&,
                   const int&, const int&, const double&, const double&)>(&C::setPeakPositional),
        pin<bool (C::*)(const bool&, const bool&, CursorPos*, const int&, const int&, const double&, const double&)>(&C::writeRawPeak),
        pin<void (C::*)(CursorPos*)>(&C::adjustIndexEncoderPos),
        // The curve cursors.
        pin<bool (YCurveCursor::*)()>(&YCurveCursor::isEditable),
        pin<void (YCurveCursor::*)()>(&YCurveCursor::needToRefresh),
        pin<void (YCurveCursor::*)()>(&YCurveCursor::selectNextPoint),
        pin<int (YCurveCursor::*)() const>(&YCurveCursor::masterFocalLaw),
        pin<Sizing::List* (Sizing::*)()>(&Sizing::curveList),
        pin<void (Sizing::*)()>(&Sizing::makeCurrentCurveMeasured),
        pin<void (Sizing::*)()>(&Sizing::clearCurve),
        pin<double (Sizing::*)(const zel::datasource::Slice&, int, int)>(&Sizing::amplitudeInCurvePercent),
        pin<void (YCurveCursorSizing<zel::config::DGSCurve>::*)()>(&YCurveCursorSizing<zel::config::DGSCurve>::clearCurve),
        pin<void (Dac::*)()>(&Dac::deleteSelectedPoint),
        pin<bool (Dac::*)()>(&Dac::addPointFromGate),
        pin<void (Dac::*)()>(&Dac::paramChanged),
        pin<void (Dgs::*)()>(&Dgs::paramChanged),
        pin<void (Dgs::*)()>(&Dgs::timerTrySettingPointTo90),
        pin<void (Tcg::*)()>(&Tcg::deleteCurrentPoint),
        pin<void (Tcg::*)(int)>(&Tcg::moveCurrentPointValue),
        pin<void (Tcg::*)(int)>(&Tcg::moveCurrentPointPath),
        pin<void (Tcg::*)()>(&Tcg::makeCurrentCurveMeasured),
        pin<void (Tcg::*)()>(&Tcg::rebuildReferenceLines),
        pin<void (Tcg::*)()>(&Tcg::addPointAfterLast),
        pin<void (Tcg::*)()>(&Tcg::clearCurve),
        pin<QString (Tcg::*)(Cursor*)>(&Tcg::startPointAcquisition),
        pin<void (Tcg::*)()>(&Tcg::paramChanged),
        pin<void (Tcg::*)()>(&Tcg::timerTryAddPoint),
        pin<void (YIFTGateCursor::*)()>(&YIFTGateCursor::iftParamChanged),
        pin<void (YAngularCursor::*)()>(&YAngularCursor::askForWidgetUpdate),
        // The labels.
        pin<void (YLabelDisplay::*)(QPainter*)>(&YLabelDisplay::Draw),
        pin<void (YSinglePositionDisplay::*)(int)>(&YSinglePositionDisplay::setMode)
    );
}

// The real check is over once this file builds, so the body has no expectation. Calling both
// functions keeps the pins in use and yields the two counts for the log.
TEST(CursorInterface, EveryPublishedMemberIsThereWithItsSignature)
{
    // What the table holds, so that a shrunk table shows in the log.
    std::printf("cursor interface: %d manager members, %d cursor and label members\n", managerMembers(), cursorMembers());
}

// Guards the indexes that moc hands out. It numbers the signals of a class first and then its
// slots, each in order of declaration, so swapping two declarations in a header is enough to make
// an index call reach the wrong method. The strings are normalised signatures, without parameter
// names or needless spaces. Most classes are checked twice: once for the whole list of their own
// methods and once for the kind of method.
TEST(CursorInterface, SlotsAndSignalsStandInTheirPublishedOrder)
{
    using T = QMetaMethod::MethodType;
    // The list must match exactly, so a seventh method fails even when it is added at the end: the
    // derived classes number theirs after these and would all move up by one. updateFromParamSys,
    // rebuildPosWidgets and rebuildMeasurementList are virtual as well, so they hold a second
    // place in the table checked below, and a change to one of them has to respect both orders.
    expectMethods(YViewCursor::staticMetaObject, {"updateFromParamSys()", "nbPointsChanged()", "blinkTime()", "updatePeakFlankPos()", "rebuildPosWidgets()",
            "rebuildMeasurementList()"}, Extent::Exactly, Clones::Listed);
    // The same names again, now as slots. Together with the exact list above this leaves no room
    // for a signal or an invokable method in the class.
    expectSlots(YViewCursor::staticMetaObject, {"updateFromParamSys()", "nbPointsChanged()", "blinkTime()", "updatePeakFlankPos()", "rebuildPosWidgets()",
            "rebuildMeasurementList()"}, Extent::Leading, Clones::Listed);
    // Two signals, in this order; no slots.
    expectMethods(YViewCursorManager::staticMetaObject, {"cursorListChanged(YViewCursor*)", "currentCursorChanged(QString)"}, Extent::Leading, Clones::Listed);
    // Both stand at the front, at local indexes 0 and 1. A third signal may only be declared after
    // them.
    expectSignals(YViewCursorManager::staticMetaObject, {"cursorListChanged(YViewCursor*)", "currentCursorChanged(QString)"}, Extent::Leading, Clones::Listed);
    // Starts at methodOffset so that only the manager's own methods are looked at; starting from 0
    // would meet the slots inherited from QObject, such as deleteLater, and fail. The loop is
    // needed because the checks above only fix the leading entries and would let a slot pass
    // behind the two signals.
    for (int i = YViewCursorManager::staticMetaObject.methodOffset();
         i < YViewCursorManager::staticMetaObject.methodCount(); ++i) {
        EXPECT_NE(YViewCursorManager::staticMetaObject.method(i).methodType(), T::Slot)
            << YViewCursorManager::staticMetaObject.method(i).methodSignature().constData();
    }
    // The base already lists this slot. Declaring the override as a slot again gives it a second
    // entry, at local index 0 of this class, and removing the seemingly redundant slot declaration
    // would take that index away.
    expectMethods(YGateCursor::staticMetaObject, {"rebuildMeasurementList()"}, Extent::Exactly, Clones::Listed);
    expectSlots(YGateCursor::staticMetaObject, {"rebuildMeasurementList()"}, Extent::Leading, Clones::Listed);
    // Boxes repeat the base's slot in the same way and for them too it is the only entry.
    expectMethods(YBox::staticMetaObject, {"rebuildMeasurementList()"}, Extent::Exactly, Clones::Listed);
    expectSlots(YBox::staticMetaObject, {"rebuildMeasurementList()"}, Extent::Leading, Clones::Listed);
    // One slot repeated from the base, then one of the class's own: askForWidgetUpdate is at local
    // index 1 only as long as rebuildPosWidgets is declared as a slot before it.
    expectMethods(YAngularCursor::staticMetaObject, {"rebuildPosWidgets()", "askForWidgetUpdate()"}, Extent::Exactly, Clones::Listed);
    expectSlots(YAngularCursor::staticMetaObject, {"rebuildPosWidgets()", "askForWidgetUpdate()"}, Extent::Leading, Clones::Listed);
    // This single entry also counts for the curve cursors derived from the class, whose own
    // indexes start after it.
    expectMethods(YCurveCursor::staticMetaObject, {"needToRefresh()"}, Extent::Exactly, Clones::Listed);
    expectSlots(YCurveCursor::staticMetaObject, {"needToRefresh()"}, Extent::Leading, Clones::Listed);
    expectMethods(YCurveCursorDac::staticMetaObject, {"paramChanged()"}, Extent::Exactly, Clones::Listed);
    expectSlots(YCurveCursorDac::staticMetaObject, {"paramChanged()"}, Extent::Leading, Clones::Listed);
    // Local indexes 0, 1 and 2. The timer slot comes last, so dropping the repeated
    // rebuildMeasurementList would shift both slots behind it.
    expectMethods(YCurveCursorDGS::staticMetaObject, {"rebuildMeasurementList()", "paramChanged()", "timerTrySettingPointTo90()"}, Extent::Exactly, Clones::Listed);
    expectSlots(YCurveCursorDGS::staticMetaObject, {"rebuildMeasurementList()", "paramChanged()", "timerTrySettingPointTo90()"}, Extent::Leading, Clones::Listed);
    // Has the same layout as the DGS cursor: the repeated slot, then paramChanged, then the timer
    // slot.
    expectMethods(YCurveCursorTcg::staticMetaObject, {"rebuildMeasurementList()", "paramChanged()", "timerTryAddPoint()"}, Extent::Exactly, Clones::Listed);
    expectSlots(YCurveCursorTcg::staticMetaObject, {"rebuildMeasurementList()", "paramChanged()", "timerTryAddPoint()"}, Extent::Leading, Clones::Listed);
    expectMethods(YIFTGateCursor::staticMetaObject, {"iftParamChanged()"}, Extent::Exactly, Clones::Listed);
    expectSlots(YIFTGateCursor::staticMetaObject, {"iftParamChanged()"}, Extent::Leading, Clones::Listed);
    // Classes without slots or signals of their own.
    expectMethods(YCartesianCursor::staticMetaObject, {}, Extent::Exactly, Clones::Listed);
    expectSlots(YCartesianCursor::staticMetaObject, {}, Extent::Leading, Clones::Listed);
    // An empty exact list still checks something: if the class lost its Q_OBJECT macro, this name
    // would resolve to the meta-object of a base class, and that one's methods would show up here.
    expectMethods(YCartExtractorCursor::staticMetaObject, {}, Extent::Exactly, Clones::Listed);
    expectSlots(YCartExtractorCursor::staticMetaObject, {}, Extent::Leading, Clones::Listed);
    // The sizing curve cursor is a template: its meta-object is the curve
    // cursor's.
    EXPECT_STREQ(YCurveCursorDac::staticMetaObject.superClass()->className(), "YCurveCursor");
    // Q_OBJECT does not work in a class template, so the sizing level adds no indexes. If
    // needToRefresh has absolute index i, paramChanged of the DAC cursor is i + 1, and for the DGS
    // cursor i + 1 is rebuildMeasurementList. A class with a meta-object put in between would move
    // them.
    EXPECT_STREQ(YCurveCursorDGS::staticMetaObject.superClass()->className(), "YCurveCursor");
}

// QObject's last virtual operation, which the cursor's table follows.
struct QObjectTable : QObject
{
    // disconnectNotify is protected in QObject, and its address can only be formed through a
    // derived class, which is the sole purpose of this struct; no object of it is made. The slot
    // is asked for at run time instead of being written as a number, so the check follows the Qt
    // in use.
    static std::ptrdiff_t lastSlot() { return virtualOf("disconnectNotify", &QObjectTable::disconnectNotify).slot; }
};

// Code that was built against a class calls a virtual operation by its position in the table.
// Inserting, removing or moving a virtual declaration therefore redirects such calls without any
// compile error, which is why the positions are compared here and not just the signatures. Each
// entry pairs a name with a pinned pointer, so a wrong signature already fails at compile time.
TEST(CursorInterface, VirtualOperationsStandInTheirPublishedOrder)
{
    using C = YViewCursor;
    // Fixes where the sequence starts; the list below is about the order of its entries. If
    // disconnectNotify has slot n, createDefaultLinks must have n + 1. Overrides of QObject's
    // operations reuse their old slots and do not disturb this, but a new virtual operation
    // declared ahead of createDefaultLinks does.
    EXPECT_EQ(virtualOf("createDefaultLinks", pin<void (C::*)()>(&C::createDefaultLinks)).slot, QObjectTable::lastSlot() + 1)
        << "the cursor's own operations begin right after QObject's";
    // The entries follow the declarations in the headers, not a logical grouping, so this list
    // must not be sorted or tidied. The last three are reached through the base cursor, the curve
    // cursor and the sizing template in turn: a derived class puts its new virtual operations
    // behind those it inherits, so one more in the base would push isEditable and curveList back.
    expectVirtualOrder({
        virtualOf("createDefaultLinks", pin<void (C::*)()>(&C::createDefaultLinks)),
        virtualOf("draw", pin<void (C::*)(QPainter*)>(&C::draw)),
        virtualOf("updateGeometry", pin<void (C::*)()>(&C::updateGeometry)),
        virtualOf("setPosFromData", pin<void (C::*)()>(&C::setPosFromData)),
        virtualOf("calculatePeaks", pin<void (C::*)(const SliceList&, ExtractorType, CumulatorType)>(&C::calculatePeaks)),
        virtualOf("setLastPointActive", pin<void (C::*)(bool)>(&C::setLastPointActive)),
        virtualOf("setMoveProperties", pin<void (C::*)(const AxisPair&)>(&C::setMoveProperties)),
        virtualOf("moveByStep", pin<void (C::*)(int, int)>(&C::moveByStep)),
        virtualOf("stepForward", pin<void (C::*)(bool)>(&C::stepForward)),
        virtualOf("startMouseMove", pin<void (C::*)(int, int, int)>(&C::startMouseMove)),
        virtualOf("mouseMoveTo", pin<void (C::*)(const int&, int, int, int)>(&C::mouseMoveTo)),
        virtualOf("updateColor", pin<void (C::*)()>(&C::updateColor)),
        virtualOf("Maximize", pin<void (C::*)(int, int)>(&C::Maximize)),
        virtualOf("Minimize", pin<void (C::*)()>(&C::Minimize)),
        virtualOf("updateFromParamSys", pin<void (C::*)()>(&C::updateFromParamSys)),
        virtualOf("rebuildPosWidgets", pin<void (C::*)()>(&C::rebuildPosWidgets)),
        virtualOf("rebuildMeasurementList", pin<void (C::*)()>(&C::rebuildMeasurementList)),
        virtualOf("horizontalLimits", pin<void (C::*)(float&, float&)>(&C::horizontalLimits)),
        virtualOf("verticalLimits", pin<void (C::*)(float&, float&)>(&C::verticalLimits)),
        virtualOf("pixelPosition", pin<void (C::*)(const CursorPos*, int&, int&)>(&C::pixelPosition)),
        virtualOf("moveHorizontally", pin<void (C::*)(Cursor*, CursorPos*, double)>(&C::moveHorizontally)),
        virtualOf("moveVertically", pin<void (C::*)(Cursor*, CursorPos*, double)>(&C::moveVertically)),
        // Appended by the curve cursors after every operation of the base.
        virtualOf("changesPicture", pin<bool (C::*)() const>(&C::changesPicture)),
        virtualOf("isEditable", pin<bool (YCurveCursor::*)()>(&YCurveCursor::isEditable)),
        virtualOf("curveList", pin<YCurveCursorSizing<zel::config::DacCurve>::List* (YCurveCursorSizing<zel::config::DacCurve>::*)()>(&YCurveCursorSizing<zel::config::DacCurve>::curveList)),
    });
    // The labels: the destructors, then Draw, then setMode.
    expectVirtualOrder({
        virtualOf("Draw", pin<void (YLabelDisplay::*)(QPainter*)>(&YLabelDisplay::Draw)),
        virtualOf("setMode", pin<void (YSinglePositionDisplay::*)(int)>(&YSinglePositionDisplay::setMode)),
    });
    // Slots count from 0. A virtual destructor takes two entries in this table layout, 0 and 1, so
    // Draw has 2 only if the destructor is declared before it and no other virtual operation comes
    // earlier. It also means that the labels inherit no table such as QObject's, whose operations
    // would come first.
    EXPECT_EQ(virtualOf("Draw", pin<void (YLabelDisplay::*)(QPainter*)>(&YLabelDisplay::Draw)).slot, 2)
        << "the two destructors come first";
    // The sizing curves' table (the names the curve classes declare them by).
    using Curve = zel::config::Curve;
    using Points = Curve::Points;
    // Only the order is checked for the curves, with no fixed first slot. buildSubCurve is taken
    // through DacSizingCurve and comes last, behind the operations reached through Curve, so a
    // virtual operation newly added to Curve would move it.
    expectVirtualOrder({
        virtualOf("addPoint", pin<int (Curve::*)(double, int, double)>(&Curve::addPoint)),
        virtualOf("movePointValue", pin<void (Curve::*)(int, int)>(&Curve::movePointValue)),
        virtualOf("movePointPath", pin<void (Curve::*)(int, int)>(&Curve::movePointPath)),
        virtualOf("removePoint", pin<void (Curve::*)(int)>(&Curve::removePoint)),
        virtualOf("clearPoints", pin<void (Curve::*)()>(&Curve::clearPoints)),
        virtualOf("visiblePoints", pin<Points (Curve::*)(int) const>(&Curve::visiblePoints)),
        virtualOf("setPoints", pin<void (Curve::*)(const Points&)>(&Curve::setPoints)),
        virtualOf("pointsChanged", pin<void (Curve::*)()>(&Curve::pointsChanged)),
        virtualOf("updateOffsetCurves", pin<void (Curve::*)()>(&Curve::updateOffsetCurves)),
        virtualOf("offsetCurvePositions", pin<const QList<int>& (Curve::*)() const>(&Curve::offsetCurvePositions)),
        virtualOf("buildSubCurve", pin<void (zel::config::DacSizingCurve::*)(quint8)>(&zel::config::DacSizingCurve::buildSubCurve)),
    });
}

} // namespace
