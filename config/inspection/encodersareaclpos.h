#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encodersconfig.h"
#include "paramsys/leafinput.h"

// The encoding-area origin along the centre-line axis, from the part datum (mm).

namespace zel::config {

class EncodersConfig::EncAreaCLPos : public param::LeafInput<datatype::Position>
{
public:
    EncAreaCLPos(param::Param* parent, const QString& name);
    ~EncAreaCLPos() override;

    WidgetProps widgetProperties() const override;

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString uiNameAbbrev() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
