#include "config/geometry/probe1d.h"

#include "ylib/demangledname.h"

namespace zel::config {

Probe1d::Probe1d(param::Param* parent, const QString& name)
    : Probe(parent, name)
{
}

Probe1d::~Probe1d() = default;

QString Probe1d::className() const
{
    return staticClassName();
}

QString Probe1d::classTag() const
{
    return staticClassTag();
}

const QString& Probe1d::staticClassName()
{
    static const QString name = demangledName<Probe1d>();
    return name;
}

const QString& Probe1d::staticClassTag()
{
    static const QString tag = Probe::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
