#include "config/config.h"

#include "ylib/demangledname.h"

namespace zel::config {

Config::Config(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mScans(new param::ParamListT<Scan>(this, QStringLiteral("scans")))
{
}

Config::~Config() = default;

Config* Config::configOf(const param::Param* param)
{
    for (const param::Param* p = param; p; p = p->parentParam()) {
        if (const Config* config = dynamic_cast<const Config*>(p))
            return const_cast<Config*>(config);
    }
    return nullptr;
}

QString Config::className() const
{
    return staticClassName();
}

QString Config::classTag() const
{
    return staticClassTag();
}

const QString& Config::staticClassName()
{
    static const QString name = demangledName<Config>();
    return name;
}

const QString& Config::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
