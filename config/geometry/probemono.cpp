#include "config/geometry/probemono.h"

#include "ylib/demangledname.h"

namespace zel::config {

ProbeMono::ProbeMono(param::Param* parent, const QString& name)
    : Probe(parent, name)
{
    param::Transaction guard(false);
    nbElements()->setValue(1);
}

ProbeMono::~ProbeMono() = default;

QString ProbeMono::className() const
{
    return staticClassName();
}

QString ProbeMono::classTag() const
{
    return staticClassTag();
}

const QString& ProbeMono::staticClassName()
{
    static const QString name = demangledName<ProbeMono>();
    return name;
}

const QString& ProbeMono::staticClassTag()
{
    static const QString tag = Probe::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
