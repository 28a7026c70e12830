#include "config/scans/scandgsleaves.h"
#include "config/scans/scandacleaves.h"

#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"

#include "paramsys/transaction.h"
#include "paramsys/unit.h"
#include "ylib/logger.h"

#include <cmath>

namespace zel {

DGSRefCorrect::DGSRefCorrect(config::Scan* scan, const QString& name)
    : CurveRefCorrection(scan, name, scan->dgs().dgsActive())
{
}

// The tag names the truth-value leaf as the base: the shared part is no
// class of the documents.
ZEL_PARAM_CLASS_IDENTITY_DEFINE(DGSRefCorrect, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(DGSRefCorrect, LeafInput, "DGSRefCorrect", "Ref Correct", "Reference Correction",
    "help/en/scan_curve_reference_correction.html", "Enables correction of the curve shape when Gain is increased.")

} // namespace zel

namespace zel::config {

using param::Transaction;
using Curve = enums::Scan::CurveType;
using Units = enums::ScanDGSUnits;

namespace {

// Larger than any reflector: the bound while validation is off.
constexpr double kUnboundedSize = 1000000000.0;

bool dgsIsActive(const Scan* scan)
{
    Transaction read(true);
    return scan->dgs().dgsActive()->value().value();
}

double effectiveDiameter(const Scan* scan)
{
    Transaction read(true);
    return scan->dgs().dgsPED()->value().value();
}

} // namespace

// --- activity ---

Scan::DGSActive::DGSActive(Scan* scan, const QString& name, const BaseType<bool>& value)
    : LeafInput(scan, name, value)
{
    Transaction guard(false);
    addDependency(scan->dac().dacOrTcgSelection());
    addDependency(scan->gain().signalRectification());
}

void Scan::DGSActive::notifyDependencyAffected(const Param* dependency)
{
    if (!sizingCurveMayBeOn(parent<Scan>(), Curve::DGS))
        setValue(false);
    Param::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSActive, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSActive, LeafInput, "DGSActive", "DGS Curves", "DGS Curves", "",
    "Enable use of DGS (Distance Gain Size).")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSAlarmActive, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSAlarmActive, LeafInput, "DGSAlarmActive", "DGS Alarm Active",
    "DGS Alarm Active", "", "Enable alarms when a peak crosses the DGS curve.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSInterpolate, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSInterpolate, LeafInput, "DGSInterpolate", "DGS Inter.", "DGS Interpolation",
    "", "Create DGS curves for all focal laws based on existing DGS curves.")

bool Scan::DGSSplit::isApplicable(const Param*) const
{
    return dgsIsActive(parent<Scan>());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSSplit, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSSplit, LeafInput, "DGSSplit", "Split DGS", "", "help/en/scan_curve_split.html",
    "Boost the gain when the curve gets below 20%.")

datatype::Gain Scan::DGSRefGain::max() const
{
    return parent<Scan>()->gain().gain()->max();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSRefGain, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSRefGain, LeafInput, "DGSRefGain", "DGS Ref Gain", "DGS Ref Gain", "", "")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSRefType, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSRefType, LeafInput, "DGSRefType", "Ref Type", "Test Reference Type",
    "help/en/scan_dgs_ref_type.html", "DGS Reference Reflector Type.")

// --- reference reflector and registration level ---

Scan::DGSRefSize::DGSRefSize(Scan* scan, const QString& name, const datatype::Length& value)
    : LeafInput(scan, name, value, true)
{
    Transaction guard(false);
    addDependency(scan->dgs().dgsRefType());
    addDependency(scan->dgs().dgsPED());
}

bool Scan::DGSRefSize::isApplicable(const Param*) const
{
    Transaction read(true);
    return parent<Scan>()->dgs().dgsRefType()->value() != enums::Scan::DGSRefType::BackWall;
}

datatype::Length Scan::DGSRefSize::max() const
{
    if (!isApplicable())
        return 0.0;
    if (!isValidationEnabled())
        return kUnboundedSize;
    return 0.95 * effectiveDiameter(parent<Scan>());
}

datatype::Length Scan::DGSRefSize::min() const
{
    if (!isApplicable() || !isValidationEnabled())
        return 0.0;
    return 0.025 * effectiveDiameter(parent<Scan>());
}

