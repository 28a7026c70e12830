/*
 * Holds the direction flag of an axis and ties a change of it to a device set-up notice.
 * setValue() decides on the notice first and then hands the value to the base class. The leaf is
 * hidden for a Manual encoder, and its widget flags keep it enabled in play, record and pause
 * modes.
 */
#include "config/inspection/encoderinvert.h"

#include "config/geometry/devicesetupnotice.h"
#include "config/inspection/encoder.h"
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
    // The comparison needs the old mValue, so it must stay ahead of the base call. Setting the
    // same value again, or setting a locked leaf, sends no notice but still reaches the base.
    if (v.value() != mValue.value() && !isLocked())
        DeviceSetupNotice::send(this);
    return param::LeafInput<BaseType<bool>>::setValue(v);
}

bool EncodersConfig::Encoder::Invert::isShown() const
{
    param::Transaction guard(true);
    // Both conditions must hold: the type is not Manual, and the base class would show the leaf.
    return parent<Encoder>()->encoderType()->value().value() != enums::Encoder::Type::Manual
        && param::LeafInput<BaseType<bool>>::isShown();
}

param::Param::WidgetProps EncodersConfig::Encoder::Invert::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_RECMODE_ENABLED | WP_PAUSEMODE_ENABLED;
}

ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Invert, uiNameShort, "Invert", "%1 Invert Dir")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Invert, uiNameLong, "Invert", "%1 Invert Dir")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Invert, uiNameAbbrev, "Invert", "%1 Invert Dir")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::Invert, helpFile, "Invert", "help/en/encoder_scan_index_invert_dir.html")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Invert, helpString, "Invert", "The invert axis %1 parameter indicates if the encoder axis %1 direction should be reversed.")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::Invert, param::LeafInput<BaseType<bool>>)

} // namespace zel::config
