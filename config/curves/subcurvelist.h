#pragma once

#include "config/curves/curvehost.h"
#include "config/curves/curvelist.h"

#include "paramsys/leaft.h"
#include "paramsys/transaction.h"

#include <algorithm>
#include <array>

// What the DAC and DGS lists share: they keep the scan's sub-curve count and
// the three tolerance levels in step with every curve, and rebuild the
// sub-curves when the sampling changes. `quantity` is the scan's count leaf,
// `tolerances` the leaves of its tolerance list.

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
    using QuantityLeaf = param::LeafT<BaseType<unsigned int>>;
    using ToleranceLeaves = CurveHost::ToleranceLeaves;

    void followSubCurves(QuantityLeaf* quantity, const ToleranceLeaves& tolerances)
    {
        param::Transaction guard(false);
        this->addDependency(quantity);
        for (int i = 0; i < 3 && i < tolerances.size(); ++i)
            this->addDependency(tolerances.at(i));
        mSubCurveQty = quint8(std::min(3u, quantity->value().value()));
        for (int i = 0; i < 3; ++i)
            mOffsets[i] = toleranceOf(tolerances, i);
    }

    // Hands a changed count or level to every curve; true when one changed.
    bool syncSubCurves(QuantityLeaf* quantity, const ToleranceLeaves& tolerances)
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
    static double toleranceOf(const ToleranceLeaves& tolerances, int index)
    {
        if (index < 0 || index >= tolerances.size())
            return 0.0;
        return tolerances.at(index)->value().value();
    }

    quint8 mSubCurveQty = 0;
    std::array<double, 3> mOffsets { { 0.0, 0.0, 0.0 } };
};

} // namespace zel::config
