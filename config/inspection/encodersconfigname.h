#pragma once

#include "paramsys/classidentity.h"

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

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
