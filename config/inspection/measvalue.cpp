/*
 * Keeps a length, initially 0, that fails its check while flagged as having no data, and provides
 * that failing answer for other value classes too.
 */
#include "config/inspection/measvalue.h"

#include <QCoreApplication>

namespace zel::config {

int MeasValue::noDataCheck(const char* context, QString& reason)
{
    // Null and empty differ here: a null reason means no text is wanted, while an empty one
    // receives the message. Appending keeps text that is already there.
    if (!reason.isNull())
        reason += QCoreApplication::translate(context, "No data available for measure calculation.");
    return 0;
}

MeasValue::MeasValue(param::Param* parent, const QString& name) : Base(parent, name, datatype::Length(0.0)) {}
MeasValue::~MeasValue() = default;

int MeasValue::checkValue(QString& reason) const
{
    return mNoData ? noDataCheck("Parameter::MeasValue", reason) : Base::checkValue(reason);
}

const QString& MeasValue::staticClassName()
{
    static const QString name = QStringLiteral("MeasValue");
    return name;
}
const QString& MeasValue::staticClassTag()
{
    static const QString tag = Base::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
