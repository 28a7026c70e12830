/*
 * Reduces a one-dimensional probe to a single element: the constructor sets the count to 1 and the
 * pitch and first element to 0, and isApplicable reports those leaves as not applicable. The short
 * name is extended with the connector's current choice.
 */
#include "config/geometry/probemono.h"

#include "config/geometry/probeconnector.h"
#include "paramsys/classidentity.h"
#include "config/geometry/probeleaves.h"

namespace zel::config {

ProbeMono::ProbeMono(param::Param* parent, const QString& name)
    : Probe1d(parent, name, true)
{
    param::Transaction guard(false);
    addDependency(connector());
    nbElementsDim1()->setValue(1u);
    elementPitchDim1()->setValue(0.0);
    firstElement()->setValue(0u);
    announceClass();
}

ProbeMono::~ProbeMono() = default;

QString ProbeMono::uiNameShort() const
{
    param::Transaction guard(true);
    const param::Leaf::ChoiceList choices = connector()->choices(false);
    // A variant that is not among the choices gives -1 and an empty text, so the name then ends in
    // the separating space.
    const int at = choices.indexOf(connector()->variantValue());
    return Probe1d::uiNameShort() + QLatin1Char(' ') + (at < 0 ? QString() : choices.at(at).name);
}

bool ProbeMono::isApplicable(const Param* child) const
{
    // One element on a conventional connector: no count, pitch, layout or
    // offset of elements, no first element on the phased-array connector.
    if (child && child == isMonoDualCrystal())
        return ProbeGroup::isApplicable(child);
    // A null child asks about the probe itself and must reach Probe1d.
    if (child &&
        (child == nbElementsDim1() || child == elementPitchDim1() || child == elementLayout() ||
         child == firstElement() || child == elementOffsetDim1() || child == elementOffsetDim2()))
        return false;
    return Probe1d::isApplicable(child);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ProbeMono, Probe1d)

} // namespace zel::config
