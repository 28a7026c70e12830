#include "config/geometry/probe1d.h"
#include "config/geometry/probelist.h"

#include "ylib/demangledname.h"

namespace zel::config {

ProbeList::ProbeList(param::Param* parent, const QString& name)
    : param::ParamListT<Probe>(parent, name, 0, 6)
{
}

ProbeList::~ProbeList() = default;

QString ProbeList::defaultItemClassName() const
{
    return Probe1d::staticClassName();
}

QString ProbeList::className() const
{
    return staticClassName();
}

QString ProbeList::classTag() const
{
    return staticClassTag();
}

const QString& ProbeList::staticClassName()
{
    static const QString name = demangledName<ProbeList>();
    return name;
}

const QString& ProbeList::staticClassTag()
{
    static const QString tag = param::ParamListT<Probe>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
