#pragma once

#include "config/curves/curvelist.h"

#include "paramsys/transaction.h"

#include <algorithm>
#include <array>

// What the DAC and DGS lists share: they keep the scan's sub-curve count and
// the three tolerance levels in step with every curve, and rebuild the
// sub-curves when the sampling changes. `quantity` is the scan's count leaf,
// `tolerances` its tolerance list.

namespace zel::config {

template <class CurveT> class SubCurveList : public CurveList<CurveT>
{
public:
    using CurveList<CurveT>::CurveList;

    quint8 subCurveQty() const override { return mSubCurveQty; }
    double subCurveOffset(int index) const override
    {
        return (index >= 0 && index < 3) ? mOffsets[index] : 0.0;
    }
    void updateSampling() override
    {
        CurveList<CurveT>::updateSampling();
        for (int k : this->focalLaws())
            if (CurveT* c = this->curveForFocalLaw(k))
                c->computeSubCurves();
    }

protected:
    template <class QuantityLeaf, class ToleranceList>
    void followSubCurves(QuantityLeaf* quantity, ToleranceList* tolerances)
    {
        param::Transaction guard(false);
        this->addDependency(quantity);
        for (unsigned i = 0; i < 3 && i < unsigned(tolerances->count()); ++i)
            this->addDependency(tolerances->at(i)->tol());
        mSubCurveQty = quint8(std::min(3u, quantity->value().value()));
        for (int i = 0; i < 3; ++i)
            mOffsets[i] = toleranceOf(tolerances, i);
    }

    // Hands a changed count or level to every curve; true when one changed.
    template <class QuantityLeaf, class ToleranceList>
    bool syncSubCurves(QuantityLeaf* quantity, ToleranceList* tolerances)
    {
        bool changed = false;
        const quint8 count = quint8(std::min(3u, quantity->value().value()));
        if (count != mSubCurveQty) {
            mSubCurveQty = count;
            for (int k : this->focalLaws())
                if (CurveT* c = this->curveForFocalLaw(k))
                    c->setSubCurveQty(count);
            changed = true;
        }
        for (int i = 0; i < 3; ++i) {
            const double offset = toleranceOf(tolerances, i);
            if (offset != mOffsets[i]) {
                mOffsets[i] = offset;
                for (int k : this->focalLaws())
                    if (CurveT* c = this->curveForFocalLaw(k))
                        c->setSubCurveValue(i, offset);
                changed = true;
            }
        }
        return changed;
    }

private:
    template <class ToleranceList> static double toleranceOf(ToleranceList* tolerances, int index)
    {
        if (!tolerances || index < 0 || index >= tolerances->count())
            return 0.0;
        return tolerances->at(unsigned(index))->tol()->value().value();
    }

    quint8 mSubCurveQty = 0;
    std::array<double, 3> mOffsets { { 0.0, 0.0, 0.0 } };
};

} // namespace zel::config
