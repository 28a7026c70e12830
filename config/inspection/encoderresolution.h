#pragma once

#include "config/inspection/encoder.h"
#include "paramsys/leafinput.h"

// Encoder ticks per mm; hidden for manual steps.

namespace zel::config {

class EncodersConfig::Encoder::Resolution : public param::LeafInput<datatype::TickPerLength>
{
public:
    Resolution(param::Param* parent, const QString& name);
    ~Resolution() override;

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

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
