#include "config/configanalysis.h"

#include "ylib/demangledname.h"

namespace zel::config {

Config::Analysis::Analysis(param::Param* parent, const QString& name)
    : param::LeafRTInput<BaseType<bool>>(parent, name, false)
{
}

Config::Analysis::~Analysis() = default;

QString Config::Analysis::className() const
{
    return staticClassName();
}

QString Config::Analysis::classTag() const
{
    return staticClassTag();
}

const QString& Config::Analysis::staticClassName()
{
    static const QString name = demangledName<Config::Analysis>();
    return name;
}

const QString& Config::Analysis::staticClassTag()
{
    static const QString tag = param::LeafRTInput<BaseType<bool>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
