#include "config/curves/tcgcurvelist.h"

namespace zel::config {

template <> const QString& CurveList<TcgCurve>::staticClassName()
{
    static const QString name = QStringLiteral("config::CurveList<TcgCurve>");
    return name;
}

TCGCurveList::~TCGCurveList() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(TCGCurveList, CurveList)

} // namespace zel::config
