/*
 * Accepts or clears the wedge delay or sensitivity calibration of the scan shown in a calibration
 * curve view. Accepting reads one measured record per beam, checks that the beams concerned have
 * an echo, stores the points in the scan's curve and then reads back the correction derived from
 * them; an unusable correction clears the points again and marks the calibration as failed.
 * Changes are made inside a transaction, and success is reported only after its commit went
 * through. The result carries a message for the user in every case.
 */
#include "views/draw/cursors/angularcalibration.h"

#include "views/draw/cursors/calibrationcurvehost.h"
#include "views/draw/cursors/cursorhost.h"

#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanpa.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>

#include <algorithm>

using zel::config::AngularCalibrationCurve;
using zel::config::ScanPA;
using zel::param::Transaction;
using Status = zel::enums::CalibrationStatus;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("AngularCalibration", text);
}

constexpr int kSensitivityCurveView = 43;
constexpr int kWedgeDelayCurveView = 45;

zel::datatype::Point3d pointOf(const CurveBeamRecord::Point& p)
{
    return zel::datatype::Point3d(p.x, p.y, p.z);
}

// One curve point per beam record: the beam's segment, the peak's amplitude
// and its sample inside the beam.
QList<AngularCalibrationCurve::Point> pointsOf(const QList<CurveBeamRecord>& records)
{
    // Keeps the order of the records, one point each, so that a point's index remains the index of
    // its focal law.
    QList<AngularCalibrationCurve::Point> points;
    for (const CurveBeamRecord& r : records) {
        AngularCalibrationCurve::Point p;
        p.angle = r.angle;
        // Limits the amplitude before the narrowing, which would otherwise wrap: 40000 would turn
        // into -25536.
        p.amplitude = qint16(std::min<int>(r.amplitude, 32767));
        // A negative sample index means that no peak position was found. It must not be converted
        // to unsigned, where it would look like a very large offset.
        p.offset = r.sample >= 0 ? quint32(r.sample) : AngularCalibrationCurve::NoCrossing;
        p.startpath = pointOf(r.first);
        p.stoppath = pointOf(r.last);
        points.append(p);
    }
    return points;
}

// Commits what the caller changed so far, so that success is reported only
// once the configuration took it: the validation may still refuse the
// change and roll it back. A refusal becomes the result, with the
// validation's reason after `what`.
void commitOrRefuse(AngularCalibration::Result& result, const QString& what)
{
    QString reason;
    // The caller fills in the success result beforehand; only a refusal overwrites it. `what` has
    // to contain %1, where the reason goes.
    if (Transaction::finish(reason))
        return;
    result.ok = false;
    result.message = what.arg(reason.isEmpty()
        ? QCoreApplication::translate("AngularCalibration", "the configuration refused it.") : reason);
}

} // namespace

int AngularCalibration::kindOf(const CursorHost* view)
{
    // Null and views of any other type give -1. Callers test for it before they use the view, so
    // this check also guards their later access to it.
    if (!view)
        return -1;
    if (view->viewType() == kWedgeDelayCurveView)
        return WedgeDelay;
    if (view->viewType() == kSensitivityCurveView)
        return Sensitivity;
    return -1;
}

