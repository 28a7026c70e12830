#include "config/curves/dgscurvelist.h"

#include "config/curves/curvelist_impl.h"
#include "config/curves/dgscurve.h"
#include "config/scans/scan_dgs.h"

namespace zel::config {

template <> const QString& CurveList<DGSCurve>::staticClassName()
{
    static const QString name = QStringLiteral("config::CurveList<DGSCurve>");
    return name;
}

template class CurveList<DGSCurve>;

DGSCurveList::DGSCurveList(
    param::Param* parent, const QString& name, CalibrationStatus* status, BoolLeaf* interpolation, BoolLeaf* split)
    : SubCurveList(parent, name, status, interpolation, split)
{
    param::Transaction guard(false);
    Scan* s = scan();
    if (!s)
        return;
    addDependency(s->dgsNbrSubDGS());
    addDependency(s->dgsRegLevel());
    for (unsigned i = 0; i < 3 && i < unsigned(s->dgsTolerance()->count()); ++i)
        addDependency(s->dgsTolerance()->at(i)->tol());
    mRegistrationLevel = s->dgsRegLevel()->value().value();
}

DGSCurveList::~DGSCurveList() = default;

void DGSCurveList::notifyDependencyAffected(const Param* dependency)
{
    param::Transaction guard(false);
    bool changed = false;
    Scan* s = scan();
    if (s) {
        const double level = s->dgsRegLevel()->value().value();
        if (!curvelistdetail::equalDoubles(level, mRegistrationLevel)) {
            mRegistrationLevel = level;
            // The rebuilds change gains whose notifications reach this list
            // again: walk a copy of the keys and look each entry up anew.
            const QList<int> keys = focalLaws();
            for (int k : keys)
                if (DGSCurve* c = curveForFocalLaw(k))
                    c->rebuildFromDiagram();
            changed = true;
        }
        changed |= syncSubCurves(s->dgsNbrSubDGS(), s->dgsTolerance());
    }
    reconcile(dependency, changed);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(DGSCurveList, CurveList<DGSCurve>)

} // namespace zel::config
