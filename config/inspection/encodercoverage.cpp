#include "config/inspection/encodercoverage.h"

#include "config/inspection/encoder.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::Coverage::Coverage(param::Param* parent, const QString& name)
    : param::LeafInput<enums::Encoder::Coverage::Value>(parent, name)
{
}

EncodersConfig::Encoder::Coverage::~Coverage() = default;

QString EncodersConfig::Encoder::Coverage::className() const
{
    return staticClassName();
}

QString EncodersConfig::Encoder::Coverage::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::Encoder::Coverage::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::Encoder::Coverage>();
    return name;
}

const QString& EncodersConfig::Encoder::Coverage::staticClassTag()
{
    static const QString tag = param::LeafInput<enums::Encoder::Coverage::Value>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
