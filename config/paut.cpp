#include "config/paut.h"

#include "config/geometry/probelist.h"

#include "ylib/demangledname.h"

namespace zel::config {

PAUT::PAUT(param::Param* parent, const QString& name, ProbeList* probes)
    : param::LeafOutput<enums::PAUT::Value>(parent, name)
    , mProbes(probes)
{
    param::Transaction guard(false);
    addDependency(probes);
}

PAUT::~PAUT() = default;

bool PAUT::recalculate()
{
    bool phasedArray = false;
    bool conventional = false;
    for (param::Param* child : mProbes->children()) {
        if (const auto* probe = dynamic_cast<const Probe*>(child))
            (probe->isMono() ? conventional : phasedArray) = true;
    }
    mValue = phasedArray && !conventional ? enums::PAUT::PA
             : conventional && !phasedArray ? enums::PAUT::UT
                                            : enums::PAUT::PAandUT;
    return true;
}

QString PAUT::className() const
{
    return staticClassName();
}

QString PAUT::classTag() const
{
    return staticClassTag();
}

const QString& PAUT::staticClassName()
{
    static const QString name = demangledName<PAUT>();
    return name;
}

const QString& PAUT::staticClassTag()
{
    static const QString tag = param::LeafOutput<enums::PAUT::Value>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