void Scan::DGSRefSize::notifyDependencyAffected(const Param* dependency)
{
    const Scan* scan = parent<Scan>();
    if (dependency == scan->dgs().dgsRefType()) {
        bool backWall = false;
        {
            Transaction read(true);
            backWall = scan->dgs().dgsRefType()->value() == enums::Scan::DGSRefType::BackWall;
        }
        if (backWall) {
            setValue(0.0);
            return;
        }
        if (!isValid())
            setValue(min());
    }
    Param::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSRefSize, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSRefSize, LeafInput, "DGSRefSize", "Ref Size", "Reference Reflector Size", "",
    "Reference Reflector Size.")

Scan::DGSRegLevel::DGSRegLevel(Scan* scan, const QString& name, const datatype::Length& value)
    : LeafInput(scan, name, value, true)
{
    Transaction guard(false);
    addDependency(scan->dgs().dgsPED());
    addDependency(scan->dgs().dgsActive());
}

bool Scan::DGSRegLevel::isApplicable(const Param*) const
{
    return dgsIsActive(parent<Scan>());
}

datatype::Length Scan::DGSRegLevel::max() const
{
    return isApplicable() ? 0.95 * effectiveDiameter(parent<Scan>()) : kUnboundedSize;
}

datatype::Length Scan::DGSRegLevel::min() const
{
    return isApplicable() ? 0.025 * effectiveDiameter(parent<Scan>()) : 0.0;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSRegLevel, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSRegLevel, LeafInput, "DGSRegLevel", "Equiv. Refl. Size",
    "Equivalent Reflector Size", "help/en/scan_curve_ers.html", "Registration Level - Equivalent Reflector Size.")

Scan::DGSNbrSubDGS::DGSNbrSubDGS(Scan* scan, const QString& name, const BaseType<unsigned int>& value)
    : LeafInput(scan, name, value)
{
    Transaction guard(false);
    addDependency(scan->dgs().dgsActive());
}

bool Scan::DGSNbrSubDGS::isApplicable(const Param*) const
{
    return dgsIsActive(parent<Scan>());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSNbrSubDGS, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSNbrSubDGS, LeafInput, "DGSNbrSubDGS", "Nb Sub-levels", "Nb Sub-levels",
    "help/en/scan_curve_nb_sublevels.html",
    "The number of intermediate DGS curves to show in addition to the main DGS curve.")

Scan::DGSUnits::DGSUnits(Scan* scan, const QString& name, const enums::ScanDGSUnits::Value& value)
    : LeafInput(scan, name, value)
{
    Transaction guard(false);
    addDependency(scan->dgs().dgsActive());
}

bool Scan::DGSUnits::isApplicable(const Param*) const
{
    return dgsIsActive(parent<Scan>());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSUnits, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSUnits, LeafInput, "DGSUnits", "Sublevel Units", "Sublevel Units",
    "help/en/scan_curve_sublevel_units.html",
    "The unit system used to qualify the height of intermediate DGS curves.")

// --- tolerances ---

Scan::DGSToleranceItem::DGSToleranceItem(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    tolerance::buildItem(this, mIndex, mTol);
}

// The children go last to first: "tol", then "index".
Scan::DGSToleranceItem::~DGSToleranceItem() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSToleranceItem, param::Param)

Scan::DGSToleranceItem::Tol::Tol(DGSToleranceItem* item, const QString& name, int index)
    : LeafInput(item, name, DACToleranceItem::Tol::presetForIndex(index), true)
    , mIndex(index)
{
    Transaction guard(false);
    // An item made on its own, outside a scan's list, has no scan to follow.
    if (Scan* s = scan()) {
        addDependency(s->dgs().dgsActive());
        addDependency(s->dgs().dgsNbrSubDGS());
        addDependency(s->dgs().dgsUnits());
        addDependency(s->dgs().dgsRegLevel());
        updateUnit();
    }
}

Scan* Scan::DGSToleranceItem::Tol::scan() const
{
    const Param* item = parentParam();
    const Param* list = item ? item->parentParam() : nullptr;
    return list ? dynamic_cast<Scan*>(const_cast<Param*>(list->parentParam())) : nullptr;
}

bool Scan::DGSToleranceItem::Tol::isErs() const
{
    const Scan* s = scan();
    if (!s)
        return false;
    Transaction read(true);
    return s->dgs().dgsUnits()->value() == Units::ERS;
}

double Scan::DGSToleranceItem::Tol::defaultForIndex(int index) const
{
    return DACToleranceItem::Tol::presetForIndex(index);
}

