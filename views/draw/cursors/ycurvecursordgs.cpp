/*
 * Turns the peak of the reference gate into the reference echo of a DGS curve, correcting the gain
 * step by step until the echo is accepted. setReferenceFromGate remembers the gain and starts the
 * first attempt. Each attempt reads the gate's peak afresh and ends in success, in giveUp, or in a
 * corrected gain with a single-shot timer that leads to the next attempt. mTries, mGainBefore and
 * mGainSaved carry the state between attempts. Success keeps the corrected gain and computes the
 * curve, while giveUp puts the remembered gain back.
 */
#include "views/draw/cursors/ycurvecursordgs.h"

#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/cursormeasurementleaves.h"

#include "config/curves/calibrationstatus.h"
#include "config/curves/dgscurve.h"
#include "config/curves/dgscurvelist.h"
#include "config/file.h"
#include "config/filemeasurementspool.h"
#include "config/scans/scan.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scangainleaves.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"

#include <QCoreApplication>

#include <cmath>

using zel::param::Transaction;
using Status = zel::enums::CalibrationStatus;

namespace {

void postCritical(const char* text)
{
    zel::gui::MessageBox::postMessage(QMessageBox::Critical, QCoreApplication::translate("YCurveCursorDGS", text));
}

bool differs(double a, double b)
{
    // The tolerance scales with the smaller value, or is a fixed 1e-12 when that is zero, so gains
    // that differ only by rounding are not written again.
    const double smaller = qMin(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) > (smaller == 0.0 ? 1e-12 : 1e-12 * smaller);
}

double toTenth(double x)
{
    // The sign is taken off first so that halves round away from zero on both sides: 36.02 becomes
    // 36.0 and -3.27 becomes -3.3.
    const double sign = x < 0.0 ? -1.0 : 1.0;
    return sign * std::trunc((std::fabs(x) + 0.05) / 0.1) * 0.1;
}

} // namespace

YCurveCursorDGS::YCurveCursorDGS(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes)
    : YCurveCursorSizing<zel::config::DGSCurve>(layoutId, view, axes, zel::enums::CursorType::DGSCursor)
{
    // With a parent the timer follows this object to another thread. As a member it is destroyed
    // before the QObject base, which therefore does not delete it a second time.
    mRetryTimer.setParent(this);
    // The timer fires once, and each attempt decides for itself whether another one follows.
    mRetryTimer.setSingleShot(true);
    mRetryTimer.setInterval(RetryMs);
    // The retry gives the acquisition its full interval to bring the echo
    // up; a coarse timer may fire up to 5 % early.
    mRetryTimer.setTimerType(Qt::PreciseTimer);
    connect(&mRetryTimer, &QTimer::timeout, this, &YCurveCursorDGS::timerTrySettingPointTo90);
    {
        Transaction guard;
        zel::config::Scan* scan = viewScan();
        mView->viewEntry()->options()->viewInCalibration()->connectAffectedTo(this, SLOT(paramChanged()));
        scan->dgs().dgsActive()->connectAffectedTo(this, SLOT(paramChanged()));
        scan->dgs().dgsNbrSubDGS()->connectAffectedTo(this, SLOT(paramChanged()));
        scan->dgs().dgsRefCorrect()->connectAffectedTo(this, SLOT(paramChanged()));
        scan->dgs().dgsCurveList()->connectAffectedTo(this, SLOT(needToRefresh()));
        scan->dgs().dgsInterpolate()->connectAffectedTo(this, SLOT(needToRefresh()));
        const QList<zel::param::Param*>& items = scan->dgs().dgsTolerance()->children();
        for (int i = 0; i < items.size() && i < 3; ++i) {
            if (auto* item = dynamic_cast<zel::config::Scan::DGSToleranceItem*>(items.at(i)))
                item->tol()->connectAffectedTo(this, SLOT(needToRefresh()));
        }
    }
    paramChanged();
    mTries = 0;
}

YCurveCursorDGS::~YCurveCursorDGS() = default;

