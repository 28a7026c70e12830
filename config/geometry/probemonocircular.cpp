/*
 * Keeps both sizes of a round crystal equal by copying the first into the second, at construction
 * and whenever a dependency reports a change.
 */
#include "config/geometry/probemonocircular.h"

#include "paramsys/classidentity.h"
#include "config/geometry/probeleaves.h"

namespace zel::config {

ProbeMonoCircular::ProbeMonoCircular(param::Param* parent, const QString& name)
    : ProbeMono(parent, name)
{
    param::Transaction guard(false);
    shape()->setValue(enums::Probe::Shape::Circular);
    addDependency(elementSizeDim1());
    announceClass();
    // Called by hand once, so the sizes agree before the first change arrives.
    notifyDependencyAffected(this);
}

ProbeMonoCircular::~ProbeMonoCircular() = default;

// The copy's transaction ends with the inner block, before the base class is told; a locked second
// size is left as it is.
void ProbeMonoCircular::notifyDependencyAffected(const Param* dependency)
{
    {
        param::Transaction guard(false);
        // A round crystal has one size.
        if (!elementSizeDim2()->isLocked())
            elementSizeDim2()->setValue(elementSizeDim1()->value());
    }
    ProbeMono::notifyDependencyAffected(dependency);
}

bool ProbeMonoCircular::isApplicable(const Param* child) const
{
    // The diameter is the one size; the shape is round by kind.
    if (child && (child == elementSizeDim2() || child == shape()))
        return false;
    return ProbeMono::isApplicable(child);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ProbeMonoCircular, ProbeMono)

} // namespace zel::config
