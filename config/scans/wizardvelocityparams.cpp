/*
 * Builds the velocity wizard's settings for a scan, plus the reference beam settings for linear
 * and sectorial scans. Leaves walk up from their group to the scan and derive limits from its
 * wedge, rectification, beam count or angles each time they are asked. When something they depend
 * on changes, they test the current value against the new limits and go back to the default if it
 * no longer fits, rather than clamping it. A reflector kind that the wedge rules out also
 * withdraws an accepted calibration.
 */
#include "config/scans/wizardvelocityparams.h"

#include "config/geometry/probe.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/geometry/prefscontext.h"
#include "config/scans/sscan.h"

#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <cmath>

namespace zel::config::wizard::velocity {

using param::Transaction;
using Kind = enums::wizard::ReferenceType;

namespace {

// Outside by more than the relative tolerance of equal numbers.
bool below(double value, double limit)
{
    // The slack is 1e-12 for limits within ±1 and grows with larger ones: a limit of 100 allows
    // 1e-10. Callers test an upper limit by negating both sides, so below(-150, -100) is true and
    // 150 counts as above 100.
    return value < limit - 1e-12 * std::max(1.0, std::fabs(limit));
}

// Climbs from the leaf to its group and then to the scan. The group is taken as a plain Param, so
// the same helper serves the common, linear and sectorial groups.
const Scan* scanOfGroupLeaf(const param::Param* leaf)
{
    return leaf->parent<param::Param>()->parent<Scan>();
}

} // namespace

namespace common {

Params::Params(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    // The order of creation matters: the status leaf takes group->wizardVelocity() in its
    // constructor, so it has to come after that leaf. The scan must already be reachable through
    // the parent, since several leaves ask for it while being built.
    Transaction guard(false);
    mType = new CalibrationType(this, QStringLiteral("type"));
    mFirstReflector = new ReflectorOne(this, QStringLiteral("firstReflector"), 50.0, true);
    mSecondReflector = new ReflectorTwo(this, QStringLiteral("secondReflector"), 100.0, true);
    mFirstGateStart = new GateOneStart(this, QStringLiteral("firstGateStart"), 10.0, true);
    mFirstGateRange = new GateOneRange(this, QStringLiteral("firstGateRange"), 5.0, true);
    // Both gates use the same class for their level, so they share limits and the reset rule.
    mFirstGateAmplitude = new GatesAmplitude(this, QStringLiteral("firstGateAmplitude"));
    mSecondGateStart = new GateTwoStart(this, QStringLiteral("secondGateStart"), 30.0, true);
    mSecondGateRange = new GateTwoRange(this, QStringLiteral("secondGateRange"), 5.0, true);
    mSecondGateAmplitude = new GatesAmplitude(this, QStringLiteral("secondGateAmplitude"));
    mRangePathWizard = new param::LeafInput<datatype::TravelLength>(this, QStringLiteral("rangePathWizard"), 0.0, true);
    mStartPathWizard = new param::LeafInput<datatype::TravelLength>(this, QStringLiteral("startPathWizard"), 0.0, true);
    mWizardVelocity = new param::LeafInput<datatype::Velocity>(this, QStringLiteral("wizardVelocity"), 0.0, true);
    mGainWizard = new param::LeafInput<datatype::Gain>(this, QStringLiteral("gainWizard"), 0.0);
    mCalStatus = new CalStatus(this, QStringLiteral("velocityCalibrationStatus"));
}

Params::~Params() = default;

Scan* Params::scan() const
{
    return const_cast<Scan*>(parent<Scan>());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params, param::Param)

// --- reflector kind ---

Params::CalibrationType::CalibrationType(Params* group, const QString& name)
    : LeafInput(group, name, Kind::Value(Kind::DepthSDH))
    , mProbeTx(group->scan()->elements().probeNameTx())
{
    // The watcher is registered with the transmitting probe's name leaf under this object's
    // address, so the destructor has to remove it.
    Transaction guard(false);
    // The wedge list too: a new wedge type replaces the wedge.
    mProbeTx->registerWatcher(this,
        QList<QStringList> { QStringList { QStringLiteral("wedge"), QStringLiteral("#0"), QStringLiteral("type") },
            QStringList { QStringLiteral("wedge") } });
}

Params::CalibrationType::~CalibrationType()
{
    // An exception that leaves a destructor ends the program, so a failure to unregister is logged
    // and goes no further.
    try {
        Transaction guard(false);
        if (mProbeTx)
            mProbeTx->unregisterWatcher(this);
    } catch (const Exception& e) {
        logger::warn(e.message());
    }
}

// Returns an empty string when the wedge permits the kind, otherwise the translated reason.
// Thickness is refused with an angular wedge and Radius without one; side-drilled holes pass with
// either.
QString Params::CalibrationType::wedgeRefusal(const Kind::Value& kind) const
{
    Transaction read(true);
    // Stays None unless a wedge is read, and None counts as not angular: with a probe whose wedge
    // type is None, Thickness passes and Radius is refused.
    int wedge = enums::Wedge::Type::None;
    try {
        const Probe* probe = scanOfGroupLeaf(this)->probeTx();
        if (!probe)
            return QString();
        wedge = probe->wedge()->wedgeType()->value().toInt();
    } catch (const Exception&) {
        // No probe or no wedge: the kind's own check decides.
        return QString();
    }
    const bool angular = wedge == enums::Wedge::Type::Angular;
    if (kind == Kind::Thickness && angular)
        return QCoreApplication::translate("Parameter::CalibrationType",
            "Velocity calibration with thickness reflectors cannot be used with an angular wedge.");
    if (kind == Kind::Radius && !angular)
        return QCoreApplication::translate("Parameter::CalibrationType",
            "Velocity calibration with radius reflectors cannot be used without an angular wedge.");
    return QString();
}

// The wedge is checked first, so its message is the one reported when the base would also object.
int Params::CalibrationType::checkValue(QString& reason) const
{
    const QString refusal = wedgeRefusal(value());
    if (!refusal.isEmpty()) {
        // The text is appended, keeping what the caller already collected. A null string is left
        // alone, and the refusal then shows just in the returned 0.
        if (!reason.isNull())
            reason += refusal;
        return 0;
    }
    return LeafInput::checkValue(reason);
}

void Params::CalibrationType::notifyDependencyAffected(const Param* dependency)
{
    // Covers a wedge change made after the kind was chosen: with Thickness selected, switching to
    // an angular wedge brings the default kind back.
    if (!wedgeRefusal(value()).isEmpty()) {
        setValue(defaultValue());
        // An accepted calibration was made with the kind just dropped, so it becomes a Failure.
        // Other states are left as they are. The status leaf is created after this one, hence the
        // null check.
        auto* status = parent<Params>()->velocityCalibrationStatus();
        if (status && status->value() == enums::CalibrationStatus::Accepted)
            status->setValue(enums::CalibrationStatus::Failure);
    }
    Param::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::CalibrationType, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Params::CalibrationType, LeafInput, "CalibrationType", "Type", "Calibration Type", "",
    "Select the kind of reflectors used for the velocity calibration.")

// --- reflectors, named after their kind ---

namespace {

// Reads the kind chosen at the moment of the call, so the names of both reflectors change with it
// and are not stored.
QString kindText(const param::Param* reflector)
{
    Transaction read(true);
    return reflector->parent<Params>()->calibrationType()->contentsString();
}

} // namespace

QString Params::ReflectorOne::uiNameShort() const
{
    // The kind's text takes the place of %1, and the trailing 1 is the reflector's number.
    return QCoreApplication::translate("Parameter::ReflectorOne", "%1 1").arg(kindText(this));
}

QString Params::ReflectorOne::uiNameLong() const
{
    return uiNameShort();
}

ZEL_PARAM_VOCABULARY_TEXT_OR_BASE(Params::ReflectorOne, LeafInput, helpFile, "ReflectorOne", "")
ZEL_PARAM_TEXT(Params::ReflectorOne, helpString, "ReflectorOne",
    "Position of the first reflector. First reference Radius (Path), SDH (Depth) or Thickness (Depth).")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::ReflectorOne, LeafInput)

QString Params::ReflectorTwo::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::ReflectorTwo", "%1 2").arg(kindText(this));
}

