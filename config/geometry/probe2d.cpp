/*
 * Starts a matrix probe with two elements in the second dimension, the least NbElementsDim::min
 * accepts for this class, then announces it.
 */
#include "config/geometry/probe2d.h"

#include "paramsys/classidentity.h"
#include "config/geometry/probeleaves.h"

namespace zel::config {

Probe2d::Probe2d(param::Param* parent, const QString& name)
    : Probe(parent, name, false)
{
    param::Transaction guard(false);
    nbElementsDim2()->setValue(2u);
    announceClass();
}

Probe2d::~Probe2d() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe2d, Probe)

} // namespace zel::config
