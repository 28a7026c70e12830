#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/leafinput.h"

// Frames at grid points (Spots) or covering grid cells (Span); scan axis only.

namespace zel::config {

class EncodersConfig::Encoder::Coverage : public param::LeafInput<enums::Encoder::Coverage::Value>
{
public:
    Coverage(param::Param* parent, const QString& name);
    ~Coverage() override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