QString Params::ReflectorTwo::uiNameLong() const
{
    return uiNameShort();
}

ZEL_PARAM_VOCABULARY_TEXT_OR_BASE(Params::ReflectorTwo, LeafInput, helpFile, "ReflectorTwo", "")
ZEL_PARAM_TEXT(Params::ReflectorTwo, helpString, "ReflectorTwo",
    "Position of the second reflector. Second reference Radius (Path), SDH (Depth) or Thickness (Depth).")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::ReflectorTwo, LeafInput)

// --- gates ---

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::GateOneStart, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Params::GateOneStart, LeafInput, "GateOneStart", "Gate 1 Start", "", "",
    "Indicates the start position of the first gate.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::GateOneRange, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Params::GateOneRange, LeafInput, "GateOneRange", "Gate 1 Range", "", "",
    "Indicates the range of the first gate.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::GateTwoStart, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Params::GateTwoStart, LeafInput, "GateTwoStart", "Gate 2 Start", "", "",
    "Indicates the start position of the second gate.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::GateTwoRange, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Params::GateTwoRange, LeafInput, "GateTwoRange", "Gate 2 Range", "", "",
    "Indicates the range of the second gate.")

Params::GatesAmplitude::GatesAmplitude(Params* group, const QString& name)
    : LeafInput(group, name, 25.0, true)
{
    Transaction guard(false);
    // Tests and programs without the configuration's preferences have no
    // display range: 100 % then.
    if (PrefsContext* prefs = PrefsContext::ofSystem())
        addDependency(prefs->aScanDisplayRangeLeaf());
    addDependency(group->scan()->gain().signalRectification());
}