void Scan::DGSToleranceItem::Tol::updateUnit()
{
    const Scan* s = scan();
    if (!s)
        return;
    int units = 0;
    {
        Transaction read(true);
        units = s->dgs().dgsUnits()->value().toInt();
    }
    switch (units) {
    case Units::DB:
        forceUiUnit(param::UnitDecibel);
        break;
    case Units::Percent:
        forceUiUnit(param::UnitPercent);
        break;
    case Units::ERS:
        forceUiUnit(param::UnitMillimetre);
        break;
    default:
        break;
    }
}

datatype::RelativePercent Scan::DGSToleranceItem::Tol::defaultValue() const
{
    if (isErs()) {
        Transaction read(true);
        return scan()->dgs().dgsRegLevel()->value().value();
    }
    return defaultForIndex(mIndex);
}

datatype::RelativePercent Scan::DGSToleranceItem::Tol::min() const
{
    return isErs() ? scan()->dgs().dgsRegLevel()->min().value() : 1.0;
}

datatype::RelativePercent Scan::DGSToleranceItem::Tol::max() const
{
    return isErs() ? scan()->dgs().dgsRegLevel()->max().value() : 400.0;
}

void Scan::DGSToleranceItem::Tol::notifyDependencyAffected(const Param* dependency)
{
    const Scan* s = scan();
    if (s && dependency == s->dgs().dgsUnits()) {
        const param::Unit shown = uiLeaf()->unit();
        updateUnit();
        const bool wasLength = shown == param::UnitMillimetre || shown == param::UnitInch;
        const bool wasRelative = shown == param::UnitDecibel || shown == param::UnitPercent;
        const bool ers = isErs();
        if ((wasLength && !ers) || (wasRelative && ers))
            setValue(defaultValue());
    }
    Param::notifyDependencyAffected(dependency);
}

bool Scan::DGSToleranceItem::Tol::isApplicable(const Param*) const
{
    const Scan* s = scan();
    return s ? dgsIsActive(s) : true;
}

bool Scan::DGSToleranceItem::Tol::isUiEnabled() const
{
    const Scan* s = scan();
    if (!s)
        return true;
    Transaction read(true);
    return mIndex >= 0 && unsigned(mIndex) < s->dgs().dgsNbrSubDGS()->value().value();
}

QString Scan::DGSToleranceItem::Tol::uiNameShort() const
{
    return tolerance::nameForIndex(mIndex);
}

QString Scan::DGSToleranceItem::Tol::uiNameLong() const
{
    return tolerance::nameForIndex(mIndex);
}

ZEL_PARAM_TEXT(Scan::DGSToleranceItem::Tol, helpFile, "Tol", "help/en/scan_curve_tolerance.html")
ZEL_PARAM_TEXT(Scan::DGSToleranceItem::Tol, helpString, "Tol",
    "Attenuation for an intermediate DGS curve, in dB or percentage relative to the main DGS curve.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSToleranceItem::Tol, LeafInput)

Scan::DGSToleranceList::DGSToleranceList(Scan* scan, const QString& name)
    : IndexedParamListT(scan, name)
{
    tolerance::fillList(this, QStringLiteral("DGSTolerance"));
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSToleranceList, IndexedParamListT)

// --- calibration status ---

Scan::DGSCalStatus::DGSCalStatus(Scan* scan, const QString& name)
    : CalibrationStatus(scan, name)
{
    Transaction guard(false);
    mWatch.watch(scan, this->guard());
    this->guard()->addDependency(scan->gain().signalRectification());
    this->guard()->addDependency(scan->paths().delayOffset());
    this->guard()->addDependency(scan->gain().gainRef());
}

Scan::DGSCalStatus::~DGSCalStatus()
{
    mWatch.unwatch(guard());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSCalStatus, CalibrationStatus)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSCalStatus, CalibrationStatus, "DGSCalStatus", "DGS Cal Status",
    "DGS Cal Status", "", "Calibration status of the DGS curves.")

// --- test block and probe ---

Scan::DGSTbAtt::DGSTbAtt(Scan* scan, const QString& name, const datatype::GainPerLength& value)
    : LeafInput(scan, name, value, true)
{
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSTbAtt, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSTbAtt, LeafInput, "DGSTbAtt", "TB Attenuation", "Test Block Attenuation.", "",
    "Test Block Attenuation.")

