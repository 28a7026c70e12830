#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encodersconfig.h"
#include "paramsys/leafinput.h"

// The time after which a timed recording stops (µs), shown in seconds.

namespace zel::config {

class EncodersConfig::RecordingDuration : public param::LeafInput<datatype::Lapse>
{
public:
    RecordingDuration(param::Param* parent, const QString& name);
    ~RecordingDuration() override;

    datatype::Lapse defaultValue() const override;
    datatype::Lapse max() const override;
    datatype::Lapse min() const override;
    datatype::Lapse step() const override;
    int precision() const override;
    WidgetProps widgetProperties() const override;

    QString uiNameShort() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
