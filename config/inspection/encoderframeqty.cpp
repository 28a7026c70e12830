/*
 * Publishes Encoder::frameCount() as a 32-bit leaf value.
 */
#include "config/inspection/encoderframeqty.h"

#include "config/inspection/encoder.h"
#include <algorithm>
#include <limits>
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::FrameQty::FrameQty(param::Param* parent, const QString& name)
    : param::LeafOutput<BaseType<unsigned int>>(parent, name)
{
}

EncodersConfig::Encoder::FrameQty::~FrameQty() = default;

bool EncodersConfig::Encoder::FrameQty::recalculate()
{
    const quint64 n = parent<Encoder>()->frameCount();
    // The count is capped before it is narrowed; a bare cast would wrap, turning 4294967296 into
    // 0. The explicit quint64 makes std::min compare both arguments in 64 bits.
    mValue = BaseType<unsigned int>(unsigned(std::min<quint64>(n, std::numeric_limits<unsigned>::max())));
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::FrameQty, param::LeafOutput<BaseType<unsigned int>>)

} // namespace zel::config
