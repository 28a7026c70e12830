/*
 * Declares a text input leaf that overrides the offered choices, the widget flags and the texts,
 * and leaves storing an entered name to LeafInput.
 */
#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/leafinput.h"

// A free name of the axis, with the usual names offered.

namespace zel::config {

class EncodersConfig::Encoder::AxisName : public param::LeafInput<BaseType<QString>>
{
public:
    AxisName(param::Param* parent, const QString& name);
    ~AxisName() override;

    // The same texts serve both axes; validOnly is handed on to param::validChoices().
    ChoiceList choices(bool validOnly) const override;
    WidgetProps widgetProperties() const override;

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString uiNameAbbrev() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
