#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"

#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::EncodersConfig(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mSetup(new Setup(this, QStringLiteral("setup")))
{
}

EncodersConfig::~EncodersConfig() = default;

QString EncodersConfig::className() const
{
    return staticClassName();
}

QString EncodersConfig::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::staticClassName()
{
    static const QString name = demangledName<EncodersConfig>();
    return name;
}

const QString& EncodersConfig::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
