#include "config/inspection/encoderstart.h"

#include "config/inspection/encoder.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::Start::Start(param::Param* parent, const QString& name)
    : param::LeafInput<datatype::Position>(parent, name, datatype::Position(0.0))
{
}

EncodersConfig::Encoder::Start::~Start() = default;

datatype::Position EncodersConfig::Encoder::Start::max() const
{
    return datatype::Position(500000.0);
}

datatype::Position EncodersConfig::Encoder::Start::min() const
{
    return datatype::Position(-500000.0);
}

datatype::Position EncodersConfig::Encoder::Start::step() const
{
    return datatype::Position(0.25);
}

int EncodersConfig::Encoder::Start::checkValue(QString& reason) const
{
    // A hidden axis never blocks a transaction.
    if (!isApplicable())
        return 2;
    return param::LeafInput<datatype::Position>::checkValue(reason);
}

param::Param::WidgetProps EncodersConfig::Encoder::Start::widgetProperties() const
{
    return WP_UNLOCKED | WP_SHORTMENU_VISIBLE;
}

QString EncodersConfig::Encoder::Start::className() const
{
    return staticClassName();
}

QString EncodersConfig::Encoder::Start::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::Encoder::Start::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::Encoder::Start>();
    return name;
}

const QString& EncodersConfig::Encoder::Start::staticClassTag()
{
    static const QString tag = param::LeafInput<datatype::Position>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
