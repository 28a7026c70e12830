/*
 * Carries out two user commands on a scan's sizing curves and the view's matching cursors.
 * showCurve writes the curve selection and the active flag, reads the flag back, then finds or
 * adds the cursor. addPointFromGate works from the stored selection: it looks up the cursor of
 * that curve and hands the measurement to it by its concrete type. A point can therefore be
 * recorded only when the curve is selected, switched on and has its cursor in the view.
 */
#include "views/draw/sizingcurvecommands.h"

#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/ycurvecursordac.h"
#include "views/draw/cursors/ycurvecursordgs.h"
#include "views/draw/cursors/ycurvecursortcg.h"
#include "views/draw/yviewcursormanager.h"

#include "config/curves/daccurvelist.h"
#include "config/curves/tcgcurvelist.h"
#include "config/scans/scan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/wizardtcgparams.h"
#include "session/cursors/gate.h"
#include "paramsys/transaction.h"
#include "dorvutils/exception.h"

#include <QCoreApplication>

using zel::param::Transaction;
using CT = zel::enums::CursorType;
using Curve = zel::enums::Scan::CurveType;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("SizingCurveCommands", text);
}

// The -1 for any other cursor type lets showCurve refuse it before touching the scan.
int curveOfCursor(int cursorType)
{
    switch (cursorType) {
    case CT::DACCursor: return Curve::DAC;
    case CT::DGSCursor: return Curve::DGS;
    case CT::TCGCursor: return Curve::TCG;
    default: return -1;
    }
}

int cursorOfCurve(int curve)
{
    switch (curve) {
    case Curve::DAC: return CT::DACCursor;
    case Curve::DGS: return CT::DGSCursor;
    case Curve::TCG: return CT::TCGCursor;
    default: return -1;
    }
}

// Any value other than DAC and DGS reads the TCG flag, so showCurve rules out -1 and
// addPointFromGate rules out Disabled before calling this.
bool curveIsOn(zel::config::Scan* scan, int curve)
{
    switch (curve) {
    case Curve::DAC: return scan->dac().dacActive()->value().value();
    case Curve::DGS: return scan->dgs().dgsActive()->value().value();
    default: return scan->tcg().tcg()->active()->value().value();
    }
}

// The points the user measured on the scan's curve of that kind, all beams.
int pointCount(zel::config::Scan* scan, int curve)
{
    Transaction read(true);
    int n = 0;
    const auto count = [&n](const auto& points) {
        for (const auto& p : points)
            n += p.size();
    };
    if (curve == Curve::DAC)
        count(scan->dac().dacCurveList()->realCurvePoints());
    else if (curve == Curve::TCG)
        count(scan->tcg().tcgCurveList()->realCurvePoints());
    // DGS matches neither branch and counts 0; addPointFromGate never marks a DGS reference as
    // recorded, so that 0 is not compared.
    return n;
}

} // namespace

SizingCurveCommands::Result SizingCurveCommands::showCurve(YViewCursorManager& manager, int cursorType)
{
    Result result;
    CursorHost* view = manager.view();
    const int curve = curveOfCursor(cursorType);
    if (!view || curve < 0) {
        result.message = tr("No sizing curve of this kind.");
        return result;
    }
    try {
        {
            // Lives in its own block so that the writing transaction has ended before the reading
            // one below opens.
            Transaction guard;
            zel::config::Scan* scan = view->scan();
            scan->dac().dacOrTcgSelection()->setValue(Curve::Value(Curve::E(curve)));
            if (curve == Curve::DAC)
                scan->dac().dacActive()->setValue(zel::BaseType<bool>(true));
            else if (curve == Curve::DGS)
                scan->dgs().dgsActive()->setValue(zel::BaseType<bool>(true));
            else
                scan->tcg().tcg()->active()->setValue(zel::BaseType<bool>(true));
        }
        Transaction read(true);
        zel::config::Scan* scan = view->scan();
        // A flag that reads back false counts as a refusal, and the command ends before any cursor
        // is added.
        if (!curveIsOn(scan, curve)) {
            // DAC and DGS amplitudes are only meaningful on a rectified signal.
            result.message = scan->gain().signalRectification()->value() != zel::enums::Scan::SignalRectification::Full
                ? tr("This sizing curve needs a fully rectified signal: set the scan's rectification to Full.")
                : tr("The scan refused this sizing curve.");
            return result;
        }
    } catch (const zel::Exception& e) {
        result.message = e.message();
        return result;
    }
    // Looked up before adding, so repeating the command returns the name of the cursor already
    // there instead of making a second one.
    if (YViewCursor* existing = manager.cursorOfType(cursorType)) {
        result.cursorName = existing->name();
        return result;
    }
    result.cursorName = cursorType == CT::DACCursor ? manager.addDacCursor()
        : cursorType == CT::DGSCursor                ? manager.addDgsCursor()
                                                     : manager.addTcgCursor();
    // An empty name from the add call is reported as the cursor limit being reached; the curve
    // itself has been turned on by then.
    if (result.cursorName.isEmpty())
        result.message = tr("You have reached the maximum number of cursors.");
    return result;
}

SizingCurveCommands::Result SizingCurveCommands::addPointFromGate(CursorHost* view)
{
    Result result;
    // Without a view the result comes back with all its texts empty, so not even a message is
    // given.
    if (!view)
        return result;
    int curve = -1;
    try {
        Transaction read(true);
        curve = view->scan()->dac().dacOrTcgSelection()->value().toInt();
        // A curve that is selected but switched off is treated as Disabled and ends in the same
        // "add a curve first" message below.
        if (curve != Curve::Disabled && !curveIsOn(view->scan(), curve))
            curve = Curve::Disabled;
    } catch (const zel::Exception& e) {
        result.message = e.message();
        return result;
    }
    YViewCursor* cursor = curve == Curve::Disabled ? nullptr : view->cursorOfType(cursorOfCurve(curve));
    if (!cursor) {
        result.message = tr("Add a DAC, DGS or TCG curve to the A-scan first (Add Cursor).");
        return result;
    }
    result.cursorName = cursor->name();
    // Has to be taken before the cursor measures, as the comparison below tells a new point from a
    // repeated one.
    const int before = pointCount(view->scan(), curve);
    bool recorded = false;
    if (auto* dac = dynamic_cast<YCurveCursorDac*>(cursor)) {
        recorded = dac->addPointFromGate();
    } else if (auto* dgs = dynamic_cast<YCurveCursorDGS*>(cursor)) {
        // Sets a reference rather than a curve point, so recorded stays false and no notice can
        // follow.
        dgs->setReferenceFromGate();
    } else if (auto* tcg = dynamic_cast<YCurveCursorTcg*>(cursor)) {
        zel::session::Gate* gate = nullptr;
        {
            // Covers the gate lookup only and ends before the acquisition starts.
            Transaction read(true);
            gate = tcg->referenceGate();
        }
        result.message = tcg->startPointAcquisition(gate);
        recorded = result.message.isEmpty();
    }
    // With 3 points before, 4 afterwards means a new point and no notice, while 3 means an
    // existing point was measured again.
    if (recorded && pointCount(view->scan(), curve) <= before)
        result.notice = tr("The echo in the reference gate already had a point on the curve: that point was measured "
                           "again. Move the reference gate to the next echo to add a point.");
    view->askForWidgetUpdate();
    return result;
}