Scan::DGSTbVel::DGSTbVel(Scan* scan, const QString& name, const datatype::Velocity& value)
    : LeafInput(scan, name, value, true)
{
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSTbVel, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSTbVel, LeafInput, "DGSTbVel", "TB Velocity", "Test Block Velocity", "",
    "Test Block Velocity.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSProbeSensitivity, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSProbeSensitivity, LeafInput, "DGSProbeSensitivity", "Probe Sensitivity",
    "Probe Sensitivity", "", "")

Scan::DGSDvk::DGSDvk(Scan* scan, const QString& name, const datatype::Gain& value)
    : LeafInput(scan, name, value)
{
    Transaction guard(false);
    addDependency(scan->paths().waveMode());
}

datatype::Gain Scan::DGSDvk::max() const
{
    Transaction read(true);
    return parent<Scan>()->paths().waveMode()->value() == enums::WaveMode::SWVelocity ? 100.0 : 0.0;
}

void Scan::DGSDvk::notifyDependencyAffected(const Param* dependency)
{
    const Scan* scan = parent<Scan>();
    if (dependency == scan->paths().waveMode()) {
        bool longitudinal = false;
        {
            Transaction read(true);
            longitudinal = scan->paths().waveMode()->value() == enums::WaveMode::LWVelocity;
        }
        if (longitudinal) {
            setValue(0.0);
            return;
        }
    }
    Param::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSDvk, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSDvk, LeafInput, "DGSDvk", "Delta Vk", "Delta Vk", "help/en/scan_dgs_dvk.html",
    "Delta Vk - Amplitude correction for curved surface.")

Scan::DGSNfl::DGSNfl(Scan* scan, const QString& name, const datatype::Length& value)
    : LeafInput(scan, name, value, true)
{
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSNfl, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSNfl, LeafInput, "DGSNfl", "Near Field Len.", "Near Field Length", "",
    "The Probe Near Field Length.")

// --- effective diameter ---

Scan::DGSPed::DGSPed(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
    , mProbeTx(scan->elements().probeNameTx())
{
    Transaction guard(false);
    addDependency(scan->paths().delayOffset());
    addDependency(scan->dgs().dgsTbVel());
    addDependency(scan->dgs().dgsNFL());
    static const QStringList paths { QStringLiteral("frequency"), QStringLiteral("wedge/#0/lwVelocity") };
    scan->elements().probeNameTx()->watchItemPaths(this, paths);
}

Scan::DGSPed::~DGSPed()
{
    try {
        Transaction guard(false);
        if (mProbeTx)
            mProbeTx->unregisterWatcher(this);
    } catch (const Exception& e) {
        logger::warn(e.message());
    }
}

bool Scan::DGSPed::recalculate()
{
    Transaction read(true);
    const Scan* scan = parent<Scan>();
    const double delay = scan->paths().delayOffset()->value().value();
    double frequency = 0.0;
    double wedgeVelocity = 0.0;
    try {
        const Probe* probe = scan->probeTx();
        if (!probe)
            return false;
        frequency = probe->frequency()->value().value();
        wedgeVelocity = probe->wedge()->lwVelocity()->value().value();
    } catch (const Exception&) {
        return false;
    }
    const double testBlockVelocity = scan->dgs().dgsTbVel()->value().value();
    double nearField = scan->dgs().dgsNFL()->value().value();
    nearField = nearField - wedgeVelocity * delay * 0.5 + testBlockVelocity * delay * 0.5;
    // No real diameter (a wedge faster than the block over a long delay, no
    // frequency): a failed recalculation, never a not-a-number taken for a
    // value.
    if (!(frequency > 0))
        return false;
    const double lambda = testBlockVelocity * 1000000.0 / frequency;
    const double product = lambda * nearField;
    if (!(product > 0) || !std::isfinite(product))
        return false;
    mValue = 2.0 * std::sqrt(product);
    return true;
}

int Scan::DGSPed::checkValue(QString& reason) const
{
    Transaction read(true);
    value();
    if (!isDirty())
        return LeafOutput::checkValue(reason);
    if (!reason.isNull())
        reason += QCoreApplication::translate("zel::param::OutputBase",
            "%1 tried to recalculate but failed, most likely one of the inputs is invalid")
                      .arg(uiNameLong());
    return 0;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSPed, LeafOutput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DGSPed, LeafOutput, "DGSPed", "Probe Eff. Dia.", "Probe Effective Diameter", "",
    "The Probe Effective Diameter.")

} // namespace zel::config
