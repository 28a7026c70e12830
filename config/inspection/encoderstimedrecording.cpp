#include "config/inspection/encoderstimedrecording.h"

#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::TimedRecording::TimedRecording(param::Param* parent, const QString& name)
    : param::LeafInput<BaseType<bool>>(parent, name, BaseType<bool>(false))
{
}

EncodersConfig::TimedRecording::~TimedRecording() = default;

bool EncodersConfig::TimedRecording::isShown() const
{
    return true;
}

param::Param::WidgetProps EncodersConfig::TimedRecording::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

bool EncodersConfig::TimedRecording::recalculate()
{
    return false;
}

QString EncodersConfig::TimedRecording::className() const
{
    return staticClassName();
}

QString EncodersConfig::TimedRecording::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::TimedRecording::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::TimedRecording>();
    return name;
}

const QString& EncodersConfig::TimedRecording::staticClassTag()
{
    static const QString tag = param::LeafInput<BaseType<bool>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
