#include "config/curves/daccurvelist.h"

#include "config/curves/curvelist_impl.h"
#include "config/curves/daccurve.h"
#include "config/scans/scan_dac.h"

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
    Scan* s = scan();
    if (!s)
        return;
    followSubCurves(s->dacNbrSubdac(), s->dacTolerance());
    addDependency(s->dacLinear());
    mLinear = s->dacLinear()->value().value();
}

DACCurveList::~DACCurveList() = default;

void DACCurveList::notifyDependencyAffected(const Param* dependency)
{
    param::Transaction guard(false);
    bool changed = false;
    Scan* s = scan();
    if (s) {
        changed |= syncSubCurves(s->dacNbrSubdac(), s->dacTolerance());
        const bool linear = s->dacLinear()->value().value();
        if (linear != mLinear) {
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
    announceChange();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(DACCurveList, CurveList<DacCurve>)

} // namespace zel::config
