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
    : CurveList(parent, name, status, interpolation, split)
{
    param::Transaction guard(false);
    Scan* s = scan();
    if (!s)
        return;
    addDependency(s->dgsNbrSubDGS());
    addDependency(s->dgsRegLevel());
    for (unsigned i = 0; i < 3 && i < unsigned(s->dgsTolerance()->count()); ++i)
        addDependency(s->dgsTolerance()->at(i)->tol());
    mSubCurveQty = quint8(std::min(3u, s->dgsNbrSubDGS()->value().value()));
    for (int i = 0; i < 3; ++i)
        mOffsets[i] = toleranceOf(i);
    mRegistrationLevel = s->dgsRegLevel()->value().value();
}

DGSCurveList::~DGSCurveList() = default;

double DGSCurveList::toleranceOf(int index) const
{
    Scan* s = scan();
    if (!s || index < 0 || index >= s->dgsTolerance()->count())
        return 0.0;
    return s->dgsTolerance()->at(unsigned(index))->tol()->value().value();
}

double DGSCurveList::subCurveOffset(int index) const
{
    return (index >= 0 && index < 3) ? mOffsets[index] : 0.0;
}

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
        const quint8 quantity = quint8(std::min(3u, s->dgsNbrSubDGS()->value().value()));
        if (quantity != mSubCurveQty) {
            mSubCurveQty = quantity;
            for (int k : focalLaws())
                if (DGSCurve* c = curveForFocalLaw(k))
                    c->setSubCurveQty(quantity);
            changed = true;
        }
        for (int i = 0; i < 3; ++i) {
            const double offset = toleranceOf(i);
            if (offset != mOffsets[i]) {
                mOffsets[i] = offset;
                for (int k : focalLaws())
                    if (DGSCurve* c = curveForFocalLaw(k))
                        c->setSubCurveValue(i, offset);
                changed = true;
            }
        }
    }
    reconcile(dependency, changed);
}

void DGSCurveList::updateSampling()
{
    CurveList::updateSampling();
    for (int k : focalLaws())
        if (DGSCurve* c = curveForFocalLaw(k))
            c->computeSubCurves();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(DGSCurveList, CurveList)

} // namespace zel::config
