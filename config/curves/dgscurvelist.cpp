/*
 * Ties the DGS curves to the scan's settings. The constructor registers the settings as
 * dependencies, and their changes arrive in notifyDependencyAffected, which rebuilds the curves
 * for a new level before it syncs the sub-curves and reconciles.
 */
#include "config/curves/dgscurvelist.h"

#include "config/curves/curvelist_impl.h"
#include "config/curves/dgscurve.h"

namespace zel::config {

template <> const QString& CurveList<DGSCurve>::staticClassName()
{
    static const QString name = QStringLiteral("config::CurveList<DGSCurve>");
    return name;
}

// The header's extern declaration keeps other units from instantiating the template implicitly, so
// its members are emitted here.
template class CurveList<DGSCurve>;

DGSCurveList::DGSCurveList(
    param::Param* parent, const QString& name, CalibrationStatus* status, BoolLeaf* interpolation, BoolLeaf* split)
    : SubCurveList(parent, name, status, interpolation, split)
{
    param::Transaction guard(false);
    const CurveHost* s = host();
    if (!s)
        return;
    addDependency(s->dgsSubCurveQtyLeaf());
    addDependency(s->dgsRegLevelLeaf());
    const ToleranceLeaves tolerances = s->dgsToleranceLeaves();
    for (int i = 0; i < 3 && i < tolerances.size(); ++i)
        addDependency(tolerances.at(i));
    // Remembered so that a later change of quantity or tolerance alone does not trigger a rebuild;
    // without a host it stays 0.
    mRegistrationLevel = s->dgsRegLevelLeaf()->value().value();
}

DGSCurveList::~DGSCurveList() = default;

void DGSCurveList::notifyDependencyAffected(const Param* dependency)
{
    if (isLeaving())
        return;
    param::Transaction guard(false);
    bool changed = false;
    const CurveHost* s = host();
    if (s) {
        const double level = s->dgsRegLevelLeaf()->value().value();
        if (!curvelistdetail::equalDoubles(level, mRegistrationLevel)) {
            // Stored before the rebuilds, so a notification that re-enters here finds the level
            // equal and does not start them again.
            mRegistrationLevel = level;
            // The rebuilds change gains whose notifications reach this list
            // again: walk a copy of the keys and look each entry up anew.
            const QList<int> keys = focalLaws();
            for (int k : keys)
                if (DGSCurve* c = curveForFocalLaw(k))
                    c->rebuildFromDiagram();
            changed = true;
        }
        // The |= does not short-circuit: the sub-curves are synced even when the level has already
        // set the flag.
        changed |= syncSubCurves(s->dgsSubCurveQtyLeaf(), s->dgsToleranceLeaves());
    }
    reconcile(dependency, changed);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(DGSCurveList, CurveList<DGSCurve>)

} // namespace zel::config
