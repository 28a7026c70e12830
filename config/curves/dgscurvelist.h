#pragma once

#include "config/curves/subcurvelist.h"

#include <array>

// The DGS curves of a scan, its child "dgsCurveList": it keeps the scan's
// sub-curve settings in step with every curve and rebuilds the curves from
// the diagram when the registration level changes.

namespace zel::config {

class DGSCurve;

template <> const QString& CurveList<DGSCurve>::staticClassName();
extern template class CurveList<DGSCurve>;

class DGSCurveList : public SubCurveList<DGSCurve>
{
public:
    DGSCurveList(param::Param* parent, const QString& name, CalibrationStatus* status, BoolLeaf* interpolation,
        BoolLeaf* split);
    ~DGSCurveList() override;

    void notifyDependencyAffected(const Param* dependency) override;
    bool isLinear() const override { return false; }

    // The scan's registration level (mm) the curves were last rebuilt for.
    double registrationLevel() const { return mRegistrationLevel; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    double mRegistrationLevel = 0.0;
};

} // namespace zel::config
