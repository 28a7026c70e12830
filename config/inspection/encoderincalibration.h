#pragma once

#include "config/inspection/encoder.h"
#include "paramsys/leafrtinput.h"

// Set while the axis is being calibrated; not part of the document.

namespace zel::config {

class EncodersConfig::Encoder::InCalibration : public param::LeafRTInput<BaseType<bool>>
{
public:
    InCalibration(param::Param* parent, const QString& name);
    ~InCalibration() override;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
