/*
 * Finds the product description through the configuration that holds a parameter and reads
 * integers and flags from it.
 */
#include "config/geometry/productreadings.h"

#include "config/geometry/configcontext.h"
#include "config/geometry/productvalue.h"

#include "dorvutils/exception.h"
#include "paramsys/param.h"

namespace zel::config {

// The result points into the context and is no copy, so it must not outlive it. An Exception
// thrown during the lookup counts as no description.
const QHash<QString, QVariant>* ProductReadings::descriptionOf(const param::Param* param)
{
    try {
        const ConfigContext* context = ConfigContext::of(param);
        return context ? &context->productDescription() : nullptr;
    } catch (const Exception&) {
        return nullptr;
    }
}

int ProductReadings::limit(const param::Param* param, const QString& key, int fallback)
{
    const QHash<QString, QVariant>* map = descriptionOf(param);
    return map ? productValue(*map, key, fallback) : fallback;
}

bool ProductReadings::flag(const param::Param* param, const QString& key, bool fallback)
{
    const QHash<QString, QVariant>* map = descriptionOf(param);
    return map ? productValue(*map, key, fallback) : fallback;
}

} // namespace zel::config
