/*
 * Works out a wave velocity from the echoes in a view's first two gates and writes it to the part.
 * run notes the gates' places, computes and stores the velocity in one transaction, then reads it
 * back in another to see whether it was kept. Only then does it cut gates at the end of the range
 * and compare their places with those noted at the start. Refusals and exceptions of the
 * zel::Exception kind come back as a message in the result.
 */
#include "views/draw/cursors/velocitycalibration.h"

#include "views/draw/cursors/cursorhost.h"

#include "config/config.h"
#include "config/geometry/part.h"
#include "config/scans/scan.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/wizardvelocityparams.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/session.h"
#include "dorvutils/exception.h"

#include <QCoreApplication>

#include <cmath>

using zel::param::Transaction;

namespace {

// Looks up the messages under one fixed translation context, which must stay the same for existing
// translations to be found.
QString tr(const char* text)
{
    return QCoreApplication::translate("VelocityCalibration", text);
}

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

} // namespace

double VelocityCalibration::velocityOf(double pathDifference, double timeDifference, bool halfPath)
{
    // Zero serves as the "no velocity" answer here and below, so callers need no test for NaN or
    // infinity.
    if (!std::isfinite(pathDifference) || !std::isfinite(timeDifference) || timeDifference == 0.0)
        return 0.0;
    // A path difference of 25 mm and 10 µs give 2.5 mm/µs, or 5 mm/µs when the time covers the way
    // there and back.
    const double v = (halfPath ? 2.0 : 1.0) * pathDifference / timeDifference;
    // A negative quotient means that the echoes come in the opposite order to the reflectors; it
    // also gives zero.
    return v > 0.0 && std::isfinite(v) ? v : 0.0;
}

double VelocityCalibration::pathDifferenceOf(int referenceType, double first, double second, double angleDegrees)
{
    const double difference = second - first;
    if (referenceType == 1)
        return difference;
    const double c = std::cos(angleDegrees * kRadiansPerDegree);
    // A beam along the surface never reaches a second depth.
    if (!(std::fabs(c) > 1e-6))
        return 0.0;
    // Depths are stretched onto the beam: 10 mm between two depths at 60 degrees is a path of 20
    // mm.
    return difference / c;
}

// Finds the index-th gate (from 0) in list order among the view's live gates, or null when there
// are fewer. It opens no transaction; run calls it inside its own.
zel::session::Gate* VelocityCalibration::gateOf(CursorHost* view, int index)
{
    int seen = 0;
    for (zel::param::Param* child : view->session()->cursors()->children()) {
        auto* gate = dynamic_cast<zel::session::Gate*>(child);
        if (!gate || child->isOnDeathRow() || gate->ownerView()->value().value() != view->viewName()
            || gate->cursorType()->variantValue().toInt() != zel::enums::CursorType::Gate)
            continue;
        // Only gates that passed the filter are counted, so other cursors in between do not shift
        // the index.
        if (seen++ == index)
            return gate;
    }
    return nullptr;
}

// Records start and width as the texts the interface shows, because gateChanges compares and
// quotes them in that form. Unlike gateOf it takes the gates of every view that lie on this scan,
// since the velocity moves those as well.
QList<VelocityCalibration::GatePlace> VelocityCalibration::gatePlaces(CursorHost* view)
{
    QList<GatePlace> places;
    Transaction guard(true);
    const zel::config::Scan* scan = view->scan();
    for (zel::param::Param* child : view->session()->cursors()->children()) {
        auto* gate = dynamic_cast<zel::session::Gate*>(child);
        // Start and width need two ends, so gates with another number of points are left out.
        if (!gate || child->isOnDeathRow() || gate->pointQty()->value().value() != 2)
            continue;
        try {
            if (gate->scan() != scan)
                continue;
            places.append({ gate, gate->shortName()->value().value(),
                gate->startPoint()->metalPath()->uiLeaf()->contentsString(),
                gate->cursorWidth()->uiLeaf()->contentsString() });
        } catch (const zel::Exception&) {
            // A gate of a view without a scan is on no beam this velocity moves.
        }
    }
    return places;
}

