#include "enums/enumvalue.h"

#include "enums/enumregistry.h"

#include <QCoreApplication>

namespace zel::enums {

EnumValue::EnumValue(const QVariant& variant)
    : userType(variant.userType())
{
    if (variant.type() != QVariant::UserType || !isRegistered(userType))
        return;
    // Every registered enumeration is a signed 32-bit integer (enforced at
    // registration), so the variant's payload is that integer.
    value = *static_cast<const qint32*>(variant.constData());
}

bool EnumValue::isValid() const
{
    const QStringList* strings = registeredStrings(userType);
    return strings && value >= 0 && value < strings->size();
}

const QString& EnumValue::text() const
{
    static const QString empty;
    if (!isValid())
        return empty;
    return registeredStrings(userType)->at(value);
}

QString EnumValue::uiText() const
{
    if (!isValid())
        return QString();
    return QCoreApplication::translate("List_Member", text().toUtf8().constData());
}

} // namespace zel::enums
