#include "config/inspection/encodersconfigname.h"

#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Name::Name(param::Param* parent, const QString& name)
    : param::LeafInput<BaseType<QString>>(parent, name)
{
}

EncodersConfig::Name::~Name() = default;

param::Param::WidgetProps EncodersConfig::Name::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

QString EncodersConfig::Name::className() const
{
    return staticClassName();
}

QString EncodersConfig::Name::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::Name::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::Name>();
    return name;
}

const QString& EncodersConfig::Name::staticClassTag()
{
    static const QString tag = param::LeafInput<BaseType<QString>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
