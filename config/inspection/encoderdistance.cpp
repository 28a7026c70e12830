/*
 * Holds the distance along one axis, bounded below by the current step and above by a fixed limit.
 * A value arrives either through the inherited input path or through storeFromStop(), which writes
 * the field directly. The check is skipped while the leaf is not applicable.
 */
#include "config/inspection/encoderdistance.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encoderstep.h"
#include "ylib/demangledname.h"

namespace zel::config {

// The default of 100 mm is written here and again in defaultValue(); keep the two equal.
EncodersConfig::Encoder::Distance::Distance(param::Param* parent, const QString& name)
    : param::LeafInput<datatype::Length>(parent, name, datatype::Length(100.0), true)
{
}

EncodersConfig::Encoder::Distance::~Distance() = default;

datatype::Length EncodersConfig::Encoder::Distance::defaultValue() const
{
    return datatype::Length(100.0);
}

datatype::Length EncodersConfig::Encoder::Distance::max() const
{
    return datatype::Length(500000.0);
}

// The lower bound moves with the sibling step: with a step of 5 mm the smallest distance is 5 mm,
// so raising the step can leave a stored distance below its minimum.
datatype::Length EncodersConfig::Encoder::Distance::min() const
{
    param::Transaction guard(true);
    return datatype::Length(parent<Encoder>()->step()->value().value());
}

datatype::Length EncodersConfig::Encoder::Distance::step() const
{
    return datatype::Length(1.0);
}

int EncodersConfig::Encoder::Distance::checkValue(QString& reason) const
{
    // A hidden axis never blocks a transaction.
    if (!isApplicable())
        return 2;
    // Reached only when applicable; the early return above leaves reason untouched.
    return param::LeafInput<datatype::Length>::checkValue(reason);
}

param::Param::WidgetProps EncodersConfig::Encoder::Distance::widgetProperties() const
{
    return WP_UNLOCKED | WP_SHORTMENU_VISIBLE;
}

// Bypasses setValue(), so the new change stamp and the marking of dependants must be done here by
// hand, after mValue holds the new distance.
void EncodersConfig::Encoder::Distance::storeFromStop(double distance)
{
    param::Transaction guard(false);
    mValue = datatype::Length(distance);
    setChangeStamp(nextChangeStamp());
    markAffected(false);
}

ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Distance, uiNameShort, "Distance", "%1 Distance")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Distance, uiNameLong, "Distance", "%1 Distance")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::Distance, helpFile, "Distance", "help/en/encoder_scan_index_distance.html")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Distance, helpString, "Distance", "The acquisition distance on axis %1, refering to (Axis %1 Start)")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::Distance, param::LeafInput<datatype::Length>)

} // namespace zel::config
