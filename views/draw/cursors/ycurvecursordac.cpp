/*
 * Ties a DAC curve to the parameters of its scan and lets the user add and remove its points.
 * paramChanged copies the settings needed for drawing into atomics, while other changes only mark
 * the curve for a refresh. addPointFromGate checks the gate's peak first, then brings the stored
 * points to the present gain, and only then adds the new one, so that all points refer to the same
 * gain. deleteSelectedPoint goes the other way, from the drawn marker to a point of the curve, and
 * rebuilds the pixel data afterwards.
 */
#include "views/draw/cursors/ycurvecursordac.h"

#include "views/draw/ascanstages.h"
#include "views/draw/cursors/cursorhost.h"

#include "config/curves/daccurve.h"
#include "config/curves/daccurvelist.h"
#include "config/scans/scan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scangainleaves.h"
#include "paramsys/transaction.h"
#include "paramsys/watcher.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"

#include <QCoreApplication>

#include <cmath>

using zel::param::Transaction;

namespace {

void postCritical(const char* text)
{
    zel::gui::MessageBox::postMessage(
        QMessageBox::Critical, QCoreApplication::translate("YCurveCursorDac", text));
}

bool differs(double a, double b)
{
    // The tolerance is relative to the smaller magnitude, and absolute when that is zero. Around
    // 20 it is 2e-11, so rounding noise does not count as a change of gain.
    const double smaller = qMin(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) > (smaller == 0.0 ? 1e-12 : 1e-12 * smaller);
}

} // namespace

YCurveCursorDac::YCurveCursorDac(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes)
    : YCurveCursorSizing<zel::config::DacCurve>(layoutId, view, axes, zel::enums::CursorType::DACCursor)
{
    {
        // The braces end this transaction before paramChanged opens its own.
        Transaction guard;
        zel::config::Scan* scan = viewScan();
        mView->viewEntry()->options()->viewInCalibration()->connectAffectedTo(this, SLOT(paramChanged()));
        scan->dac().dacActive()->connectAffectedTo(this, SLOT(paramChanged()));
        scan->dac().dacNbrSubdac()->connectAffectedTo(this, SLOT(paramChanged()));
        scan->dac().dacRefCorrect()->connectAffectedTo(this, SLOT(paramChanged()));
        scan->dac().dacCurveList()->connectAffectedTo(this, SLOT(needToRefresh()));
        scan->dac().dacInterpolate()->connectAffectedTo(this, SLOT(needToRefresh()));
        zel::config::Scan::DACToleranceList* tolerances = scan->dac().dacTolerance();
        const QList<zel::param::Param*>& items = tolerances->children();
        // Three tolerances at most are followed, the same limit that paramChanged puts on the
        // sub-curves.
        for (int i = 0; i < items.size() && i < 3; ++i) {
            if (auto* item = dynamic_cast<zel::config::Scan::DACToleranceItem*>(items.at(i)))
                item->tol()->connectAffectedTo(this, SLOT(needToRefresh()));
        }
    }
    // No signal has arrived yet, so the first values are fetched by a direct call.
    paramChanged();
}

YCurveCursorDac::~YCurveCursorDac() = default;

YCurveCursorDac::List* YCurveCursorDac::curveList()
{
    return viewScan()->dac().dacCurveList();
}

void YCurveCursorDac::paramChanged()
{
    zel::logger::logExceptions(QStringLiteral("YCurveCursorDac::paramChanged"), [this] {
        Transaction guard(true);
        zel::config::Scan* scan = viewScan();
        mViewInCalibration.store(mView->viewEntry()->options()->viewInCalibration()->variantValue().toBool());
        setShown(scan->dac().dacActive()->value().value());
        // The quantity is limited to 3 before it is narrowed, so a large value cannot wrap in the
        // quint8.
        mSubCurveQty.store(quint8(qMin(3u, scan->dac().dacNbrSubdac()->value().value())));
        mRefCorrection.store(scan->dac().dacRefCorrect()->variantValue().toBool());
        mNeedsRefresh.store(true);
    });
    mView->askForWidgetUpdate();
}

