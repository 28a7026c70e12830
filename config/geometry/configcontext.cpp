/*
 * Finds the configuration an object lies in by climbing its parent parameters to the nearest one
 * of type CONFIG. of() answers null when there is none, while rootOf() and in() throw, so the
 * choice between them depends on whether lying outside a configuration is an ordinary case for the
 * caller.
 */
#include "config/geometry/configcontext.h"

#include "paramsys/param.h"
#include "paramsys/transaction.h"

namespace zel::config {

namespace {

const param::Param* rootParamOf(const param::Param* start)
{
    // The walk begins at the object itself, so a configuration is its own root; a null start ends
    // in null.
    for (const param::Param* p = start; p; p = p->parentParam()) {
        if (p->type() == param::Param::CONFIG)
            return p;
    }
    return nullptr;
}

} // namespace

ConfigContext::NotOnConfigException::NotOnConfigException(const QString& path)
    : Exception(QStringLiteral("Config::configOf(%1) is not on a config in the tree").arg(path),
        Exception::SeverityError)
{
}

// The walk Config::configOf() takes, without its exceptions.
const ConfigContext* ConfigContext::of(const QObject* object)
{
    if (!object)
        return nullptr;
    param::Transaction guard(true);
    return dynamic_cast<const ConfigContext*>(rootParamOf(qobject_cast<const param::Param*>(object)));
}

const param::Param* ConfigContext::rootOf(const QObject* object)
{
    if (!object)
        throw Exception(
            QStringLiteral("Config::configOf(NULL) invalid argument \"NULL\""), Exception::SeverityFatal);
    param::Transaction guard(true);
    const auto* start = qobject_cast<const param::Param*>(object);
    if (const param::Param* root = rootParamOf(start))
        return root;
    // An object that is no Param has no path, so its object name goes into the message.
    throw NotOnConfigException(start ? start->path() : object->objectName());
}

const ConfigContext& ConfigContext::in(const QObject* object)
{
    return dynamic_cast<const ConfigContext&>(*rootOf(object));
}

} // namespace zel::config
