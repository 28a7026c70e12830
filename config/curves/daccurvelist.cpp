/*
 * Keeps the DAC curves in step with the host's settings. The constructor follows the sub-curve
 * leaves and the linear switch, and a notification compares them with the held state before it
 * passes the outcome to reconcile().
 */
#include "config/curves/daccurvelist.h"

#include "config/curves/curvelist_impl.h"
#include "config/curves/daccurve.h"

namespace zel::config {

template <> const QString& CurveList<DacCurve>::staticClassName()
{
    static const QString name = QStringLiteral("config::CurveList<DacCurve>");
    return name;
}

template class CurveList<DacCurve>;

DACCurveList::DACCurveList(
    param::Param* parent, const QString& name, CalibrationStatus* status, BoolLeaf* interpolation, BoolLeaf* split)
    : SubCurveList(parent, name, status, interpolation, split)
{
    param::Transaction guard(false);
    const CurveHost* s = host();
    // Without a host nothing is followed and mLinear stays false.
    if (!s)
        return;
    followSubCurves(s->dacSubCurveQtyLeaf(), s->dacToleranceLeaves());
    addDependency(s->dacLinearLeaf());
    // Taken now so that a later notification can tell whether the switch moved.
    mLinear = s->dacLinearLeaf()->value().value();
}

DACCurveList::~DACCurveList() = default;

void DACCurveList::notifyDependencyAffected(const Param* dependency)
{
    if (isLeaving())
        return;
    param::Transaction guard(false);
    bool changed = false;
    const CurveHost* s = host();
    if (s) {
        changed |= syncSubCurves(s->dacSubCurveQtyLeaf(), s->dacToleranceLeaves());
        const bool linear = s->dacLinearLeaf()->value().value();
        if (linear != mLinear) {
            // Stored before the loop, because isLinear() must already give the new state when the
            // curves are told.
            mLinear = linear;
            for (int k : focalLaws())
                if (DacCurve* c = curveForFocalLaw(k))
                    c->pointsChanged();
            changed = true;
        }
    }
    reconcile(dependency, changed);
}

void DACCurveList::shiftAll(double dB)
{
    for (int k : focalLaws())
        if (DacCurve* c = curveForFocalLaw(k))
            c->applyGain(dB);
    // Called once, after the last curve is scaled.
    announceChange();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(DACCurveList, CurveList<DacCurve>)

} // namespace zel::config
