#include "config/inspection/encoderstart.h"

#include "config/inspection/encoder.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::Start::Start(param::Param* parent, const QString& name)
    : param::LeafInput<datatype::Position>(parent, name, datatype::Position(0.0), true)
{
}

EncodersConfig::Encoder::Start::~Start() = default;

datatype::Position EncodersConfig::Encoder::Start::max() const
{
    return datatype::Position(500000.0);
}

datatype::Position EncodersConfig::Encoder::Start::min() const
{
    return datatype::Position(-500000.0);
}

datatype::Position EncodersConfig::Encoder::Start::step() const
{
    return datatype::Position(0.25);
}

int EncodersConfig::Encoder::Start::checkValue(QString& reason) const
{
    // A hidden axis never blocks a transaction.
    if (!isApplicable())
        return 2;
    return param::LeafInput<datatype::Position>::checkValue(reason);
}

param::Param::WidgetProps EncodersConfig::Encoder::Start::widgetProperties() const
{
    return WP_UNLOCKED | WP_SHORTMENU_VISIBLE;
}

ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Start, uiNameShort, "Start", "%1 Start Pos")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Start, uiNameLong, "Start", "%1 Start Position")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Start, uiNameAbbrev, "Start", "%1 Start Pos")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::Start, helpFile, "Start", "help/en/encoder_scan_index_start_position.html")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Start, helpString, "Start", "The first acquisition location on axis %1 (refering to part datum).")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::Start, param::LeafInput<datatype::Position>)

} // namespace zel::config
