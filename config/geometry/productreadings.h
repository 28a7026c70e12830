#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

// What the parts of a configuration read of the product description its
// root holds: found from any parameter inside the configuration, values
// through the one reader (productvalue.h). Outside a configuration there is
// no description, and every value reads as the caller's fallback.

namespace zel::param {
class Param;
}

namespace zel::config {

class ProductReadings
{
public:
    // The product description of the configuration that holds `param`;
    // null outside one.
    static const QHash<QString, QVariant>* descriptionOf(const param::Param* param);
    static int limit(const param::Param* param, const QString& key, int fallback);
    static bool flag(const param::Param* param, const QString& key, bool fallback);
};

} // namespace zel::config
