/*
 * Builds the group of TCG wizard leaves under a scan and keeps their values in line with that
 * scan. Leaves that need the scan reach it through their parent group, so limits and defaults are
 * worked out from its current type, gain, velocity and device on request rather than stored. The
 * mode and the on/off switch register dependencies in their constructors and correct their own
 * value when notified, while the status leaf relies on a watch over the scan. Settings saved in an
 * older XML form are converted on a copy before the base class loads them.
 */
#include "config/scans/wizardtcgparams.h"

#include "config/geometry/configcontext.h"
#include "config/scans/scan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"

#include "device/ut.h"
#include "device/utsubcircuit.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"

#include <QDomElement>

#include <cfloat>
#include <cmath>

namespace zel::config::wizard::tcg::common {

using param::Transaction;
using Mode = enums::wizard::TcgWizardType;
using Kind = enums::wizard::ReferenceType;

namespace {

// Conventional and TOFD scans count as mono-element; every other scan type is treated as phased
// array by the callers. The type is read afresh on each call, so the answer follows a change of
// the scan.
bool isMonoType(const Scan* scan)
{
    Transaction read(true);
    const int type = scan->scanType()->value().toInt();
    return type == enums::Scan::Type::Conventional || type == enums::Scan::Type::TOFD;
}

// Works for direct children of the group, since it asks the leaf for a parent of type Params.
const Scan* scanOfLeaf(const param::Param* leaf)
{
    return leaf->parent<Params>()->scan();
}

} // namespace

// The scan must be reachable through the parent before the body runs: the constructors of the
// mode, the on/off switch and the status call group->scan() at once. The pointers are not deleted
// by this class; each leaf is given the group as its parent.
Params::Params(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    Transaction guard(false);
    mWizardType = new WizardType(this, QStringLiteral("wizardType"));
    mReflectorType
        = new CalibrationType(this, QStringLiteral("reflectorType"), Kind::Value(Kind::DepthSDH));
    mActive = new Active(this, QStringLiteral("active"));
    mCalGain = new CalGain(this, QStringLiteral("calGain"), 0.0);
    mHidden = new Hidden(this, QStringLiteral("hidden"), false);
    mInterpolate = new Interpolate(this, QStringLiteral("interpolate"), false);
    mRefTolerance = new RefTolerance(this, QStringLiteral("refTolerance"), 10.0, true);
    mConstantGainSlope = new ConstantGainSlope(this, QStringLiteral("constantGainSlope"), 0.01, true);
    mCalStatus = new CalStatus(this, QStringLiteral("calStatus"));
    mReflectorFirstDepth = new ReflectorFirstDepth(this, QStringLiteral("reflectorFirstDepth"), 10.0, true);
    mReflectorInterval = new ReflectorInterval(this, QStringLiteral("reflectorInterval"), 10.0, true);
    mReflectorDepthTolerance
        = new ReflectorZoneThickness(this, QStringLiteral("reflectorDepthTolerance"), 5.0, true);
}

Params::~Params() = default;

// A const method that hands out a mutable scan, because leaf constructors use it to reach the
// parameters they depend on.
Scan* Params::scan() const
{
    return const_cast<Scan*>(parent<Scan>());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params, param::Param)

// --- mode ---

Params::WizardType::WizardType(Params* group, const QString& name)
    : LeafInput(group, name, Mode::Value(Mode::Automated))
{
    // The base starts with Automated because the scan cannot be asked before the base is built.
    // The body then corrects it: on a TOFD scan the wanted mode is Manual, so an unlocked leaf
    // moves from Automated to Manual. A locked leaf keeps what it has.
    Transaction guard(false);
    const Mode::Value wanted = defaultValue();
    if (!isLocked() && value() != wanted)
        setValue(wanted);
    // A change of the scan's user type ends in notifyDependencyAffected(), which checks the mode
    // again.
    addDependency(group->scan()->userType());
}

Mode::Value Params::WizardType::defaultValue() const
{
    return Mode::Value(isMonoType(scanOfLeaf(this)) ? Mode::Manual : Mode::Automated);
}

// Adds one rule to the base check: Automated is refused on a mono-element scan. The default for
// such a scan is Manual, so falling back to defaultValue() does not run into this rule.
bool Params::WizardType::isValidValue(const Mode::Value& mode) const
{
    if (mode == Mode::Automated && isMonoType(scanOfLeaf(this)))
        return false;
    return LeafInput::isValidValue(mode);
}

void Params::WizardType::notifyDependencyAffected(const Param* dependency)
{
    // Replaces the mode just when the scan no longer accepts it. Going from phased array to
    // Conventional turns Automated into Manual, but going back leaves Manual in place because it
    // is still valid.
    if (!isValidValue(value()))
        setValue(defaultValue());
    Param::notifyDependencyAffected(dependency);
}

void Params::WizardType::loadXml(const QDomElement& element)
{
    // Just version 1 needs converting; any other version goes to the base as it is.
    if (xmlVersionOf(element) != 1) {
        LeafInput::loadXml(element);
        return;
    }
    // QDomElement is a handle to shared data, so editing the element itself would change the
    // caller's document. The deep clone keeps the conversion local.
    QDomElement copy = element.cloneNode(true).toElement();
    // A missing attribute is read as the default mode's text, so it ends up as the default.
    const QString stored = copy.attribute(QStringLiteral("leafValue"), defaultValue().toString());
    Mode::E converted = Mode::Automated;
    Mode::Value mode = defaultValue();
    // "Per Beam" becomes Manual, a text that names a current mode is taken as that mode, and
    // unknown text leaves the default set above.
    if (stored == QLatin1String("Per Beam"))
        mode = Mode::Value(Mode::Manual);
    else if (Mode::Value::fromString(converted, stored))
        mode = Mode::Value(converted);
    // A readable mode may still not suit this scan: Automated stored for a TOFD scan becomes
    // Manual here.
    if (!isValidValue(mode))
        mode = defaultValue();
    // The mode and the version are rewritten together, so the base receives an element that
    // matches xmlVersion().
    copy.setAttribute(QStringLiteral("leafValue"), mode.toString());
    copy.setAttribute(QStringLiteral("ver"), 2);
    LeafInput::loadXml(copy);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::WizardType, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Params::WizardType, LeafInput, "WizardType", "Calibration Mode", "Calibration Mode", "",
    "Select the TCG calibration mode.")

// --- reflectors ---

bool Params::CalibrationType::isValidValue(const Kind::Value& kind) const
{
    // Radius is ruled out before the base check, although the enumeration shared with the velocity
    // wizard contains it.
    return kind != Kind::Radius && LeafInput::isValidValue(kind);
}

void Params::CalibrationType::loadXml(const QDomElement& element)
{
    const unsigned version = xmlVersionOf(element);
    if (version == xmlVersion()) {
        LeafInput::loadXml(element);
        return;
    }
    QDomElement copy = element.cloneNode(true).toElement();
    // Just the old text "SDH" is replaced, by the current text of DepthSDH. Other values, and
    // elements without a value, reach the base unchanged.
    if (version < 2 && copy.hasAttribute(QStringLiteral("leafValue"))
        && copy.attribute(QStringLiteral("leafValue")) == QLatin1String("SDH"))
        copy.setAttribute(QStringLiteral("leafValue"), Kind::Value(Kind::DepthSDH).toString());
    LeafInput::loadXml(copy);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::CalibrationType, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Params::CalibrationType, LeafInput, "CalibrationType", "Type", "Calibration Type", "",
    "Select the kind of reflectors used for the TCG calibration.")

// --- switches and gains ---

Params::Active::Active(Params* group, const QString& name)
    : LeafInput(group, name, false)
{
    Transaction guard(false);
    // The switch starts off and listens to the scan's choice between DAC and TCG.
    addDependency(group->scan()->dac().dacOrTcgSelection());
}

void Params::Active::notifyDependencyAffected(const Param* dependency)
{
    bool tcg = false;
    {
        // The inner block ends the read transaction before setValue() is called below.
        Transaction read(true);
        tcg = scanOfLeaf(this)->dac().dacOrTcgSelection()->value() == enums::Scan::CurveType::TCG;
    }
    // Leaving TCG turns the switch off, but coming back does not turn it on again: the earlier
    // state is not remembered.
    if (!tcg)
        setValue(false);
    Param::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::Active, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(
    Params::Active, LeafInput, "Active", "TCG Curves", "TCG Curves", "", "Enable Time-Corrected Gain.")

datatype::Gain Params::CalGain::min() const
{
    scanOfLeaf(this);
    return 0.0;
}

datatype::Gain Params::CalGain::max() const
{
    // Asked of the scan's gain leaf on each call, so the limit follows that leaf without a
    // dependency here.
    return scanOfLeaf(this)->gain().gain()->max();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::CalGain, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Params::CalGain, LeafInput, "CalGain", "TCG Cal Gain", "TCG Calib Gain", "",
    "Gain used when calibrating the TCG curves.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::Hidden, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(
    Params::Hidden, LeafInput, "Hidden", "Hide TCG", "Hide TCG Curves", "", "Hide the TCG curves.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::Interpolate, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Params::Interpolate, LeafInput, "Interpolate", "Multi-Beam", "Multi-Beam Interpolation",
    "", "Creates TCG curves for all focal laws based on existing TCG curves.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::RefTolerance, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Params::RefTolerance, LeafInput, "RefTolerance", "Amp Tolerance",
    "TCG Amplitude Tolerance", "", "Acceptable margin of error for the TCG reference amplitude.")

// --- constant slope ---

datatype::GainPerTravelLength Params::ConstantGainSlope::max() const
{
    // Divides the device's steepest TCG slope by the scan's velocity, which turns a limit per time
    // into one per length. DBL_MAX stands for "no limit" on each path where the quotient cannot be
    // formed.
    const Scan* scan = scanOfLeaf(this);
    Transaction read(true);
    const bool pa = !isMonoType(scan);
    double slope = DBL_MAX;
    try {
        const auto* unit = static_cast<const device::UT*>(ConfigContext::in(scan).deviceSelection()->item());
        // Phased array and mono-element scans have separate limits in the device, so the scan type
        // picks the branch to read.
        slope = (pa ? unit->pa() : unit->ut())->tcgGainSlopeMax()->value().value();
    } catch (const param::ChildNotFoundException&) {
        // A child missing from the device configuration means no known limit. Other exceptions are
        // not caught here and reach the caller.
        return DBL_MAX;
    }
    const double velocity = scan->paths().velocity()->value().value();
    // A velocity of 0 or none at all bounds nothing, as without a device.
    if (!(velocity > 0) || !std::isfinite(velocity))
        return DBL_MAX;
    // The division can overflow when the velocity is below 1: 1e308 over 0.01 gives infinity,
    // which is returned as DBL_MAX so that the limit stays finite.
    const double limit = slope / velocity;
    return std::isfinite(limit) ? limit : DBL_MAX;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::ConstantGainSlope, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Params::ConstantGainSlope, LeafInput, "ConstantGainSlope", "Gain Increase",
    "Gain Increase", "", "Slope of the Time Corrected Gain (TCG) curve.")

// --- status ---

Params::CalStatus::CalStatus(Params* group, const QString& name)
    : CalibrationStatus(group, name)
{
    Transaction guard(false);
    // The local transaction hides the member function guard(), hence the explicit this->.
    mWatch.watch(group->scan(), this->guard());
}

Params::CalStatus::~CalStatus()
{
    // Must happen in the destructor body, while both the watch and the inherited guard still
    // exist.
    mWatch.unwatch(guard());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::CalStatus, CalibrationStatus)
ZEL_PARAM_VOCABULARY_DEFINE(Params::CalStatus, CalibrationStatus, "CalStatus", "TCG Cal Status", "TCG Cal Status",
    "", "Calibration status of the TCG curves.")

// --- reflector depths ---

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::ReflectorFirstDepth, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Params::ReflectorFirstDepth, LeafInput, "ReflectorFirstDepth", "First Depth",
    "First Depth", "", "Depth of the first reflector (Side-Drilled Hole or Thickness).")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::ReflectorInterval, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Params::ReflectorInterval, LeafInput, "ReflectorInterval", "Depth Interval",
    "Depth Interval", "",
    "Distance between each reflector, in depth. Used to increment automatically the depth, for convenience.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params::ReflectorZoneThickness, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Params::ReflectorZoneThickness, LeafInput, "ReflectorZoneThickness", "Box Height",
    "Box Height", "",
    "Thickness of the zone of interest around the reflector. Any data outside this zone will not be considered.")

} // namespace zel::config::wizard::tcg::common
