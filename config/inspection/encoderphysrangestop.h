#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/leafoutput.h"

// The first position above the accepted range (exclusive). While the axis is not in use only position 0 is
// accepted.

namespace zel::config {

class EncodersConfig::Encoder::PhysRangeStop : public param::LeafOutput<datatype::Position>
{
public:
    PhysRangeStop(param::Param* parent, const QString& name);
    ~PhysRangeStop() override;

protected:
    bool recalculate() override;
public:

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
