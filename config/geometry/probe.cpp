#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probemonocircular.h"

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
