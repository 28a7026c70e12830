#include "config/inspection/encoderresetpositionto.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encoderresetposition.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encodertype.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::ResetPositionTo::ResetPositionTo(param::Param* parent, const QString& name)
    : param::LeafInput<datatype::Position>(parent, name, datatype::Position(0.0), true)
{
}

EncodersConfig::Encoder::ResetPositionTo::~ResetPositionTo() = default;

datatype::Position EncodersConfig::Encoder::ResetPositionTo::max() const
{
    return datatype::Position(1e9);
}

datatype::Position EncodersConfig::Encoder::ResetPositionTo::min() const
{
    return datatype::Position(-1e9);
}

datatype::Position EncodersConfig::Encoder::ResetPositionTo::step() const
{
    return datatype::Position(1.0);
}

void EncodersConfig::Encoder::ResetPositionTo::notifyDependencyAffected(const param::Param* dependency)
{
    const Encoder* axis = parent<Encoder>();
    const EncodersConfig* group = axis->encoders();
    const Start* start = axis->start();
    bool copy = false;
    {
        param::Transaction guard(true);
        copy = (axis == group->indexAxis() && axis->encoderType()->value().value() == enums::Encoder::Type::Manual
                && dependency == axis->resetPosition())
            || (dependency == start && start->lastChangeStamp(false, false) > lastChangeStamp(false, false));
    }
    if (copy) {
        datatype::Position value;
        {
            param::Transaction guard(true);
            value = start->value();
        }
        setValue(value);
    }
    if (isChangedInTransaction())
        return;
    param::LeafInput<datatype::Position>::notifyDependencyAffected(dependency);
}

int EncodersConfig::Encoder::ResetPositionTo::checkValue(QString& reason) const
{
    // A hidden axis never blocks a transaction.
    if (!isApplicable())
        return 2;
    return param::LeafInput<datatype::Position>::checkValue(reason);
}

param::Param::WidgetProps EncodersConfig::Encoder::ResetPositionTo::widgetProperties() const
{
    return WP_UNLOCKED | WP_SHORTMENU_VISIBLE;
}

ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::ResetPositionTo, uiNameShort, "ResetPositionTo", "%1 Reset Pos")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::ResetPositionTo, uiNameLong, "ResetPositionTo", "%1 Reset Position")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::ResetPositionTo, uiNameAbbrev, "ResetPositionTo", "%1 Reset Pos")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::ResetPositionTo, helpFile, "ResetPositionTo", "help/en/encoder_scan_index_reset_position.html")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::ResetPositionTo, helpString, "ResetPositionTo", "The position of the encoder on reset, on axis %1 (refering to part datum).")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::ResetPositionTo, param::LeafInput<datatype::Position>)

} // namespace zel::config
