#pragma once

#include "config/curves/curvelist.h"

// The DAC curves of a scan, its child "dacCurveList".

namespace zel::config {

class DacCurve;

template <> const QString& CurveList<DacCurve>::staticClassName();

class DACCurveList : public CurveList<DacCurve>
{
public:
    using CurveList::CurveList;
    ~DACCurveList() override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
