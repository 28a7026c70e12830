#pragma once

#include "config/inspection/encoder.h"
#include "paramsys/leafinput.h"

// A free name of the axis, with the usual names offered.

namespace zel::config {

class EncodersConfig::Encoder::AxisName : public param::LeafInput<BaseType<QString>>
{
public:
    AxisName(param::Param* parent, const QString& name);
    ~AxisName() override;

    ChoiceList choices(bool validOnly) const override;
    WidgetProps widgetProperties() const override;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
