#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encodersconfig.h"

#include "paramsys/leafinput.h"

// Whether frames are placed by time or on the grid of one or two encoder
// axes; every subsystem asks it through isEncoded().

namespace zel::config {

class EncodersConfig::Setup : public param::LeafInput<enums::Encoder::Setup::Value>
{
public:
    Setup(param::Param* parent, const QString& name);
    ~Setup() override;

    bool isEncoded() const;

    // Older documents named time-based placement "None".
    void loadXml(const QDomElement& element) override;
    unsigned xmlVersion() const override;
    WidgetProps widgetProperties() const override;

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
