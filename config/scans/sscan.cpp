#include "config/scans/sscan.h"

#include "ylib/demangledname.h"

namespace zel::config {

SScan::SScan(param::Param* parent, const QString& name)
    : Scan(parent, name)
{
}

SScan::~SScan() = default;

QString SScan::className() const
{
    return staticClassName();
}

QString SScan::classTag() const
{
    return staticClassTag();
}

const QString& SScan::staticClassName()
{
    static const QString name = demangledName<SScan>();
    return name;
}

const QString& SScan::staticClassTag()
{
    static const QString tag = Scan::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
