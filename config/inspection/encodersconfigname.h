#pragma once

#include "config/inspection/encodersconfig.h"
#include "paramsys/leafinput.h"

// A free name of the encoder set-up, for identification only.

namespace zel::config {

class EncodersConfig::Name : public param::LeafInput<BaseType<QString>>
{
public:
    Name(param::Param* parent, const QString& name);
    ~Name() override;

    WidgetProps widgetProperties() const override;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
