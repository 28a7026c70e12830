#include "config/inspection/inspectionmaxpulsewidth.h"

#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/inspection/inspectioncontext.h"

#include <algorithm>

namespace zel::config {

Inspection::MaxPulseWidth::MaxPulseWidth(Inspection* inspection, const QString& name, bool forPhasedArray)
    : param::LeafOutput<datatype::Lapse>(inspection, name, true)
    , mForPhasedArray(forPhasedArray)
{
    param::Transaction guard(false);
    addDependency(InspectionContext::configOf(inspection)->probes());
    followProbes();
}

Inspection::MaxPulseWidth::~MaxPulseWidth() = default;

void Inspection::MaxPulseWidth::followProbes()
{
    for (param::Param* child : InspectionContext::configOf(this)->probes()->children()) {
        auto* probe = dynamic_cast<Probe*>(child);
        if (probe && probe->isMono() != mForPhasedArray)
            inputWatcher().addDependency(probe->pulseWidth());
    }
}

void Inspection::MaxPulseWidth::notifyDependencyAffected(const param::Param* dependency)
{
    param::Transaction guard(false);
    // Dependencies only grow: an edge made again changes nothing.
    if (dependency == InspectionContext::configOf(this)->probes())
        followProbes();
    markDirty();
}

bool Inspection::MaxPulseWidth::recalculate()
{
    double widest = 0.0;
    for (const param::Param* child : InspectionContext::configOf(this)->probes()->children()) {
        const auto* probe = dynamic_cast<const Probe*>(child);
        if (probe && !probe->isOnDeathRow() && probe->isMono() != mForPhasedArray)
            widest = std::max(widest, probe->pulseWidth()->value().value());
    }
    mValue = datatype::Lapse(widest);
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::MaxPulseWidth, param::LeafOutput<datatype::Lapse>)

} // namespace zel::config
