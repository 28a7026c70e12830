#pragma once

#include "config/inspection/encoder.h"
#include "paramsys/leafinput.h"

// The axis runs the other way. Editable during acquisition; a change asks
// the file to set its device up again.

namespace zel::config {

class EncodersConfig::Encoder::Invert : public param::LeafInput<BaseType<bool>>
{
public:
    Invert(param::Param* parent, const QString& name);
    ~Invert() override;

    using param::LeafInput<BaseType<bool>>::setValue;
    bool setValue(const BaseType<bool>& value) override;
    bool isShown() const override;
    WidgetProps widgetProperties() const override;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
