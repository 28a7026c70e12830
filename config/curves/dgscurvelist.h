#pragma once

#include "config/curves/curvelist.h"

// The DGS curves of a scan, its child "dgsCurveList".

namespace zel::config {

class DGSCurve;

template <> const QString& CurveList<DGSCurve>::staticClassName();

class DGSCurveList : public CurveList<DGSCurve>
{
public:
    using CurveList::CurveList;
    ~DGSCurveList() override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
