/*
 * Computes the first frame's position from the start, the coverage and the step of the same
 * encoder.
 */
#include "config/inspection/encoderfirstframepos.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encodercoverage.h"
#include "config/inspection/encoderstart.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::FirstFramePos::FirstFramePos(param::Param* parent, const QString& name)
    : param::LeafOutput<datatype::Position>(parent, name)
{
}

EncodersConfig::Encoder::FirstFramePos::~FirstFramePos() = default;

bool EncodersConfig::Encoder::FirstFramePos::recalculate()
{
    const Encoder* axis = parent<Encoder>();
    double pos = axis->start()->value().value();
    // With Span a frame sits in the middle of its cell: start 10 and step 2 give 11, while Spots
    // gives 10. usableStep() is 0 for a step that cannot divide, which leaves the start unchanged.
    if (axis->coverage()->value().value() == enums::Encoder::Coverage::Span)
        pos += axis->usableStep() / 2.0;
    mValue = datatype::Position(pos);
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::FirstFramePos, param::LeafOutput<datatype::Position>)

} // namespace zel::config
