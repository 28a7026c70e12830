#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/leafoutput.h"

// Where the first frame lies: the start, or half a step on with Span.

namespace zel::config {

class EncodersConfig::Encoder::FirstFramePos : public param::LeafOutput<datatype::Position>
{
public:
    FirstFramePos(param::Param* parent, const QString& name);
    ~FirstFramePos() override;

protected:
    bool recalculate() override;
public:

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
