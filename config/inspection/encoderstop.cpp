#include "config/inspection/encoderstop.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encodercoverage.h"
#include "config/inspection/encoderdistance.h"
#include "config/inspection/encoderframeqty.h"
#include "config/inspection/encoderstart.h"
#include <algorithm>
#include <cmath>
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::Stop::Stop(param::Param* parent, const QString& name)
    : param::LeafOutput<datatype::Position>(parent, name, true)
{
}

EncodersConfig::Encoder::Stop::~Stop() = default;

datatype::Position EncodersConfig::Encoder::Stop::defaultValue() const
{
    return datatype::Position(14.0);
}

datatype::Position EncodersConfig::Encoder::Stop::max() const
{
    return datatype::Position(500000.0);
}

datatype::Position EncodersConfig::Encoder::Stop::min() const
{
    return datatype::Position(-500000.0);
}

datatype::Position EncodersConfig::Encoder::Stop::step() const
{
    return datatype::Position(1.0);
}

bool EncodersConfig::Encoder::Stop::recalculate()
{
    const Encoder* axis = parent<Encoder>();
    const double step = axis->usableStep();
    double stop = axis->start()->value().value() + double(axis->frameQty()->value().value()) * step;
    if (axis->coverage()->value().value() == enums::Encoder::Coverage::Spots)
        stop -= step;
    mValue = datatype::Position(stop);
    return true;
}

bool EncodersConfig::Encoder::Stop::setValue(const datatype::Position& v)
{
    Encoder* axis = parent<Encoder>();
    param::Transaction guard(false);
    if (refusesUnfit(v))
        return false;
    Distance* distance = axis->distance();
    if (distance->isLocked())
        return false;
    const double wanted = v.value() - axis->start()->value().value();
    if (!std::isfinite(wanted))
        return false;
    const double old = distance->value().value();
    double m = std::min(std::abs(old), std::abs(wanted));
    if (m == 0.0)
        m = 1.0;
    if (std::abs(old - wanted) <= m * 1e-12)
        return false;
    distance->storeFromStop(wanted);
    return true;
}

int EncodersConfig::Encoder::Stop::checkValue(QString& reason) const
{
    // A hidden axis never blocks a transaction.
    if (!isApplicable())
        return 2;
    return param::LeafOutput<datatype::Position>::checkValue(reason);
}

bool EncodersConfig::Encoder::Stop::isUiEnabled() const
{
    return isApplicable() && !isLocked();
}

param::Param::WidgetProps EncodersConfig::Encoder::Stop::widgetProperties() const
{
    return WP_UNLOCKED | WP_SHORTMENU_VISIBLE;
}

ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Stop, uiNameShort, "Stop", "%1 Stop Pos")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Stop, uiNameLong, "Stop", "%1 Stop Pos")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Stop, uiNameAbbrev, "Stop", "%1 Stop Pos")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::Stop, helpFile, "Stop", "help/en/encoder_scan_index_stop_position.html")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Stop, helpString, "Stop", "The first acquisition location on axis %1 (refering to part datum).")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::Stop, param::LeafOutput<datatype::Position>)

} // namespace zel::config
