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

} // namespace zel::config
