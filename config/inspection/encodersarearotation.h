#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encodersconfig.h"
#include "paramsys/leafinput.h"

// The angle of the encoding-area scan axis against the centre-line axis
// (degrees): free within a turn either way on a plate, quarter turns only on
// a pipe.

namespace zel::config {

class EncodersConfig::EncAreaRotation : public param::LeafInput<datatype::Angle>
{
public:
    EncAreaRotation(param::Param* parent, const QString& name);
    ~EncAreaRotation() override;

    datatype::Angle max() const override;
    datatype::Angle min() const override;
    datatype::Angle step() const override;
    bool isValidValue(const datatype::Angle& value) const override;
    WidgetProps widgetProperties() const override;
    bool isOnPipe() const;

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString uiNameAbbrev() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
