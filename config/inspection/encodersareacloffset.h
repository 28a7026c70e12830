#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encodersconfig.h"
#include "paramsys/leafinput.h"

// The encoding-area origin away from the centre line (mm).

namespace zel::config {

class EncodersConfig::EncAreaCLOffset : public param::LeafInput<datatype::Position>
{
public:
    EncAreaCLOffset(param::Param* parent, const QString& name);
    ~EncAreaCLOffset() override;

    WidgetProps widgetProperties() const override;

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString uiNameAbbrev() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