AngularCalibration::Result AngularCalibration::accept(CursorHost* view)
{
    Result result;
    const int kind = kindOf(view);
    auto* curveView = dynamic_cast<CalibrationCurveHost*>(view);
    if (kind < 0 || !curveView) {
        result.message = tr("Run the wedge delay or the sensitivity calibration in its calibration curve view.");
        return result;
    }
    auto* scan = dynamic_cast<ScanPA*>(view->scan());
    if (!scan) {
        result.message = tr("The wedge delay and sensitivity calibrations need a sectorial or linear scan.");
        return result;
    }
    // The view's records take the data-feed lock before their transaction;
    // read them before this one opens.
    const QList<CurveBeamRecord> records = curveView->beamRecords();
    Transaction guard;
    const unsigned beams = scan->elements().beamQty()->value().value();
    // The counts must match because record i is taken as focal law i. Empty records are tested
    // separately, since a scan with 0 beams would otherwise count as a match.
    if (records.isEmpty() || unsigned(records.size()) != beams) {
        result.message = tr("The view holds no measurement of the scan's %1 focal laws yet: move the probe over the "
                            "reference reflector.").arg(beams);
        return result;
    }
    unsigned first = 0;
    unsigned count = beams;
    if (kind == Sensitivity) {
        first = std::min(scan->sensitivityZone().beamStart->value().value(), beams);
        // The zone is cut to the existing beams: with 64 beams, a start of 50 and a range of 30
        // leave beams 50 to 63. The start is limited first so that this unsigned subtraction
        // cannot wrap; a start beyond the end gives an empty zone.
        count = std::min(scan->sensitivityZone().beamRange->value().value(), beams - first);
    }
    for (unsigned i = first; i < first + count; ++i) {
        // Only beams inside the range need an echo: all of them for the wedge delay, those of the
        // zone for the sensitivity. The message counts focal laws from 1.
        if (records.at(int(i)).amplitude == 0) {
            result.message = tr("Focal law %1 has no echo in the calibration zone: move the probe over the "
                                "reference reflector, or adjust the zone.").arg(i + 1);
            return result;
        }
    }
    const QList<AngularCalibrationCurve::Point> measured = pointsOf(records);
    if (kind == WedgeDelay) {
        // The window the peaks' samples count in, which the correction
        // turns back into time.
        scan->wedgeDelayBucketsPerBeam()->setValue(scan->sampling().bucketsPerBeam()->value().value());
        scan->wedgeDelayStartPath()->setValue(scan->paths().startPath()->value());
        scan->wedgeDelayRangePath()->setValue(scan->paths().rangePath()->value());
        const double deviation = scan->wedgeDelayCurve()->maxReferenceDeviation(measured);
        scan->wedgeDelayCurve()->setValue(measured);
        QString reason(QLatin1String(""));
        // Read only after the window and the points are stored, because the correction is worked
        // out from them. It must be valid and have one entry per beam; otherwise the points are
        // removed so that no unusable curve stays behind with the failed status.
        const QList<zel::datatype::Lapse> table = scan->wedgeDelayCorrection()->value();
        if (!scan->wedgeDelayCorrection()->isValid(reason) || table.size() != int(beams)) {
            scan->wedgeDelayCurve()->clearPoints();
            scan->wedgeDelayCalStatus()->setValue(Status::Value(Status::Failure));
            result.message = reason.isEmpty()
                ? tr("The wedge delay reference is not reached by every focal law of the scan.")
                : reason;
            return result;
        }
        scan->wedgeDelayCalStatus()->setValue(Status::Value(Status::Accepted));
        result.ok = true;
        result.message = tr("The wedge delay calibration is accepted; the measured echoes lay up to %1 mm from the "
                            "reference.").arg(deviation, 0, 'f', 2);
        commitOrRefuse(result, tr("Unable to accept the calibration: %1"));
        return result;
    }
    // The deviation covers the zone's beams only, while the curve and the length check on the
    // correction below take in all beams of the scan.
    const double deviation = scan->sensitivityCurve()->maxAmplitudeDeviation(measured, first, count);
    scan->sensitivityCurve()->setValue(measured);
    QString reason(QLatin1String(""));
    const QList<zel::datatype::Gain> table = scan->sensitivityCorrection()->value();
    if (!scan->sensitivityCorrection()->isValid(reason) || table.size() != int(beams)) {
        scan->sensitivityCurve()->clearPoints();
        scan->sensitivityCalStatus()->setValue(Status::Value(Status::Failure));
        result.message = reason.isEmpty() ? tr("The sensitivity correction cannot be computed.") : reason;
        return result;
    }
    scan->sensitivityCalStatus()->setValue(Status::Value(Status::Accepted));
    result.ok = true;
    // The second percent sign stays in the text: arg replaces only a sign followed by a number,
    // and this one is followed by a space.
    result.message = tr("The sensitivity calibration is accepted; the measured amplitudes lay up to %1 % from the "
                        "reference.").arg(deviation, 0, 'f', 1);
    commitOrRefuse(result, tr("Unable to accept the calibration: %1"));
    return result;
}

AngularCalibration::Result AngularCalibration::clear(CursorHost* view)
{
    Result result;
    const int kind = kindOf(view);
    // The kind is tested first, so a null view is never dereferenced. Unlike accept, this needs no
    // measured records and therefore no CalibrationCurveHost.
    auto* scan = kind >= 0 ? dynamic_cast<ScanPA*>(view->scan()) : nullptr;
    if (!scan) {
        result.message = tr("Clear the wedge delay or the sensitivity calibration in its calibration curve view.");
        return result;
    }
    Transaction guard;
    if (kind == WedgeDelay) {
        scan->wedgeDelayCurve()->clearPoints();
        // None marks a calibration that is absent, as opposed to the Failure that accept sets when
        // a measurement gives no usable correction. The stored window of the wedge delay is left
        // alone.
        scan->wedgeDelayCalStatus()->setValue(Status::Value(Status::None));
        result.message = tr("The wedge delay calibration is cleared.");
    } else {
        scan->sensitivityCurve()->clearPoints();
        scan->sensitivityCalStatus()->setValue(Status::Value(Status::None));
        result.message = tr("The sensitivity calibration is cleared.");
    }
    result.ok = true;
    commitOrRefuse(result, tr("Unable to clear the calibration: %1"));
    return result;
}
