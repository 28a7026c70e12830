/*
 * Implements the behaviour of the DAC leaves, in which a change of one setting reaches the others
 * through registered dependencies. Curve type and rectification can switch DAC off, and the DAC
 * switch in turn decides whether the linear, split, sub-curve and unit leaves apply. Tolerance
 * levels sit two parents below the scan and look it up from there, following the DAC switch, the
 * sub-curve quantity and the unit. Constructors fetch the leaves they depend on from the scan, so
 * build order matters: curve type and rectification before the DAC switch, then quantity and
 * units, then the tolerance list.
 */
#include "config/scans/scandacleaves.h"

#include "config/scans/scangainleaves.h"

#include "paramsys/transaction.h"
#include "paramsys/unit.h"

namespace zel {

// The switch is fetched while the base is being constructed, and dacActive() returns null until
// the scan has built that leaf, so the DAC switch has to come first.
DACRefCorrect::DACRefCorrect(config::Scan* scan, const QString& name)
    : CurveRefCorrection(scan, name, scan->dac().dacActive())
{
}

// The tag names the truth-value leaf as the base: the shared part is no
// class of the documents.
ZEL_PARAM_CLASS_IDENTITY_DEFINE(DACRefCorrect, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(DACRefCorrect, LeafInput, "DACRefCorrect", "Ref Correct", "Reference Correction",
    "help/en/scan_curve_reference_correction.html", "Enables correction of the curve shape when Gain is increased.")

} // namespace zel

namespace zel::config {

using param::Transaction;
using Curve = enums::Scan::CurveType;
using Rect = enums::Scan::SignalRectification;

namespace {

// Shared by the leaves that always have a scan above them: the parent is used unchecked. Tolerance
// levels make their own test because they can exist without a scan.
bool dacIsActive(const param::Param* leaf)
{
    Transaction read(true);
    return leaf->parent<Scan>()->dac().dacActive()->value().value();
}

} // namespace

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACOrTCGSelection, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DACOrTCGSelection, LeafInput, "DACOrTCGSelection", "Curve Type", "Curve Type", "",
    "TCG (Time Correction Gain), DAC (Distance Amplitude Correction) or DGS (Distance Gain Size).")

// --- activity ---

Scan::DACActive::DACActive(Scan* scan, const QString& name, const BaseType<bool>& value)
    : LeafInput(scan, name, value)
{
    Transaction guard(false);
    // These two leaves are the ones sizingCurveMayBeOn() reads. A further condition there needs a
    // dependency here too, or its change would not switch DAC off.
    addDependency(scan->dac().dacOrTcgSelection());
    addDependency(scan->gain().signalRectification());
}

bool sizingCurveMayBeOn(const Scan* scan, enums::Scan::CurveType::E type)
{
    Transaction read(true);
    return scan->dac().dacOrTcgSelection()->value() == type && scan->gain().signalRectification()->value() == Rect::Full;
}

void Scan::DACActive::notifyDependencyAffected(const Param* dependency)
{
    // Which dependency changed does not matter, since both conditions are read again. This can
    // only turn the switch off: going from DAC to TCG clears it, and going back to DAC leaves it
    // off until someone sets it.
    if (!sizingCurveMayBeOn(parent<Scan>(), Curve::DAC))
        setValue(false);
    Param::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACActive, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DACActive, LeafInput, "DACActive", "DAC Curves", "DAC Curves", "",
    "Enable use of Distance Amplitude Correction.")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACAlarmActive, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DACAlarmActive, LeafInput, "DACAlarmActive", "DAC Alarm Active",
    "DAC Alarm Active", "", "Enable alarms when a peak crosses the DAC curve.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACInterpolate, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DACInterpolate, LeafInput, "DACInterpolate", "DAC Inter.", "DAC Interpolation",
    "", "Create DAC curves for all focal laws based on existing DAC curves.")

bool Scan::DACLinear::isApplicable(const Param*) const
{
    return dacIsActive(this);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACLinear, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DACLinear, LeafInput, "DACLinear", "Linear", "", "help/en/scan_curve_linear.html",
    "Link points with straight lines instead of curves.")

