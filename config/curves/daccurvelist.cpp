#include "config/curves/daccurvelist.h"

namespace zel::config {

template <> const QString& CurveList<DacCurve>::staticClassName()
{
    static const QString name = QStringLiteral("config::CurveList<DacCurve>");
    return name;
}

DACCurveList::~DACCurveList() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(DACCurveList, CurveList)

} // namespace zel::config
