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
    : CurveList(parent, name, status, interpolation, split)
{
    param::Transaction guard(false);
    Scan* s = scan();
    if (!s)
        return;
    addDependency(s->dacNbrSubdac());
    for (unsigned i = 0; i < 3 && i < unsigned(s->dacTolerance()->count()); ++i)
        addDependency(s->dacTolerance()->at(i)->tol());
    addDependency(s->dacLinear());
    mSubCurveQty = quint8(std::min(3u, s->dacNbrSubdac()->value().value()));
    for (int i = 0; i < 3; ++i)
        mOffsets[i] = toleranceOf(i);
    mLinear = s->dacLinear()->value().value();
}

DACCurveList::~DACCurveList() = default;

double DACCurveList::toleranceOf(int index) const
{
    Scan* s = scan();
    if (!s || index < 0 || index >= s->dacTolerance()->count())
        return 0.0;
    return s->dacTolerance()->at(unsigned(index))->tol()->value().value();
}

double DACCurveList::subCurveOffset(int index) const
{
    return (index >= 0 && index < 3) ? mOffsets[index] : 0.0;
}

void DACCurveList::notifyDependencyAffected(const Param* dependency)
{
    param::Transaction guard(false);
    bool changed = false;
    Scan* s = scan();
    if (s) {
        const quint8 quantity = quint8(std::min(3u, s->dacNbrSubdac()->value().value()));
        if (quantity != mSubCurveQty) {
            mSubCurveQty = quantity;
            for (int k : focalLaws())
                if (DacCurve* c = curveForFocalLaw(k))
                    c->setSubCurveQty(quantity);
            changed = true;
        }
        for (int i = 0; i < 3; ++i) {
            const double offset = toleranceOf(i);
            if (offset != mOffsets[i]) {
                mOffsets[i] = offset;
                for (int k : focalLaws())
                    if (DacCurve* c = curveForFocalLaw(k))
                        c->setSubCurveValue(i, offset);
                changed = true;
            }
        }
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

void DACCurveList::updateSampling()
{
    CurveList::updateSampling();
    for (int k : focalLaws())
        if (DacCurve* c = curveForFocalLaw(k))
            c->computeSubCurves();
}

void DACCurveList::shiftAll(double dB)
{
    for (int k : focalLaws())
        if (DacCurve* c = curveForFocalLaw(k))
            c->applyGain(dB);
    announceChange();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(DACCurveList, CurveList)

} // namespace zel::config
