#include "config/inspection/encodersareacloffset.h"

#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::EncAreaCLOffset::EncAreaCLOffset(param::Param* parent, const QString& name)
    : param::LeafInput<datatype::Position>(parent, name, datatype::Position(0.0))
{
}

EncodersConfig::EncAreaCLOffset::~EncAreaCLOffset() = default;

param::Param::WidgetProps EncodersConfig::EncAreaCLOffset::widgetProperties() const
{
    return WP_LIVE_UPDATED;
}

QString EncodersConfig::EncAreaCLOffset::className() const
{
    return staticClassName();
}

QString EncodersConfig::EncAreaCLOffset::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::EncAreaCLOffset::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::EncAreaCLOffset>();
    return name;
}

const QString& EncodersConfig::EncAreaCLOffset::staticClassTag()
{
    static const QString tag = param::LeafInput<datatype::Position>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
