#include "config/geometry/probe.h"

#include "ylib/demangledname.h"

namespace zel::config {

using param::LeafT;

Probe::Probe(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mPulseWidth(new LeafT<datatype::Lapse>(this, QStringLiteral("pulseWidth"), 0.1))
    , mFirstElement(new LeafT<BaseType<int>>(this, QStringLiteral("firstElement"), 1))
    , mNbElements(new LeafT<BaseType<int>>(this, QStringLiteral("nbElements"), 16))
    , mWedge(new param::Param(this, QStringLiteral("wedge")))
{
    new LeafT<BaseType<QString>>(mWedge, QStringLiteral("type"), QStringLiteral("config::WedgeNone"));
}

Probe::~Probe() = default;

QString Probe::className() const
{
    return staticClassName();
}

QString Probe::classTag() const
{
    return staticClassTag();
}

const QString& Probe::staticClassName()
{
    static const QString name = demangledName<Probe>();
    return name;
}

const QString& Probe::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
