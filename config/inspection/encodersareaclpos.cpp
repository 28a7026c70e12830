#include "config/inspection/encodersareaclpos.h"

#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::EncAreaCLPos::EncAreaCLPos(param::Param* parent, const QString& name)
    : param::LeafInput<datatype::Position>(parent, name, datatype::Position(0.0))
{
}

EncodersConfig::EncAreaCLPos::~EncAreaCLPos() = default;

param::Param::WidgetProps EncodersConfig::EncAreaCLPos::widgetProperties() const
{
    return WP_LIVE_UPDATED;
}

QString EncodersConfig::EncAreaCLPos::className() const
{
    return staticClassName();
}

QString EncodersConfig::EncAreaCLPos::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::EncAreaCLPos::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::EncAreaCLPos>();
    return name;
}

const QString& EncodersConfig::EncAreaCLPos::staticClassTag()
{
    static const QString tag = param::LeafInput<datatype::Position>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
