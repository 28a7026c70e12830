#include "config/inspection/encoderaxisname.h"

#include "config/inspection/encoder.h"
#include "enums/catalogue.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::AxisName::AxisName(param::Param* parent, const QString& name)
    : param::LeafInput<BaseType<QString>>(parent, name)
{
}

EncodersConfig::Encoder::AxisName::~AxisName() = default;

param::Leaf::ChoiceList EncodersConfig::Encoder::AxisName::choices(bool) const
{
    static const ChoiceList list = [] {
        ChoiceList out;
        for (const QString& text : enums::Encoder::AxisName::strings)
            out << Choice(text, text);
        return out;
    }();
    return list;
}

param::Param::WidgetProps EncodersConfig::Encoder::AxisName::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

QString EncodersConfig::Encoder::AxisName::className() const
{
    return staticClassName();
}

QString EncodersConfig::Encoder::AxisName::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::Encoder::AxisName::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::Encoder::AxisName>();
    return name;
}

const QString& EncodersConfig::Encoder::AxisName::staticClassTag()
{
    static const QString tag = param::LeafInput<BaseType<QString>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
