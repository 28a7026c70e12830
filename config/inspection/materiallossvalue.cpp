/*
 * Holds a percentage that starts at 0 and whose validity check first looks at a no-data flag.
 */
#include "config/inspection/materiallossvalue.h"

#include "config/inspection/measvalue.h"

namespace zel::config {

MaterialLossValue::MaterialLossValue(param::Param* parent, const QString& name)
    : Base(parent, name, datatype::Percent(0.0))
{
}
MaterialLossValue::~MaterialLossValue() = default;

int MaterialLossValue::checkValue(QString& reason) const
{
    // The flag wins over the base check, so a percentage left from earlier data cannot pass; the
    // context only picks the translation.
    return mNoData ? MeasValue::noDataCheck("Parameter::MaterialLossValue", reason) : Base::checkValue(reason);
}

const QString& MaterialLossValue::staticClassName()
{
    static const QString name = QStringLiteral("MaterialLossValue");
    return name;
}
const QString& MaterialLossValue::staticClassTag()
{
    static const QString tag = Base::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
