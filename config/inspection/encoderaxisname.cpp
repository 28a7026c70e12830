/*
 * Offers a fixed list of axis names on a text leaf and supplies its captions. The names come from
 * the enum's string table, are turned into choices once, and pass through param::validChoices() on
 * every call. All captions except the help file go through Encoder::axisText(), which puts the
 * axis in place of %1.
 */
#include "config/inspection/encoderaxisname.h"

#include "config/inspection/encoder.h"
#include "enums/catalogue.h"
#include "paramsys/validchoices.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::AxisName::AxisName(param::Param* parent, const QString& name)
    : param::LeafInput<BaseType<QString>>(parent, name)
{
}

EncodersConfig::Encoder::AxisName::~AxisName() = default;

param::Leaf::ChoiceList EncodersConfig::Encoder::AxisName::choices(bool validOnly) const
{
    // Built on the first call and then shared by the leaves of both axes, so nothing that depends
    // on this leaf may go into it; such filtering belongs in the call below.
    static const ChoiceList list = [] {
        ChoiceList out;
        for (const QString& text : enums::Encoder::AxisName::strings)
            out << Choice(text, text);
        return out;
    }();
    return param::validChoices(this, list, validOnly);
}

param::Param::WidgetProps EncodersConfig::Encoder::AxisName::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::AxisName, uiNameShort, "AxisName", "%1 Axis Name")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::AxisName, uiNameLong, "AxisName", "%1 Axis Name")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::AxisName, uiNameAbbrev, "AxisName", "%1 Axis Name")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::AxisName, helpFile, "AxisName", "help/en/encoder_scan_index_axis_name.html")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::AxisName, helpString, "AxisName", "The name of the %1 axis. For identification purposes only.")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::AxisName, param::LeafInput<BaseType<QString>>)

} // namespace zel::config
