/*
 * Ties a gate's two points to the scan's gate settings in both directions. A setting change runs
 * iftParamChanged, which computes the metal paths of both points and the threshold from the
 * settings. The user-move methods raise mUserMoved, and the next setPosFromData consumes it:
 * without the flag it reads the settings first, with it writeBack turns the point positions into
 * settings. mPositionedFromScan bars that write until the points have once been placed from the
 * settings. The limit and pixel methods use the A-scan host's absolute conversions and fall back
 * to the base class on another host.
 */
#include "views/draw/cursors/yiftgatecursor.h"

#include "views/draw/cursors/ascanhost.h"
#include "views/draw/cursors/cursorhost.h"

#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "dorvutils/catchall.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/cursorposleaves.h"
#include "ylib/logger.h"
#include "ylib/ymath.h"

#include <cmath>

using zel::param::Transaction;
using zel::session::Cursor;
using zel::session::CursorPos;

namespace {

// Unless locked, and only when it differs beyond the stored precision.
template <class L, class V> void writeSetting(L* leaf, double value)
{
    if (!leaf->isLocked() && !zel::math::storedValuesEqual(leaf->value().value(), value))
        leaf->setValue(V(value));
}

// Runs f and lets no exception out, since one caller is a slot and Qt does not support exceptions
// thrown through signal delivery. A return inside f leaves the lambda, not the method around it.
template <class F> void guarded(const char* where, F f)
{
    try {
        f();
    } catch (const zel::param::ChildNotFoundException&) {
        // The gate is gone: nothing to apply.
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("%1: %2").arg(QLatin1String(where), message));
        });
    }
}

} // namespace

YIFTGateCursor::YIFTGateCursor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes)
    : YGateCursor(layoutId, view, axes, zel::enums::CursorType::IFTGate)
{
    // A failing step is logged and skips the steps after it, so a gate without its session cursor
    // gets no connections; construction still completes.
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        if (!cursor->color()->isLocked() && cursor->color()->value().toInt() != zel::enums::Color::Foreground)
            cursor->color()->setValue(zel::enums::Color::Value(zel::enums::Color::Foreground));
        if (!cursor->isAbsoluteTriggered()->isLocked() && cursor->isAbsoluteTriggered()->value().value())
            cursor->isAbsoluteTriggered()->setValue(zel::BaseType<bool>(false));
        zel::config::Scan* scan = mView->scan();
        scan->ift().iftGateStart()->connectAffectedTo(this, SLOT(iftParamChanged()));
        scan->ift().iftGateRange()->connectAffectedTo(this, SLOT(iftParamChanged()));
        scan->ift().iftGateThreshold()->connectAffectedTo(this, SLOT(iftParamChanged()));
        // The gate shows while the interface search is on, as the sizing
        // curves show while theirs are.
        scan->ift().iftActive()->connectAffectedTo(this, SLOT(iftParamChanged()));
        setVisible(scan->ift().iftActive()->value().value());
    } catch (...) {
        zel::logger::warnf("thread:\"%s\" - YIFTGateCursor(): Can't access zel::session::Cursor, not accessible or "
                           "already deleted",
            zel::logger::threadName());
    }
    updateGeometry();
}

YIFTGateCursor::~YIFTGateCursor() = default;

AScanHost* YIFTGateCursor::ascan() const
{
    return dynamic_cast<AScanHost*>(mView);
}

void YIFTGateCursor::iftParamChanged()
{
    guarded("YIFTGateCursor::iftParamChanged", [this] {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        zel::config::Scan* scan = mView->scan();
        // Visibility is set before the velocity check, so it follows the search switch even when
        // no position can be computed.
        setVisible(scan->ift().iftActive()->value().value());
        const double v = scan->paths().velocity()->value().value();
        // No velocity gives no path: nothing is written.
        if (!(v > 0.0))
            return;
        const double startPath = scan->paths().startPath()->value().value();
        const double t0 = scan->ift().iftGateStart()->value().value();
        const double r = scan->ift().iftGateRange()->value().value();
        CursorPos* first = (*cursor->points())[0];
        CursorPos* last = (*cursor->points())[1];
        // Half of each time counts towards the path. With v = 5, startPath = 10, t0 = 4 and r = 2
        // the first point lands at (2 + 2) * 5 = 20 and the last at (2 + 2 + 1) * 5 = 25.
        first->metalPath()->setValue(zel::datatype::TravelLength((t0 * 0.5 + startPath / v) * v));
        last->metalPath()->setValue(zel::datatype::TravelLength((t0 * 0.5 + startPath / v + r * 0.5) * v));
        first->amplitude()->setValue(zel::datatype::Amplitude(scan->ift().iftGateThreshold()->value().value()));
        // Not reached when the velocity is zero or negative, so updateGeometry keeps asking for a
        // read.
        mPositionedFromScan = true;
        mView->askForWidgetUpdate();
    });
}

void YIFTGateCursor::updateGeometry()
{
    guarded("YIFTGateCursor::updateGeometry", [this] {
        bool read = false;
        {
            Transaction guard;
            // A session cursor positioned earlier is still read again by a new gate object, whose
            // mPositionedFromScan starts false.
            read = !sessionCursor()->wasPositioned()->value().value() || !mPositionedFromScan;
        }
        if (read)
            iftParamChanged();
    });
}

void YIFTGateCursor::setPosFromData()
{
    // The flag is copied here and cleared before the guarded part, so one user move leads to at
    // most one write-back, even when the update fails.
    const bool moved = mUserMoved;
    if (!moved)
        iftParamChanged();
    mUserMoved = false;
    guarded("YIFTGateCursor::setPosFromData", [this, moved] {
        Transaction guard;
        YGateCursor::setPosFromData();
        // Positions read from the settings lie on samples: writing them back
        // without a user action would shift the settings by that rounding.
        if (mPositionedFromScan && moved)
            writeBack();
    });
}

