#include "config/inspection/encodertickwidth.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encoderresolution.h"
#include "config/inspection/encodertype.h"
#include <algorithm>
#include <cmath>
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::TickWidth::TickWidth(param::Param* parent, const QString& name)
    : param::LeafOutput<datatype::Length>(parent, name)
{
}

EncodersConfig::Encoder::TickWidth::~TickWidth() = default;

datatype::Length EncodersConfig::Encoder::TickWidth::defaultValue() const
{
    return datatype::Length(5.0);
}

datatype::Length EncodersConfig::Encoder::TickWidth::max() const
{
    return datatype::Length(1e9);
}

datatype::Length EncodersConfig::Encoder::TickWidth::min() const
{
    return datatype::Length(0.0001);
}

datatype::Length EncodersConfig::Encoder::TickWidth::step() const
{
    return datatype::Length(0.1);
}

bool EncodersConfig::Encoder::TickWidth::recalculate()
{
    const Encoder* axis = parent<Encoder>();
    const double smallest = min().value();
    if (axis->encoderType()->value().value() == enums::Encoder::Type::Manual) {
        mValue = datatype::Length(smallest);
        return true;
    }
    const double resolution = axis->resolution()->value().value();
    const double width = 1.0 / resolution;
    mValue = datatype::Length((resolution > 0.0 && std::isfinite(width)) ? width : smallest);
    return true;
}

bool EncodersConfig::Encoder::TickWidth::setValue(const datatype::Length& width)
{
    Encoder* axis = parent<Encoder>();
    param::Transaction guard(false);
    if (refusesUnfit(width))
        return false;
    const double w = width.value();
    const double r = 1.0 / w;
    // A width of 0 or below has no resolution to give.
    if (!(w > 0.0) || !std::isfinite(r))
        return false;
    Resolution* resolution = axis->resolution();
    if (resolution->isLocked())
        return false;
    const double old = resolution->value().value();
    double m = std::min(std::abs(old), std::abs(r));
    if (m == 0.0)
        m = 1.0;
    if (std::abs(old - r) <= m * 1e-12)
        return false;
    resolution->storeFromTickWidth(r);
    return true;
}

bool EncodersConfig::Encoder::TickWidth::isShown() const
{
    return false;
}

bool EncodersConfig::Encoder::TickWidth::isUiEnabled() const
{
    return isApplicable() && !isLocked();
}

param::Param::WidgetProps EncodersConfig::Encoder::TickWidth::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::TickWidth, uiNameShort, "LengthPerTick", "%1 tick width")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::TickWidth, uiNameLong, "LengthPerTick", "%1 Encoder tick width")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::TickWidth, uiNameAbbrev, "LengthPerTick", "%1 tick width")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::TickWidth, helpFile, "LengthPerTick", "help/en/encoder_scan_index_encoder_resolution.html")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::TickWidth, helpString, "LengthPerTick", "How large each tick increments the axis position")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::TickWidth, param::LeafOutput<datatype::Length>)

} // namespace zel::config
