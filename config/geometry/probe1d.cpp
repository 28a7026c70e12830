/*
 * Narrows the general probe to a single row: the constructor fixes the count and pitch of the
 * second dimension before announcing the class, and isApplicable takes both leaves out of use.
 */
#include "config/geometry/probe1d.h"

#include "paramsys/classidentity.h"
#include "config/geometry/probeleaves.h"

namespace zel::config {

Probe1d::Probe1d(param::Param* parent, const QString& name, bool mono)
    : Probe(parent, name, mono)
{
    param::Transaction guard(false);
    nbElementsDim2()->setValue(1u);
    // With one element across, the pitch adds nothing to the width.
    elementPitchDim2()->setValue(0.0);
    announceClass();
}

Probe1d::~Probe1d() = default;

bool Probe1d::isApplicable(const Param* child) const
{
    // One row: nothing to set across it.
    if (child && (child == nbElementsDim2() || child == elementPitchDim2()))
        return false;
    return Probe::isApplicable(child);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe1d, Probe)

} // namespace zel::config