YCurveCursorDGS::List* YCurveCursorDGS::curveList()
{
    return viewScan()->dgs().dgsCurveList();
}

void YCurveCursorDGS::paramChanged()
{
    zel::logger::logExceptions(QStringLiteral("YCurveCursorDGS::paramChanged"), [this] {
        Transaction guard(true);
        zel::config::Scan* scan = viewScan();
        setShown(scan->dgs().dgsActive()->value().value());
        mSubCurveQty.store(quint8(qMin(3u, scan->dgs().dgsNbrSubDGS()->value().value())));
        mRefCorrection.store(scan->dgs().dgsRefCorrect()->variantValue().toBool());
        mNeedsRefresh.store(true);
    });
    mView->askForWidgetUpdate();
}

void YCurveCursorDGS::setPosFromData()
{
    YCurveCursorSizing<zel::config::DGSCurve>::setPosFromData();
    QMutexLocker lock(&cursorMutex);
    // The markers built by the base class are dropped again. drawCurve then finds no marker for
    // index 0 and draws no selection square, though the vertices and the line remain.
    mPointMarkers.clear();
    mMarkerPoints.clear();
    mSelectedPoint.store(0);
}

void YCurveCursorDGS::rebuildMeasurementList()
{
    YCurveCursorSizing<zel::config::DGSCurve>::rebuildMeasurementList();
    zel::logger::logExceptions(QStringLiteral("YCurveCursorDGS::rebuildMeasurementList"), [this] {
        Transaction guard;
        auto* gate = dynamic_cast<zel::session::Gate*>(mView->session()->findCursorOrAnnotation(mName));
        // The session cursor is looked up by name and may already be gone. The list then stays as
        // the base class built it.
        if (!gate) {
            zel::logger::warnf("thread:\"%s\" - YCurveCursorDGS(): Can't access zel::session::Cursor, not accessible "
                               "or already deleted",
                zel::logger::threadName());
            return;
        }
        zel::param::ParamList* pool = file()->measurementsPool();
        const QString s = gate->shortName()->value().value();
        pool->beginChildrenChange();
        try {
            mMeasurements.append(cursormeasurements::addReference<zel::datatype::Length>(
                pool, s + QStringLiteral("peakErs"), s + QStringLiteral(" ^ ERS"), gate->peak()->ers()));
        } catch (...) {
            // The begin call needs its end call on this path as well, otherwise the pool would
            // stay in its changing state after an exception.
            pool->endChildrenChange();
            throw;
        }
        pool->endChildrenChange();
        pool->sortChildrenByName();
    });
}

void YCurveCursorDGS::setStatus(int status)
{
    viewScan()->dgs().dgsCalStatus()->setValue(Status::Value(Status::E(status)));
}

void YCurveCursorDGS::setReferenceFromGate()
{
    // A second request during the wait would store the half corrected gain as the one to return
    // to, so it is turned away.
    if (mRetryTimer.isActive()) {
        zel::logger::info(QStringLiteral("YCurveCursorDGS: a DGS reference attempt is under way"));
        return;
    }
    {
        // This transaction is closed before attempt runs, which writes the raw results before
        // opening its own.
        Transaction guard(true);
        mGainBefore = viewScan()->gain().gain()->value().value();
        mGainSaved = true;
    }
    attempt();
}

void YCurveCursorDGS::giveUp()
{
    Transaction guard;
    // The count starts afresh, so the next request gets its full number of attempts.
    mTries = 0;
    zel::config::Scan* scan = viewScan();
    // The gain is written back only if one was remembered, it is not locked, and a correction
    // really changed it.
    if (mGainSaved && !scan->gain().gain()->isLocked()
        && differs(scan->gain().gain()->value().value(), mGainBefore))
        scan->gain().gain()->setValue(zel::datatype::Gain(mGainBefore));
    mGainSaved = false;
    setStatus(Status::Failure);
}

