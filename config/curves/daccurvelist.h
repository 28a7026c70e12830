#pragma once

#include "config/curves/curvelist.h"

#include <array>

// The DAC curves of a scan, its child "dacCurveList": it keeps the scan's
// sub-curve settings in step with every curve.

namespace zel::config {

class DacCurve;

template <> const QString& CurveList<DacCurve>::staticClassName();
extern template class CurveList<DacCurve>;

class DACCurveList : public CurveList<DacCurve>
{
public:
    DACCurveList(param::Param* parent, const QString& name, CalibrationStatus* status, BoolLeaf* interpolation,
        BoolLeaf* split);
    ~DACCurveList() override;

    void notifyDependencyAffected(const Param* dependency) override;
    quint8 subCurveQty() const override { return mSubCurveQty; }
    double subCurveOffset(int index) const override;
    bool isLinear() const override { return mLinear; }
    void updateSampling() override;

    // Every curve scaled by a gain in dB.
    void shiftAll(double dB);

    ZEL_PARAM_CLASS_IDENTITY

private:
    double toleranceOf(int index) const;

    quint8 mSubCurveQty = 0;
    std::array<double, 3> mOffsets { { 0.0, 0.0, 0.0 } };
    bool mLinear = false;
};

} // namespace zel::config
