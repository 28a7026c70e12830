#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/leafinput.h"

// The encoder's kind. Manual steps have no place on the scan axis;
// differential encoders need a unit that offers them; two hardware encoders
// must be of one kind.

namespace zel::config {

class EncodersConfig::Encoder::Type : public param::LeafInput<enums::Encoder::Type::Value>
{
public:
    Type(param::Param* parent, const QString& name);
    ~Type() override;

    int checkValue(QString& reason) const override;
    bool isValidValue(const enums::Encoder::Type::Value& value) const override;
    WidgetProps widgetProperties() const override;
    // The selected unit lists differential encoders among its features.
    bool unitOffersDifferential() const;

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString uiNameAbbrev() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
