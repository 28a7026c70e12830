#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/leafoutput.h"

// The frame count along the axis: distance over step truncated toward
// zero, one more with Spots; 1 while the axis is not in use.

namespace zel::config {

class EncodersConfig::Encoder::FrameQty : public param::LeafOutput<BaseType<unsigned int>>
{
public:
    FrameQty(param::Param* parent, const QString& name);
    ~FrameQty() override;

protected:
    bool recalculate() override;
public:

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