bool Scan::DACSplit::isApplicable(const Param*) const
{
    // Applicability leaves the stored value alone, so a split can stay true while DAC is off.
    // ScanCurveHost::activeCurveTable() therefore tests dacActive as well as dacSplit.
    return dacIsActive(this);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACSplit, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DACSplit, LeafInput, "DACSplit", "Split DAC", "", "help/en/scan_curve_split.html",
    "Boost the gain when the curve gets below 20%.")

datatype::Gain Scan::DACRefGain::max() const
{
    return parent<Scan>()->gain().gain()->max();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACRefGain, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DACRefGain, LeafInput, "DACRefGain", "DAC Ref Gain", "DAC Ref Gain", "", "")

Scan::DACNbrSubdac::DACNbrSubdac(Scan* scan, const QString& name, const BaseType<unsigned int>& value)
    : LeafInput(scan, name, value)
{
    Transaction guard(false);
    addDependency(scan->dac().dacActive());
}

bool Scan::DACNbrSubdac::isApplicable(const Param*) const
{
    return dacIsActive(this);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACNbrSubdac, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DACNbrSubdac, LeafInput, "DACNbrSubdac", "Nb Sub-levels", "Nb Sub-levels",
    "help/en/scan_curve_nb_sublevels.html",
    "The number of intermediate DAC curves to show in addition to the main DAC curve.")

Scan::DACUnits::DACUnits(Scan* scan, const QString& name, const enums::ScanDACUnits::Value& value)
    : LeafInput(scan, name, value)
{
    Transaction guard(false);
    addDependency(scan->dac().dacActive());
}

bool Scan::DACUnits::isApplicable(const Param*) const
{
    return dacIsActive(this);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACUnits, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DACUnits, LeafInput, "DACUnits", "Sublevel Units", "Sublevel Units",
    "help/en/scan_curve_sublevel_units.html",
    "The unit system used to qualify the height of intermediate DAC curves.")

// --- tolerances ---

Scan::DACToleranceItem::DACToleranceItem(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    // The index leaf is made before the level because its value selects the level's preset. An
    // index of NoIndex is passed on as 0.
    tolerance::buildItem(this, mIndex, mTol);
}

// The children go last to first: "tol", then "index".
Scan::DACToleranceItem::~DACToleranceItem() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACToleranceItem, param::Param)

double Scan::DACToleranceItem::Tol::presetForIndex(int index)
{
    // Levels are amplitude ratios in percent, 100 * 10^(dB / 20): -3 dB gives 70.79, -12 dB gives
    // 25.12 and -6 dB gives 50.12. Index 0 and any index beyond 2 take the default branch.
    switch (index) {
    case 1:
        return 70.7945784384138;
    case 2:
        return 25.118864315095795;
    default:
        return 50.11872336272722;
    }
}

// The starting value comes from the static preset, while a reset goes through the virtual
// defaultForIndex(). A subclass that overrides the latter changes the reset value but not this
// starting value.
Scan::DACToleranceItem::Tol::Tol(DACToleranceItem* item, const QString& name, int index)
    : LeafInput(item, name, presetForIndex(index), true)
    , mIndex(index)
{
    Transaction guard(false);
    // An item made on its own, outside a scan's list, has no scan to follow.
    if (Scan* s = scan()) {
        // Each dependency serves one method: the switch isApplicable(), the quantity
        // isUiEnabled(), and the units updateUnit().
        addDependency(s->dac().dacActive());
        addDependency(s->dac().dacNbrSubdac());
        addDependency(s->dac().dacUnits());
        // Notifications arrive on later changes, so the unit in force now has to be applied once
        // by hand.
        updateUnit();
    }
}

// Climbs from the level to its item, to the list, to the scan. The result is null if a step is
// missing or the list's parent is not a Scan, and callers must allow for that.
Scan* Scan::DACToleranceItem::Tol::scan() const
{
    const Param* item = parentParam();
    const Param* list = item ? item->parentParam() : nullptr;
    return list ? dynamic_cast<Scan*>(const_cast<Param*>(list->parentParam())) : nullptr;
}

