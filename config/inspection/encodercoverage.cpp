/*
 * Builds the coverage leaf on the enum input base without overriding its behaviour; FirstFramePos
 * and PhysTolerance read the value to place and widen the grid.
 */
#include "config/inspection/encodercoverage.h"

#include "config/inspection/encoder.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::Coverage::Coverage(param::Param* parent, const QString& name)
    : param::LeafInput<enums::Encoder::Coverage::Value>(parent, name)
{
}

EncodersConfig::Encoder::Coverage::~Coverage() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::Coverage, param::LeafInput<enums::Encoder::Coverage::Value>)

} // namespace zel::config
