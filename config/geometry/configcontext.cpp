#include "config/geometry/configcontext.h"

#include "paramsys/param.h"
#include "paramsys/transaction.h"

namespace zel::config {

// The walk Config::configOf() takes, without its exceptions.
const ConfigContext* ConfigContext::of(const QObject* object)
{
    if (!object)
        return nullptr;
    param::Transaction guard(true);
    for (const param::Param* p = qobject_cast<const param::Param*>(object); p; p = p->parentParam()) {
        if (p->type() == param::Param::CONFIG)
            return dynamic_cast<const ConfigContext*>(p);
    }
    return nullptr;
}

const ConfigContext& ConfigContext::requiredOf(const QObject* object)
{
    if (!object)
        throw Exception(QStringLiteral("Config::configOf(NULL) invalid argument \"NULL\""), 5);
    if (const ConfigContext* context = of(object))
        return *context;
    param::Transaction guard(true);
    const auto* start = qobject_cast<const param::Param*>(object);
    throw NotOnConfigException(start ? start->path() : object->objectName());
}

NotOnConfigException::NotOnConfigException(const QString& path)
    : Exception(QStringLiteral("Config::configOf(%1) is not on a config in the tree").arg(path), 3)
{
}

} // namespace zel::config
