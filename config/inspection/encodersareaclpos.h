#pragma once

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

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
