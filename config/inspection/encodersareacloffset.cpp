#include "config/inspection/encodersareacloffset.h"

#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::EncAreaCLOffset::EncAreaCLOffset(param::Param* parent, const QString& name)
    : param::LeafInput<datatype::Position>(parent, name, datatype::Position(0.0), true)
{
}

EncodersConfig::EncAreaCLOffset::~EncAreaCLOffset() = default;

param::Param::WidgetProps EncodersConfig::EncAreaCLOffset::widgetProperties() const
{
    return WP_LIVE_UPDATED;
}

ZEL_PARAM_TEXT(EncodersConfig::EncAreaCLOffset, uiNameShort, "EncAreaCLOffset", "Enc. Area CL Offset")
ZEL_PARAM_TEXT(EncodersConfig::EncAreaCLOffset, uiNameLong, "EncAreaCLOffset", "Encoder Area Center Line Offset")
ZEL_PARAM_TEXT(EncodersConfig::EncAreaCLOffset, uiNameAbbrev, "EncAreaCLOffset", "Encoder Area CL Offset")
ZEL_PARAM_TEXT(EncodersConfig::EncAreaCLOffset, helpFile, "EncAreaCLOffset", "help/en/geometry_enc_area_cl_offset.html")
ZEL_PARAM_TEXT(EncodersConfig::EncAreaCLOffset, helpString, "EncAreaCLOffset", "The offset of the encoding area origin away from the center line.")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::EncAreaCLOffset, param::LeafInput<datatype::Position>)

} // namespace zel::config
