#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/leafoutput.h"

// The margin around the grid inside which frames are still accepted: on the
// index axis a tenth of a step (at most 2 mm); on the scan axis half a tick
// with Spots, none with Span.

namespace zel::config {

class EncodersConfig::Encoder::PhysTolerance : public param::LeafOutput<datatype::Length>
{
public:
    PhysTolerance(param::Param* parent, const QString& name);
    ~PhysTolerance() override;

protected:
    bool recalculate() override;
public:

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
