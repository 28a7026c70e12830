#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/leafoutput.h"

// The lowest accepted position (inclusive). While the axis is not in use only position 0 is
// accepted.

namespace zel::config {

class EncodersConfig::Encoder::PhysRangeStart : public param::LeafOutput<datatype::Position>
{
public:
    PhysRangeStart(param::Param* parent, const QString& name);
    ~PhysRangeStart() override;

protected:
    bool recalculate() override;
public:

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
