#pragma once

#include "paramsys/classidentity.h"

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

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString uiNameAbbrev() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
