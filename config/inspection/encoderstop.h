#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/leafoutput.h"

// The last acquisition location, from the start and the frame count.
// Writing it sets the distance instead.

namespace zel::config {

class EncodersConfig::Encoder::Stop : public param::LeafOutput<datatype::Position>
{
public:
    Stop(param::Param* parent, const QString& name);
    ~Stop() override;

    datatype::Position defaultValue() const override;
    datatype::Position max() const override;
    datatype::Position min() const override;
    datatype::Position step() const override;
    using param::LeafOutput<datatype::Position>::setValue;
    bool setValue(const datatype::Position& value) override;
    int checkValue(QString& reason) const override;
    bool isUiEnabled() const override;
    WidgetProps widgetProperties() const override;

protected:
    bool recalculate() override;
public:

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString uiNameAbbrev() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
