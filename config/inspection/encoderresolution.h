#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/leafinput.h"

// Encoder ticks per mm; hidden for manual steps.

namespace zel::config {

class EncodersConfig::Encoder::Resolution : public param::LeafInput<datatype::TickPerLength>
{
public:
    Resolution(param::Param* parent, const QString& name);
    ~Resolution() override;

    datatype::TickPerLength defaultValue() const override;
    datatype::TickPerLength max() const override;
    datatype::TickPerLength min() const override;
    datatype::TickPerLength step() const override;
    int precision() const override;
    int checkValue(QString& reason) const override;
    bool isShown() const override;
    WidgetProps widgetProperties() const override;
    // Stores a resolution that the tick width computed, as if the user had
    // entered it.
    void storeFromTickWidth(double resolution);

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString uiNameAbbrev() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
