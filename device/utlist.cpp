/*
 * Picks a device's default acquisition unit from among its child parameters and supplies the
 * list's class name and tag. Both strings are function-local statics, built on the first call and
 * returned by reference afterwards, the tag being composed from the name.
 */
#include "device/utlist.h"

#include "paramsys/childnotfoundexception.h"
#include "ylib/demangledname.h"

namespace zel::device {

UtList::UtList(param::Param* parent, const QString& name)
    : param::ParamListT<UT>(parent, name)
{
}

UtList::~UtList() = default;

UT* UtList::preferredUt() const
{
    param::Transaction guard(true);
    UT* first = nullptr;
    for (param::Param* child : children()) {
        auto* ut = dynamic_cast<UT*>(child);
        // A unit on death row is passed over even if it is hardware.
        if (!ut || ut->isOnDeathRow())
            continue;
        if (ut->deviceType()->value().value() == enums::Device::Type::Hardware)
            return ut;
        // Keeps the earliest candidate but goes on looking, because a hardware unit further down
        // still wins.
        if (!first)
            first = ut;
    }
    if (!first)
        throw param::ChildNotFoundException(this, QStringLiteral("preferredUt"));
    return first;
}

QString UtList::className() const
{
    return staticClassName();
}

QString UtList::classTag() const
{
    return staticClassTag();
}

const QString& UtList::staticClassName()
{
    static const QString name = demangledName<UtList>();
    return name;
}

const QString& UtList::staticClassTag()
{
    static const QString tag = param::ParamListT<UT>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::device