datatype::Amplitude Params::GatesAmplitude::max() const
{
    Transaction read(true);
    const PrefsContext* prefs = PrefsContext::ofSystem();
    // Falls back to 100 without preferences, matching the constructor, which then registers no
    // display range.
    return prefs ? prefs->aScanPercentFsh() : 100.0;
}

datatype::Amplitude Params::GatesAmplitude::min() const
{
    Transaction read(true);
    // An unrectified signal swings both ways, so the gate may sit as low as -100. With any
    // rectification the lower limit is 0.
    const bool unrectified = scanOfGroupLeaf(this)->gain().signalRectification()->value()
        == enums::Scan::SignalRectification::None;
    return unrectified ? -100.0 : 0.0;
}

void Params::GatesAmplitude::notifyDependencyAffected(const Param* dependency)
{
    // Limits are read after the change. A level of -40 set on an unrectified signal is below the
    // new minimum of 0 once rectification is chosen, so the default replaces it. The tolerance in
    // below() keeps a level that differs from a limit by mere rounding.
    const double level = value().value();
    const double low = min().value();
    const double high = max().value();
    if (below(level, low) || below(-level, -high))
        setValue(defaultValue());
    Param::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::GatesAmplitude, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Params::GatesAmplitude, LeafInput, "GatesAmplitude", "Gate Level", "Gate Level", "",
    "Amplitude level of the gate in the A-scan view.")

// --- status ---

Params::CalStatus::CalStatus(Params* group, const QString& name)
    : CalibrationStatus(group, name)
{
    // Named transaction, not guard as elsewhere, so that the calls to guard() below reach the
    // member function.
    Transaction transaction(false);
    // Two velocities are watched: the wizard's own result and the one the scan uses for its paths.
    guard()->addDependency(group->wizardVelocity());
    guard()->addDependency(group->scan()->paths().velocity());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::CalStatus, CalibrationStatus)
ZEL_PARAM_VOCABULARY_DEFINE(Params::CalStatus, CalibrationStatus, "CalStatus", "Velocity Cal Status",
    "Velocity Calibration Status", "", "Indicates whether the velocity calibration is valid.")

} // namespace common

// --- the reference beam of a linear scan ---

namespace linear {

Params::Params(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    Transaction guard(false);
    // The extractor is a beam index here, while the sectorial group keeps an angle under the same
    // child name.
    mExtractor = new param::LeafInput<datatype::IntegerIndex>(this, QStringLiteral("extractor"), 0);
    mAngleWizard = new param::LeafInput<datatype::Angle>(this, QStringLiteral("angleWizard"), 0.0, true);
}

Params::~Params() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params, param::Param)