QList<zel::session::Gate*> VelocityCalibration::cutAtRangeEnd(CursorHost* view)
{
    QList<zel::session::Gate*> cut;
    // The list is taken before the writing transaction below opens, as gatePlaces opens one for
    // itself.
    const QList<GatePlace> places = gatePlaces(view);
    Transaction guard;
    const double stop = view->scan()->paths().stopPath()->value().value();
    for (const GatePlace& place : places) {
        zel::session::CursorPos* end = place.gate->endPoint();
        // With the range ending at 50, a gate from 40 to 60 becomes 40 to 50, and one from 55 to
        // 60 ends up with both ends at 50. An end exactly at 50 is left alone.
        if (end->metalPath()->value().value() <= stop)
            continue;
        // A gate wholly past the end keeps no width: both ends go there.
        zel::session::CursorPos* start = place.gate->startPoint();
        if (start->metalPath()->value().value() > stop)
            start->metalPath()->setValue(zel::datatype::TravelLength(stop));
        end->metalPath()->setValue(zel::datatype::TravelLength(stop));
        cut << place.gate;
    }
    return cut;
}

// Pairs the places before and after by gate pointer and writes a sentence where the shown start or
// width differs. A gate found in only one of the two lists gets none. The old pointer is only
// compared, never followed; the name and the end are read through the new entry.
QStringList VelocityCalibration::gateChanges(
    CursorHost* view, const QList<GatePlace>& before, const QList<zel::session::Gate*>& cut)
{
    QStringList changes;
    const QList<GatePlace> after = gatePlaces(view);
    Transaction guard(true);
    for (const GatePlace& was : before) {
        for (const GatePlace& now : after) {
            if (now.gate != was.gate || (now.start == was.start && now.width == was.width))
                continue;
            QString sentence = tr("%1 moved with the velocity from start %2, width %3 to start %4, width %5.")
                                   .arg(now.name, was.start, was.width, now.start, now.width);
            // The cut is told only as an addition to a move, and reads the end's present path,
            // which is the place it was cut to.
            if (cut.contains(now.gate))
                sentence += QLatin1Char(' ')
                    + tr("Its end passed the end of the range (%1) and was cut at %2.")
                          .arg(view->scan()->paths().stopPath()->uiLeaf()->contentsString(),
                              now.gate->endPoint()->metalPath()->uiLeaf()->contentsString());
            changes << sentence;
        }
    }
    return changes;
}

