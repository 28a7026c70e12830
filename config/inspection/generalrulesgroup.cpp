#include "config/inspection/generalrulesgroup.h"

#include "ylib/demangledname.h"

namespace zel::config {

GeneralRulesGroup::GeneralRulesGroup(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
}

GeneralRulesGroup::~GeneralRulesGroup() = default;

QString GeneralRulesGroup::className() const
{
    return staticClassName();
}

QString GeneralRulesGroup::classTag() const
{
    return staticClassTag();
}

const QString& GeneralRulesGroup::staticClassName()
{
    static const QString name = demangledName<GeneralRulesGroup>();
    return name;
}

const QString& GeneralRulesGroup::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
