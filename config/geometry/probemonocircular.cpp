#include "config/geometry/probemonocircular.h"

#include "ylib/demangledname.h"

namespace zel::config {

ProbeMonoCircular::ProbeMonoCircular(param::Param* parent, const QString& name)
    : ProbeMono(parent, name)
{
}

ProbeMonoCircular::~ProbeMonoCircular() = default;

QString ProbeMonoCircular::className() const
{
    return staticClassName();
}

QString ProbeMonoCircular::classTag() const
{
    return staticClassTag();
}

const QString& ProbeMonoCircular::staticClassName()
{
    static const QString name = demangledName<ProbeMonoCircular>();
    return name;
}

const QString& ProbeMonoCircular::staticClassTag()
{
    static const QString tag = ProbeMono::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
