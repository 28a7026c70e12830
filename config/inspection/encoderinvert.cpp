#include "config/inspection/encoderinvert.h"

#include "config/inspection/encoder.h"
#include "config/file.h"
#include "config/inspection/encodertype.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::Invert::Invert(param::Param* parent, const QString& name)
    : param::LeafInput<BaseType<bool>>(parent, name, BaseType<bool>(false))
{
}

EncodersConfig::Encoder::Invert::~Invert() = default;

bool EncodersConfig::Encoder::Invert::setValue(const BaseType<bool>& v)
{
    param::Transaction guard(false);
    if (v.value() != mValue.value() && !isLocked())
        File::notifyDeviceSetupChanged(this);
    return param::LeafInput<BaseType<bool>>::setValue(v);
}

bool EncodersConfig::Encoder::Invert::isShown() const
{
    param::Transaction guard(true);
    return parent<Encoder>()->encoderType()->value().value() != enums::Encoder::Type::Manual
        && param::LeafInput<BaseType<bool>>::isShown();
}

param::Param::WidgetProps EncodersConfig::Encoder::Invert::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_RECMODE_ENABLED | WP_PAUSEMODE_ENABLED;
}

QString EncodersConfig::Encoder::Invert::className() const
{
    return staticClassName();
}

QString EncodersConfig::Encoder::Invert::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::Encoder::Invert::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::Encoder::Invert>();
    return name;
}

const QString& EncodersConfig::Encoder::Invert::staticClassTag()
{
    static const QString tag = param::LeafInput<BaseType<bool>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