void YCurveCursorDGS::timerTrySettingPointTo90()
{
    // Exceptions are caught here because the caller is the Qt event loop, which must not see them.
    zel::logger::logExceptions(QStringLiteral("YCurveCursorDGS::timerTrySettingPointTo90"), [this] { attempt(); });
}

void YCurveCursorDGS::attempt()
{
    // The raw results are written again for each attempt, since the peak has to reflect the gain
    // set by the previous one.
    mView->writeCursorRawResults();
    Transaction guard;
    zel::session::Gate* gate = referenceGate();
    if (!gate) {
        postCritical("Unable to add DGS point, no reference gate found.");
        giveUp();
        return;
    }
    if (!gate->rawPeakFound()->value().value()) {
        postCritical("Unable to add DGS point, no peak was detected in the reference gate.");
        giveUp();
        return;
    }
    makeCurrentCurveMeasured();
    zel::session::Peak* peak = gate->rawPeak();
    const double amplitude = peak->amplitude()->value().value();
    const int sample = peak->sample()->variantValue().toInt();
    const int focalLaw = peak->focalLaw()->variantValue().toInt();
    zel::config::DGSCurve* curve = curveList()->curveForFocalLaw(focalLaw);
    if (!curve) {
        giveUp();
        return;
    }
    // 1 means the echo is accepted, 0 that another gain may help, and -1 that further attempts are
    // pointless.
    switch (curve->acceptReference(sample, amplitude)) {
    case 1:
        mNeedsRefresh.store(true);
        mTries = 0;
        // Forgetting the saved gain makes the corrected one permanent, because giveUp can no
        // longer restore it.
        mGainSaved = false;
        setStatus(Status::Partial);
        computeCurve();
        break;
    case 0:
        // The calibration counts as failed while a retry is pending, and only an accepted echo
        // changes that.
        setStatus(Status::Failure);
        correctGainAndRetry(amplitude);
        break;
    case -1:
        giveUp();
        break;
    default:
        break;
    }
}

void YCurveCursorDGS::correctGainAndRetry(double amplitude)
{
    Transaction guard;
    ++mTries;
    // The rejected attempt that reaches MaxTries ends the series without another correction.
    if (mTries >= MaxTries) {
        postCritical("Failed to set DGS reference echo to 90% FSH.");
        giveUp();
        return;
    }
    // Written as a negation so that a NaN amplitude is refused too.
    if (!(amplitude > 0.0)) {
        // No echo to scale: the gain for it would be infinite.
        postCritical("Unable to add DGS point, no peak was detected in the reference gate.");
        giveUp();
        return;
    }
    zel::config::Scan* scan = viewScan();
    const double gain = scan->gain().gain()->value().value();
    double target = gain;
    // From 200 upwards the gain drops by a fixed 6. Otherwise it moves by the ratio to 90 in
    // decibels: an echo of 45 at gain 30 gives 36.02, rounded to 36.0. Between 87 and 93 it is
    // only rounded to a tenth.
    if (amplitude >= 200.0)
        target = gain - 6.0;
    else if (amplitude < 87.0 || amplitude > 93.0)
        target = gain + 20.0 * std::log10(90.0 / amplitude);
    target = toTenth(target);
    if (!scan->gain().gain()->isLocked() && differs(target, gain))
        scan->gain().gain()->setValue(zel::datatype::Gain(target));
    // The timer starts even when the gain is locked or unchanged. The next attempt then simply
    // judges a new measurement, and the count still limits the series.
    mRetryTimer.start();
}

void YCurveCursorDGS::computeCurve()
{
    if (!isEditable())
        return;
    Transaction guard;
    makeCurrentCurveMeasured();
    // The curve rebuilt is that of the master cursor's focal law, whereas attempt stored the
    // reference under the focal law of the peak. The returned index becomes the selected point.
    if (zel::config::DGSCurve* curve = curveList()->curveForFocalLaw(masterFocalLaw()))
        mSelectedPoint.store(curve->rebuildFromDiagram());
    mNeedsRefresh.store(true);
}