bool YCurveCursorDac::addPointFromGate()
{
    // The raw results are written before the gate is read below, so that the peak taken as a point
    // is the current one.
    mView->writeCursorRawResults();
    Transaction guard;
    zel::session::Gate* gate = referenceGate();
    if (!gate) {
        postCritical("Unable to add DAC point, no reference gate found.");
        return false;
    }
    if (!gate->rawPeakFound()->value().value()) {
        postCritical("Unable to add DAC point, no peak was detected in the reference gate.");
        return false;
    }
    zel::session::Peak* peak = gate->rawPeak();
    const double amplitude = peak->amplitude()->value().value();
    // A peak above the percentage the A-scan can show has lost its true height and would bend the
    // curve. A peak exactly at the limit is still accepted.
    if (aScanPercentFsh() < amplitude) {
        postCritical("Unable to add DAC point, the peak signal is saturated.");
        return false;
    }
    zel::config::Scan* scan = viewScan();
    zel::config::DACCurveList* list = scan->dac().dacCurveList();
    const double gain = scan->gain().gain()->value().value();
    const double gainRef = scan->gain().gainRef()->value().value();
    if (differs(gain, gainRef)) {
        // A reference that cannot follow the gain would have every later
        // recording rescale the stored points once more.
        if (scan->gain().gainRef()->isLocked()) {
            zel::logger::info(QStringLiteral("YCurveCursorDac: \"gainRef\" is locked, the DAC points are not "
                                             "brought to the current gain"));
        } else {
            // Not a change of the calibration's inputs: the status's watcher
            // does not see it.
            zel::param::Watcher* watcher = scan->dac().dacCalStatus()->guard();
            watcher->removeDependency(scan->gain().gainRef());
            // With a reference of 20 and a gain of 26 the stored points are shifted by 6. The
            // reference is then set to 26, so the next call finds no difference and does not shift
            // them again.
            list->shiftAll(gain - gainRef);
            scan->gain().gainRef()->setValue(zel::datatype::Gain(gain));
            watcher->addDependency(scan->gain().gainRef());
        }
    }
    makeCurrentCurveMeasured();
    const int focalLaw = peak->focalLaw()->variantValue().toInt();
    const int sample = peak->sample()->variantValue().toInt();
    const double path = peak->metalPath()->value().value();
    // The peak's beam may be another than the one the view shows.
    list->realizeCurve(focalLaw);
    zel::config::DacCurve* curve = list->curveForFocalLaw(focalLaw);
    if (!curve) {
        postCritical("Unable to add DAC point, the scan keeps no DAC curve for this beam.");
        return false;
    }
    // The measured amplitude is divided by the offset factor at that sample, so the point is
    // stored at the height of the curve without offset: 40 measured with a factor of 0.5 is stored
    // as 80.
    const int index = curve->addPoint(path, sample, amplitude / curve->offsetCurveFactor(sample));
    list->statusFollowsPoints();
    mSelectedPoint.store(index);
    mNeedsRefresh.store(true);
    return true;
}

void YCurveCursorDac::deleteSelectedPoint()
{
    const int selected = mSelectedPoint.load();
    // Nothing is removed without a selection, on a curve that may not be edited, or outside a
    // calibration view.
    if (selected == -1 || !isEditable() || !mViewInCalibration.load())
        return;
    Transaction guard;
    zel::config::DacCurve* curve = curveList()->curveForFocalLaw(masterFocalLaw());
    if (!curve)
        return;
    // The drawn point's own curve index: off-view points are not drawn.
    const int point = curvePointOfMarker(selected);
    // A negative result means that the marker has no curve point behind it, so no point is
    // removed.
    if (point >= 0)
        curve->removePoint(point);
    curveList()->statusFollowsPoints();
    selectPreviousPoint();
    // The markers and vertices still describe the curve with the removed point until this call
    // rebuilds them.
    setPosFromData();
}
