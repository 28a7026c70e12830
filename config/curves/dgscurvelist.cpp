#include "config/curves/dgscurvelist.h"

namespace zel::config {

template <> const QString& CurveList<DGSCurve>::staticClassName()
{
    static const QString name = QStringLiteral("config::CurveList<DGSCurve>");
    return name;
}

DGSCurveList::~DGSCurveList() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(DGSCurveList, CurveList)

} // namespace zel::config