namespace {

// Fetched from the scan on each call, so the default and the upper limit follow a change in the
// number of beams.
int beamCount(const param::Param* leaf)
{
    Transaction read(true);
    return int(scanOfGroupLeaf(leaf)->elements().beamQty()->value().value());
}

} // namespace

datatype::IntegerIndex BeamExtractor::defaultValue() const
{
    // Integer division picks a beam near the middle: 32 beams give 16, and 33 give 16 as well.
    return beamCount(this) / 2;
}

datatype::IntegerIndex BeamExtractor::max() const
{
    // Beams are numbered from 1, so the count itself is the last valid number.
    return beamCount(this);
}

datatype::IntegerIndex BeamExtractor::min() const
{
    return 1;
}

void BeamExtractor::notifyDependencyAffected(const Param* dependency)
{
    // A beam that still exists is kept. With beam 50 of 64 selected, a cut to 32 beams puts it
    // above the maximum, and the default of 16 is set. Whole numbers need no tolerance here.
    const int beam = value().value();
    if (beam < min().value() || beam > max().value())
        setValue(defaultValue());
    Param::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(BeamExtractor, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(BeamExtractor, LeafInput, "BeamExtractor", "Beam", "Beam", "",
    "Number of the reference beam that will be used to calibrate the velocity.")

} // namespace linear

// --- the reference beam of a sectorial scan ---

namespace sectorial {

Params::Params(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    // The extractor holds the reference angle; the start and stop angles of the wizard are
    // separate leaves that begin at 0.
    Transaction guard(false);
    mExtractor = new param::LeafInput<datatype::Angle>(this, QStringLiteral("extractor"), 0.0, true);
    mStartAngleWizard = new param::LeafInput<datatype::Angle>(this, QStringLiteral("startAngleWizard"), 0.0, true);
    mStopAngleWizard = new param::LeafInput<datatype::Angle>(this, QStringLiteral("stopAngleWizard"), 0.0, true);
}

Params::~Params() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params, param::Param)

namespace {

// The fan's start and stop angles; false for a scan of another kind.
bool fanOf(const param::Param* leaf, double& start, double& stop)
{
    // The cast also yields null when there is no scan. On false the outputs keep the caller's
    // values, so callers must test the result before using them.
    const auto* scan = dynamic_cast<const SScan*>(scanOfGroupLeaf(leaf));
    if (!scan)
        return false;
    Transaction read(true);
    start = scan->startAngle()->value().value();
    // The upper end comes from stopAngleAdj(), so the limits and the default below follow that
    // leaf.
    stop = scan->stopAngleAdj()->value().value();
    return true;
}

} // namespace

datatype::Angle BeamExtractor::defaultValue() const
{
    double start = 0.0;
    double stop = 0.0;
    // Takes the middle of the fan: 40 to 70 degrees gives 55. A scan that is not sectorial gets
    // the generic default instead.
    return fanOf(this, start, stop) ? 0.5 * (start + stop) : LeafInput::defaultValue().value();
}

datatype::Angle BeamExtractor::max() const
{
    double start = 0.0;
    double stop = 0.0;
    // The end of the fan is itself allowed. Other kinds of scan keep the base class's limit, as in
    // min().
    return fanOf(this, start, stop) ? stop : LeafInput::max().value();
}

datatype::Angle BeamExtractor::min() const
{
    double start = 0.0;
    double stop = 0.0;
    return fanOf(this, start, stop) ? start : LeafInput::min().value();
}

void BeamExtractor::notifyDependencyAffected(const Param* dependency)
{
    // An angle still inside the fan is kept. With 65 selected, a fan narrowed to 40 to 60 moves it
    // to the new middle, 50, not to the edge at 60. Comparing through below() stops an angle
    // sitting on a limit from being reset by rounding.
    const double angle = value().value();
    if (below(angle, min().value()) || below(-angle, -max().value()))
        setValue(defaultValue());
    Param::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(BeamExtractor, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(BeamExtractor, LeafInput, "BeamExtractor", "Angle", "Angle", "",
    "Angle of the reference beam that will be used to calibrate the velocity.")

} // namespace sectorial

} // namespace zel::config::wizard::velocity
