#include "config/inspection/encoderstep.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encodertickwidth.h"
#include <algorithm>
#include <cmath>
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::Step::Step(param::Param* parent, const QString& name)
    : param::LeafInput<datatype::Length>(parent, name, datatype::Length(1.0), true)
{
    param::Transaction guard(false);
    const double initial = defaultValue().value();
    const double current = mValue.value();
    if (!isLocked() && std::abs(current - initial) > std::min(std::abs(current), std::abs(initial)) * 1e-12) {
        mValue = datatype::Length(initial);
        mOldValue = mValue;
    }
}

EncodersConfig::Encoder::Step::~Step() = default;

datatype::Length EncodersConfig::Encoder::Step::max() const
{
    return datatype::Length(1000.0);
}

datatype::Length EncodersConfig::Encoder::Step::min() const
{
    param::Transaction guard(true);
    return datatype::Length(std::max(parent<Encoder>()->tickWidth()->value().value(), 0.01));
}

datatype::Length EncodersConfig::Encoder::Step::step() const
{
    return datatype::Length(0.1);
}

datatype::Length EncodersConfig::Encoder::Step::defaultValue() const
{
    if (parent<Encoder>()->isIndexAxis())
        return datatype::Length(25.0);
    return datatype::Length(std::max(min().value(), 1.0));
}

int EncodersConfig::Encoder::Step::checkValue(QString& reason) const
{
    // A hidden axis never blocks a transaction.
    if (!isApplicable())
        return 2;
    return param::LeafInput<datatype::Length>::checkValue(reason);
}

param::Param::WidgetProps EncodersConfig::Encoder::Step::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Step, uiNameShort, "Step", "%1 Step")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Step, uiNameLong, "Step", "%1 Step")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Step, uiNameAbbrev, "Step", "%1 Step")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::Step, helpFile, "Step", "help/en/encoder_scan_index_step.html")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::Step, helpString, "Step", "The distance between each acquired scan (grid).")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::Step, param::LeafInput<datatype::Length>)

} // namespace zel::config
