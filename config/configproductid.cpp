#include "config/configproductid.h"

#include "config/configanalysis.h"

#include "ylib/demangledname.h"

namespace zel::config {

Config::ProductId::ProductId(param::Param* parent, const QString& name, const QString& productId)
    : param::LeafInput<BaseType<QString>>(parent, name, productId.isEmpty() ? defaultProductId() : productId)
    , mDefault(productId.isEmpty() ? defaultProductId() : productId)
{
    param::Transaction guard(false);
    addDependency(static_cast<Config*>(parent)->analysis());
}

Config::ProductId::~ProductId() = default;

BaseType<QString> Config::ProductId::defaultValue() const
{
    return mDefault;
}

QString Config::ProductId::className() const
{
    return staticClassName();
}

QString Config::ProductId::classTag() const
{
    return staticClassTag();
}

const QString& Config::ProductId::staticClassName()
{
    static const QString name = demangledName<Config::ProductId>();
    return name;
}

const QString& Config::ProductId::staticClassTag()
{
    static const QString tag = param::LeafInput<BaseType<QString>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
