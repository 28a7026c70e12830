/*
 * Ties the interface trigger's switch and gate settings into the scan's dependencies. The
 * constructors register the leaves whose changes matter here, so those leaves must be built first.
 * The switch holds an input but drops to off when the scan stops supporting it, while the gate's
 * type is computed from the rectification, the scan type and the threshold.
 */
#include "config/scans/scaniftleaves.h"

#include "config/geometry/devicesetupnotice.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"

#include "paramsys/transaction.h"

#include <limits>

namespace zel::config {

using param::Transaction;

Scan::IftActive::IftActive(Scan* scan, const QString& name, bool initial)
    : LeafInput(scan, name, initial)
{
    Transaction guard(false);
    addDependency(scan->elements().pitchCatch());
    addDependency(scan->scanType());
}

void Scan::IftActive::notifyDependencyAffected(const Param* dependency)
{
    // Applicability is checked anew on each notice, so a change of pitch-and-catch or scan type
    // can turn the trigger off before the base class handles the notice. Nothing here turns it on
    // again once the scan supports it.
    if (!isApplicable())
        setValue(false);
    Param::notifyDependencyAffected(dependency);
}

bool Scan::IftActive::setValue(const BaseType<bool>& v)
{
    Transaction guard(false);
    // The notice goes out before the new value is stored, and setting the present value again
    // sends none.
    if (value().value() != v.value())
        DeviceSetupNotice::send(this);
    return LeafInput::setValue(v);
}

Scan::IftGateStart::IftGateStart(Scan* scan, const QString& name)
    : LeafInput(scan, name, 0.0, true)
{
    Transaction guard(false);
    addDependency(scan->paths().stopPath());
}

datatype::Lapse Scan::IftGateStart::max() const
{
    return std::numeric_limits<double>::max();
}

Scan::IftGateRange::IftGateRange(Scan* scan, const QString& name)
    : LeafInput(scan, name, 10.0, true)
{
    Transaction guard(false);
    addDependency(scan->paths().stopPath());
    // iftGateStart() is null until the scan has built that leaf, so the start has to be built
    // before the range.
    addDependency(scan->ift().iftGateStart());
}

datatype::Lapse Scan::IftGateRange::max() const
{
    return std::numeric_limits<double>::max();
}

Scan::IftGateThreshold::IftGateThreshold(Scan* scan, const QString& name)
    : LeafInput(scan, name, 20.0, true)
{
    Transaction guard(false);
    // min() reads the rectification, so a change of it has to reach this leaf: a threshold of -50,
    // allowed on an unrectified signal, lies below the minimum of 0 once the signal is rectified.
    addDependency(scan->gain().signalRectification());
}

datatype::Amplitude Scan::IftGateThreshold::min() const
{
    Transaction read(true);
    return parent<Scan>()->gain().signalRectification()->value() == enums::Scan::SignalRectification::None ? -200.0
                                                                                                    : 0.0;
}

Scan::IftGateType::IftGateType(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    addDependency(scan->gain().signalRectification());
    addDependency(scan->ift().iftGateThreshold());
}

bool Scan::IftGateType::recalculate()
{
    using G = enums::Scan::IftGateType;
    const Scan* scan = parent<Scan>();
    const bool unrectified = scan->gain().signalRectification()->value() == enums::Scan::SignalRectification::None;
    // An unrectified sectorial scan gives Absolute whatever its threshold. An unrectified TOFD
    // scan at -30 gives Negative, and a rectified scan at 20 gives Positive. A threshold of
    // exactly 0 counts as Positive.
    if (scan->scanType()->value().toInt() != enums::Scan::Type::TOFD && unrectified)
        mValue = G::Value(G::Absolute);
    else
        mValue = G::Value(scan->ift().iftGateThreshold()->value().value() < 0.0 ? G::Negative : G::Positive);
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::IftActive, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::IftActive, LeafInput, "IftActive", "IFT Active", "", "help/en/scan_ift_active.html",
    "Enables part interface triggering for this scan.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::IftGateStart, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::IftGateStart, LeafInput, "IftGateStart", "IFT Start", "IFT Gate Start",
    "help/en/scan_ift_gate_start.html", "Time at which the part interface search should begin.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::IftGateRange, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::IftGateRange, LeafInput, "IftGateRange", "IFT Range", "IFT Gate Range",
    "help/en/scan_ift_gate_range.html", "Lapse of time to search for the part interface.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::IftGateThreshold, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::IftGateThreshold, LeafInput, "IftGateThreshold", "IFT Threshold",
    "IFT Gate Threshold", "help/en/scan_ift_gate_threshold.html",
    "Threshold, in %FSH, to consider for the interface trigger.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::IftGateType, LeafOutput)
ZEL_PARAM_TEXT(Scan::IftGateType, uiNameShort, "IftGateType", "IFT Gate Type")

} // namespace zel::config
