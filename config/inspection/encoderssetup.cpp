#include "config/inspection/encoderssetup.h"

#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Setup::Setup(param::Param* parent, const QString& name)
    : param::LeafT<enums::Encoder::Setup::Value>(parent, name, enums::Encoder::Setup::TimeBased)
{
}

EncodersConfig::Setup::~Setup() = default;

bool EncodersConfig::Setup::isEncoded() const
{
    return value().value() != enums::Encoder::Setup::TimeBased;
}

QString EncodersConfig::Setup::className() const
{
    return staticClassName();
}

QString EncodersConfig::Setup::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::Setup::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::Setup>();
    return name;
}

const QString& EncodersConfig::Setup::staticClassTag()
{
    static const QString tag = param::LeafT<enums::Encoder::Setup::Value>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
