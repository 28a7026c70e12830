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

ZEL_PARAM_TEXT(EncodersConfig::Name, uiNameShort, "Name", "Enc. Name")
ZEL_PARAM_TEXT(EncodersConfig::Name, uiNameLong, "Name", "Encoder Name")
ZEL_PARAM_TEXT(EncodersConfig::Name, helpFile, "Name", "help/en/encoder_encoders_name.html")
ZEL_PARAM_TEXT(EncodersConfig::Name, helpString, "Name", "The name of the encoders setup. For identification purposes only.")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Name, param::LeafInput<BaseType<QString>>)

} // namespace zel::config
