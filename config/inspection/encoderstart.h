#pragma once

#include "config/inspection/encoder.h"
#include "paramsys/leafinput.h"

// The first acquisition location on the axis, from the part datum (mm).

namespace zel::config {

class EncodersConfig::Encoder::Start : public param::LeafInput<datatype::Position>
{
public:
    Start(param::Param* parent, const QString& name);
    ~Start() override;

    datatype::Position max() const override;
    datatype::Position min() const override;
    datatype::Position step() const override;
    int checkValue(QString& reason) const override;
    WidgetProps widgetProperties() const override;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