// Inverts the formulas of iftParamChanged, inside the caller's transaction and exception handling.
// With v = 5 and startPath = 10, dragging the first point from 20 to 22.5 while the last stays at
// 25 gives a start of 2 * (4.5 - 2) = 5 and a range of 2 * (5 - 4.5) = 1.
void YIFTGateCursor::writeBack()
{
    Cursor* cursor = sessionCursor();
    zel::config::Scan* scan = mView->scan();
    const double v = scan->paths().velocity()->value().value();
    if (!(v > 0.0))
        return;
    const double startPath = scan->paths().startPath()->value().value();
    const double mp0 = (*cursor->points())[0]->metalPath()->value().value();
    const double mp1 = (*cursor->points())[1]->metalPath()->value().value();
    // An end the user did not move lies on the sample its setting gives:
    // its setting stays as entered rather than rounded to that sample.
    const double tolerance = 0.5 * zel::config::SampleAxis::of(scan).spacing();
    // Both old settings are read before either is written, so the two tests below compare with the
    // values that placed the points.
    const double t0 = scan->ift().iftGateStart()->value().value();
    const double r = scan->ift().iftGateRange()->value().value();
    const bool startKept = std::fabs(mp0 - (t0 * 0.5 + startPath / v) * v) <= tolerance;
    const bool endKept = std::fabs(mp1 - (t0 * 0.5 + startPath / v + r * 0.5) * v) <= tolerance;
    if (!startKept)
        writeSetting<zel::config::Scan::IftGateStart, zel::datatype::Lapse>(
            scan->ift().iftGateStart(), 2.0 * (mp0 / v - startPath / v));
    // The range counts from the start, so a moved start needs a new range too if the last point is
    // to stay where it is.
    if (!startKept || !endKept) {
        double range = 2.0 * (mp1 / v - mp0 / v);
        // An end at or before the start would give a zero or negative range.
        if (range <= 0.01)
            range = 0.01;
        writeSetting<zel::config::Scan::IftGateRange, zel::datatype::Lapse>(scan->ift().iftGateRange(), range);
    }
    // The first point alone carries the threshold, as in iftParamChanged.
    writeSetting<zel::config::Scan::IftGateThreshold, zel::datatype::Amplitude>(
        scan->ift().iftGateThreshold(), (*cursor->points())[0]->amplitude()->value().value());
}

void YIFTGateCursor::moveByStep(int direction, int axis)
{
    // Raised before the base acts, so that a setPosFromData reached during the step does not put
    // the gate back on its settings.
    mUserMoved = true;
    YGateCursor::moveByStep(direction, axis);
}

void YIFTGateCursor::stepForward(bool forward)
{
    mUserMoved = true;
    YGateCursor::stepForward(forward);
}

void YIFTGateCursor::startMouseMove(int x, int y, int pointIndex)
{
    // A press alone already counts as a move; the half-sample tolerance in writeBack then keeps
    // the settings of ends that did not shift.
    mUserMoved = true;
    YGateCursor::startMouseMove(x, y, pointIndex);
}

void YIFTGateCursor::mouseMoveTo(const int& grabMode, int x, int y, int pointIndex)
{
    mUserMoved = true;
    YGateCursor::mouseMoveTo(grabMode, x, y, pointIndex);
}

void YIFTGateCursor::horizontalLimits(float& first, float& last)
{
    if (AScanHost* view = ascan())
        view->horizontalRange(first, last, true);
    else
        YGateCursor::horizontalLimits(first, last);
}

void YIFTGateCursor::verticalLimits(float& first, float& last)
{
    if (AScanHost* view = ascan())
        view->verticalRange(first, last, true);
    else
        YGateCursor::verticalLimits(first, last);
}

void YIFTGateCursor::pixelPosition(const CursorPos* pos, int& x, int& y)
{
    if (AScanHost* view = ascan())
        view->cursorPosToPixel(const_cast<CursorPos*>(pos), x, y, true);
    else
        YGateCursor::pixelPosition(pos, x, y);
}

double YIFTGateCursor::shiftCorrection(int direction)
{
    AScanHost* view = ascan();
    const zel::cursor::AxisPair& axes = mView->cursorAxes();
    const zel::cursor::Axis& axis = direction == 1 ? axes.horizontal : axes.vertical;
    if (!view || axis.kind() != zel::enums::Axis::MetalPath)
        return 0.0;
    float shifted = 0.0f;
    float absolute = 0.0f;
    float end = 0.0f;
    if (direction == 1) {
        view->horizontalRange(shifted, end, false);
        view->horizontalRange(absolute, end, true);
    } else {
        view->verticalRange(shifted, end, false);
        view->verticalRange(absolute, end, true);
    }
    // With an absolute start of 12 and a shifted start of 2 the correction is 10, so a delta of 3
    // reaches the base class as 13.
    return double(absolute) - double(shifted);
}

// The pointer maps through the A-scan's shifted range; the gate is drawn on
// the absolute one: the difference of their starts puts the end under it.
void YIFTGateCursor::moveHorizontally(Cursor* cursor, CursorPos* pos, double delta)
{
    YGateCursor::moveHorizontally(cursor, pos, delta + shiftCorrection(1));
}

void YIFTGateCursor::moveVertically(Cursor* cursor, CursorPos* pos, double delta)
{
    YGateCursor::moveVertically(cursor, pos, delta + shiftCorrection(2));
}
