#pragma once

#include "paramsys/classidentity.h"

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

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString uiNameAbbrev() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
