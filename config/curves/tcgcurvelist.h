#pragma once

#include "config/curves/curvelist.h"

// The TCG curves of a scan, its child "tcgCurveList".

namespace zel::config {

class TcgCurve;

template <> const QString& CurveList<TcgCurve>::staticClassName();

class TCGCurveList : public CurveList<TcgCurve>
{
public:
    using CurveList::CurveList;
    ~TCGCurveList() override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