void Scan::DACToleranceItem::Tol::updateUnit()
{
    const Scan* s = scan();
    if (!s)
        return;
    bool percent = false;
    {
        // The inner block ends the read transaction before forceUiUnit() is called. Any unit other
        // than Percent is shown as decibels; the level itself stays in percent, so 50.12 remains
        // stored when -6 dB is shown.
        Transaction read(true);
        percent = s->dac().dacUnits()->value() == enums::ScanDACUnits::Percent;
    }
    forceUiUnit(percent ? param::UnitPercent : param::UnitDecibel);
}

void Scan::DACToleranceItem::Tol::notifyDependencyAffected(const Param* dependency)
{
    const Scan* s = scan();
    if (s && dependency == s->dac().dacUnits())
        updateUnit();
    Param::notifyDependencyAffected(dependency);
}

bool Scan::DACToleranceItem::Tol::isApplicable(const Param*) const
{
    const Scan* s = scan();
    // With no scan there is no DAC switch to ask, so the level counts as applicable.
    if (!s)
        return true;
    Transaction read(true);
    return s->dac().dacActive()->value().value();
}

bool Scan::DACToleranceItem::Tol::isUiEnabled() const
{
    const Scan* s = scan();
    if (!s)
        return true;
    Transaction read(true);
    // The index counts from 0 and the quantity from 1: with a quantity of 2, items 0 and 1 are
    // enabled and item 2 is not. A quantity of 0 disables them all.
    return mIndex >= 0 && unsigned(mIndex) < s->dac().dacNbrSubdac()->value().value();
}

QString Scan::DACToleranceItem::Tol::uiNameShort() const
{
    return tolerance::nameForIndex(mIndex);
}

QString Scan::DACToleranceItem::Tol::uiNameLong() const
{
    return tolerance::nameForIndex(mIndex);
}

ZEL_PARAM_TEXT(Scan::DACToleranceItem::Tol, helpFile, "Tol", "help/en/scan_curve_tolerance.html")
ZEL_PARAM_TEXT(Scan::DACToleranceItem::Tol, helpString, "Tol",
    "Attenuation for an intermediate DAC curve, in dB or percentage relative to the main DAC curve.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACToleranceItem::Tol, LeafInput)

Scan::DACToleranceList::DACToleranceList(Scan* scan, const QString& name)
    : IndexedParamListT(scan, name)
{
    // The new levels look up the switch, the quantity and the units through the scan, so those
    // leaves must exist before this list is made.
    tolerance::fillList(this, QStringLiteral("DacTolerance"));
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACToleranceList, IndexedParamListT)

void tolerance::fillList(param::ParamList* list, const QString& prefix)
{
    param::Transaction guard(false);
    // Three items match the maximum of DACNbrSubdac, so each permitted quantity has its levels.
    // Names count from 1, giving "DacTolerance1" to "DacTolerance3" for this prefix, while item
    // indexes count from 0.
    for (int i = 1; i <= 3; ++i)
        list->addNamedChild(prefix + QString::number(i));
}

QString tolerance::nameForIndex(int index)
{
    // The number is inserted after translation, so one translated text serves every index. Context
    // and source text form the lookup key; changing either loses the existing translations.
    return QCoreApplication::translate("Parameter::Tol", "Tolerance %1").arg(index + 1);
}

// --- calibration status ---

Scan::DACCalStatus::DACCalStatus(Scan* scan, const QString& name)
    : CalibrationStatus(scan, name)
{
    Transaction guard(false);
    // The local transaction hides the inherited guard() method, hence the explicit this-> in these
    // calls.
    mWatch.watch(scan, this->guard());
    this->guard()->addDependency(scan->gain().signalRectification());
    this->guard()->addDependency(scan->gain().gainRef());
}

Scan::DACCalStatus::~DACCalStatus()
{
    // Done in the destructor body, while mWatch and the base class that provides guard() are both
    // still alive.
    mWatch.unwatch(guard());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACCalStatus, CalibrationStatus)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DACCalStatus, CalibrationStatus, "DACCalStatus", "DAC Cal Status",
    "DAC Cal Status", "", "Calibration status of the DAC curves.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ComputedTCGAvailable, LeafOutput)

} // namespace zel::config
