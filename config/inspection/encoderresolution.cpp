#include "config/inspection/encoderresolution.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encodertype.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::Resolution::Resolution(param::Param* parent, const QString& name)
    : param::LeafInput<datatype::TickPerLength>(parent, name, datatype::TickPerLength(14.0), true)
{
}

EncodersConfig::Encoder::Resolution::~Resolution() = default;

datatype::TickPerLength EncodersConfig::Encoder::Resolution::defaultValue() const
{
    return datatype::TickPerLength(14.0);
}

datatype::TickPerLength EncodersConfig::Encoder::Resolution::max() const
{
    return datatype::TickPerLength(16384000.0);
}

datatype::TickPerLength EncodersConfig::Encoder::Resolution::min() const
{
    return datatype::TickPerLength(0.004);
}

datatype::TickPerLength EncodersConfig::Encoder::Resolution::step() const
{
    return datatype::TickPerLength(0.05);
}

int EncodersConfig::Encoder::Resolution::precision() const
{
    return 4;
}

int EncodersConfig::Encoder::Resolution::checkValue(QString& reason) const
{
    // A hidden axis never blocks a transaction.
    if (!isApplicable())
        return 2;
    return param::LeafInput<datatype::TickPerLength>::checkValue(reason);
}

bool EncodersConfig::Encoder::Resolution::isShown() const
{
    param::Transaction guard(true);
    return parent<Encoder>()->encoderType()->value().value() != enums::Encoder::Type::Manual
        && param::LeafInput<datatype::TickPerLength>::isShown();
}

param::Param::WidgetProps EncodersConfig::Encoder::Resolution::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

void EncodersConfig::Encoder::Resolution::storeFromTickWidth(double resolution)
{
    param::Transaction guard(false);
    mValue = datatype::TickPerLength(resolution);
    setChangeStamp(nextChangeStamp());
    markAffected(false);
}

ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Resolution, uiNameShort, "Resolution", "%1 Enc Resol.")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Resolution, uiNameLong, "Resolution", "%1 Encoder Resolution")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Resolution, uiNameAbbrev, "Resolution", "%1 Enc Resol.")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::Resolution, helpFile, "Resolution", "help/en/encoder_scan_index_encoder_resolution.html")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::Resolution, helpString, "Resolution", "The encoder's resolution (ticks/mm) or (ticks/inch)")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::Resolution, param::LeafInput<datatype::TickPerLength>)

} // namespace zel::config
