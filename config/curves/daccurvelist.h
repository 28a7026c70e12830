#pragma once

#include "config/curves/subcurvelist.h"

#include <array>

// The DAC curves of a scan, its child "dacCurveList": it keeps the scan's
// sub-curve settings in step with every curve.

namespace zel::config {

class DacCurve;

template <> const QString& CurveList<DacCurve>::staticClassName();
extern template class CurveList<DacCurve>;

class DACCurveList : public SubCurveList<DacCurve>
{
public:
    DACCurveList(param::Param* parent, const QString& name, CalibrationStatus* status, BoolLeaf* interpolation,
        BoolLeaf* split);
    ~DACCurveList() override;

    void notifyDependencyAffected(const Param* dependency) override;
    bool isLinear() const override { return mLinear; }

    // Every curve scaled by a gain in dB.
    void shiftAll(double dB);

    ZEL_PARAM_CLASS_IDENTITY

private:
    bool mLinear = false;
};

} // namespace zel::config
