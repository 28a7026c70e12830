#include "enums/enumregistry.h"

#include <QHash>
#include <QVariant>

namespace zel::enums {

namespace {

// Built by the first registration, whichever library's static initialiser
// makes it; never shrinks.
QHash<int, const QStringList*>& registry()
{
    static QHash<int, const QStringList*> table;
    return table;
}

} // namespace

void registerStrings(int typeId, const QStringList* strings)
{
    registry().insert(typeId, strings);
}

const QStringList* registeredStrings(int typeId)
{
    return registry().value(typeId, nullptr);
}

bool isRegistered(int userType)
{
    return registry().contains(userType);
}

bool isRegistered(const QVariant& value)
{
    return isRegistered(value.userType());
}

} // namespace zel::enums
