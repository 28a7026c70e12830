#pragma once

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

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