// Each early return leaves ok false with a message. The caller needs no transaction, as each phase
// opens its own.
VelocityCalibration::Result VelocityCalibration::run(CursorHost* view)
{
    Result result;
    if (!view) {
        result.message = tr("Unable to calibrate the velocity: no view.");
        return result;
    }
    QList<GatePlace> before;
    try {
        view->writeCursorRawResults();
        // Must come before the velocity is written, or there would be nothing to compare the moved
        // gates with.
        before = gatePlaces(view);
        // Ends with the try block, so the check further down reads what is left after the commit.
        Transaction guard;
        zel::config::Scan* scan = view->scan();
        zel::session::Gate* gates[2] = { gateOf(view, 0), gateOf(view, 1) };
        if (!gates[0] || !gates[1]) {
            result.message = tr("Unable to calibrate the velocity: the A-scan needs two gates, one on the echo "
                                "of each reference reflector.");
            return result;
        }
        for (int i = 0; i < 2; ++i) {
            // Both gates need an echo before either peak is read below; the message counts gates
            // from 1.
            if (!gates[i]->rawPeakFound()->value().value()) {
                result.message = tr("Unable to calibrate the velocity: no echo was detected in gate %1.").arg(i + 1);
                return result;
            }
        }
        zel::config::wizard::velocity::common::Params* wizard = scan->paths().velocityWizard();
        const int referenceType = wizard->calibrationType()->value().toInt();
        const double first = wizard->firstReflector()->value().value();
        const double second = wizard->secondReflector()->value().value();
        zel::session::Peak* peaks[2] = { gates[0]->rawPeak(), gates[1]->rawPeak() };
        // The first gate's peak supplies the beam angle for both reflectors.
        const double angle = peaks[0]->cachedAngle();
        // A factor of 0 counts as 1, which keeps the division below defined.
        const double subSampling = double(qMax(1u, scan->sampling().subSampling()->value().value()));
        const double rate = scan->sampling().acquisitionFreq()->value().value() / subSampling; // Hz
        // The sign is kept: the first gate belongs to the first reflector. With the gates swapped
        // the time turns negative while the path does not, and velocityOf gives 0.
        const int samples = peaks[1]->sample()->variantValue().toInt() - peaks[0]->sample()->variantValue().toInt();
        // At 100 MHz with a factor of 2 the rate is 50 MHz, so 500 samples are 10 µs. A rate of 0
        // gives no time and so no velocity.
        const double timeUs = rate > 0.0 ? double(samples) / rate * 1e6 : 0.0;
        const int travel = scan->paths().travelMode()->value().toInt();
        const bool halfPath = travel == zel::enums::TravelMode::HalfPath || travel == zel::enums::TravelMode::HalfTime;
        const double velocity = velocityOf(pathDifferenceOf(referenceType, first, second, angle), timeUs, halfPath);
        zel::config::Part* part = zel::config::Config::configOf(scan)->part();
        // Any wave mode other than SWVelocity writes to the longitudinal velocity.
        zel::config::Part::WaveVelocity* target = scan->paths().waveMode()->value() == zel::enums::WaveMode::SWVelocity
            ? static_cast<zel::config::Part::WaveVelocity*>(part->shearWaveVelocity())
            : static_cast<zel::config::Part::WaveVelocity*>(part->longWaveVelocity());
        // The limits are those of the very leaf that would be written, so shear and longitudinal
        // velocities are each held to their own.
        if (!(velocity >= target->min().value() && velocity <= target->max().value())) {
            result.message = tr("Unable to calibrate the velocity: the echoes give %1 mm/µs, which no material has. "
                                "Check the gates and the reference reflectors.")
                                 .arg(velocity, 0, 'f', 4);
            // Only this refusal is recorded in the wizard; the earlier ones return with its status
            // untouched.
            wizard->velocityCalibrationStatus()->setValue(
                zel::enums::CalibrationStatus::Value(zel::enums::CalibrationStatus::Failure));
            return result;
        }
        target->setValue(zel::datatype::Velocity(velocity));
        wizard->wizardVelocity()->setValue(zel::datatype::Velocity(velocity));
        wizard->gainWizard()->setValue(scan->gain().gain()->value());
        // After the inputs: the status forgets only later changes.
        wizard->velocityCalibrationStatus()->setValue(
            zel::enums::CalibrationStatus::Value(zel::enums::CalibrationStatus::Accepted));
        // Provisional until the transaction has ended: the catch below and the check after it can
        // both take it back.
        result.ok = true;
        result.velocity = velocity;
    } catch (const zel::Exception& e) {
        result.ok = false;
        result.message = tr("Unable to calibrate the velocity: %1").arg(e.message());
        return result;
    }
    // The commit may still refuse the change (validation rolls it back).
    try {
        Transaction read(true);
        const double now = view->scan()->paths().velocity()->value().value();
        // The scan's own velocity is compared, with a relative tolerance: at 5 mm/µs a difference
        // above 5e-9 counts as refused.
        if (std::fabs(now - result.velocity) > 1e-9 * result.velocity) {
            result.ok = false;
            result.message = tr("Unable to calibrate the velocity: the configuration refused %1 mm/µs.")
                                 .arg(result.velocity, 0, 'f', 4);
        }
    } catch (const zel::Exception& e) {
        result.ok = false;
        result.message = tr("Unable to calibrate the velocity: %1").arg(e.message());
    }
    // The gates are touched only once the new velocity is known to stand.
    if (!result.ok)
        return result;
    // The gates keep their samples: their paths follow the velocity, and an
    // end that passes the end of the range is cut there.
    try {
        // Cutting comes before the comparison, so the sentences quote the final places of the
        // gates.
        const QList<zel::session::Gate*> cut = cutAtRangeEnd(view);
        // The places noted at the start go in here, so a sentence covers the move by the velocity
        // and the cut together.
        result.changes = gateChanges(view, before, cut);
    } catch (const zel::Exception& e) {
        // The velocity stands: only the gates' account is missing.
        result.changes << tr("The gates could not be checked against the end of the range: %1")
                              .arg(e.message());
    }
    return result;
}
