#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/leafrtinput.h"

// Set while the axis is being calibrated; not part of the document.

namespace zel::config {

class EncodersConfig::Encoder::InCalibration : public param::LeafRTInput<BaseType<bool>>
{
public:
    InCalibration(param::Param* parent, const QString& name);
    ~InCalibration() override;

    QString uiNameShort() const override;
    QString uiNameAbbrev() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
