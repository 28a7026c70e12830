#include "config/inspection/encodersareaclpos.h"

#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::EncAreaCLPos::EncAreaCLPos(param::Param* parent, const QString& name)
    : param::LeafInput<datatype::Position>(parent, name, datatype::Position(0.0), true)
{
}

EncodersConfig::EncAreaCLPos::~EncAreaCLPos() = default;

param::Param::WidgetProps EncodersConfig::EncAreaCLPos::widgetProperties() const
{
    return WP_LIVE_UPDATED;
}

ZEL_PARAM_TEXT(EncodersConfig::EncAreaCLPos, uiNameShort, "EncAreaCLPos", "Enc. Area CL Pos")
ZEL_PARAM_TEXT(EncodersConfig::EncAreaCLPos, uiNameLong, "EncAreaCLPos", "Encoder Area Center Line Position")
ZEL_PARAM_TEXT(EncodersConfig::EncAreaCLPos, uiNameAbbrev, "EncAreaCLPos", "Encoder Area CL Pos")
ZEL_PARAM_TEXT(EncodersConfig::EncAreaCLPos, helpFile, "EncAreaCLPos", "help/en/geometry_enc_area_cl_pos.html")
ZEL_PARAM_TEXT(EncodersConfig::EncAreaCLPos, helpString, "EncAreaCLPos", "The offset of the encoding area origin on the center line axis, from the part datum.")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::EncAreaCLPos, param::LeafInput<datatype::Position>)

} // namespace zel::config
