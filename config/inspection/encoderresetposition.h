#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/breaker.h"

// Fires when the encoder counter must be reset: acquisition starts from
// Stop, or switches between Play and Record; resuming from Pause keeps the
// count.

namespace zel::config {

class EncodersConfig::Encoder::ResetPosition : public param::Breaker
{
public:
    ResetPosition(param::Param* parent, const QString& name);
    ~ResetPosition() override;

    void notifyDependencyAffected(const param::Param* dependency) override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
