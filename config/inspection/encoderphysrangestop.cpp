/*
 * Computes the upper end of the accepted range as the mirror of PhysRangeStart: the larger of
 * start and stop, plus the tolerance.
 */
#include "config/inspection/encoderphysrangestop.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encoderphystolerance.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstop.h"
#include <algorithm>
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::PhysRangeStop::PhysRangeStop(param::Param* parent, const QString& name)
    : param::LeafOutput<datatype::Position>(parent, name)
{
}

EncodersConfig::Encoder::PhysRangeStop::~PhysRangeStop() = default;

bool EncodersConfig::Encoder::PhysRangeStop::recalculate()
{
    const Encoder* axis = parent<Encoder>();
    if (!axis->isInUse()) {
        // Must stay above the 0.0 that PhysRangeStart uses for an unused axis; with equal ends the
        // half-open range would be empty and refuse position 0.
        mValue = datatype::Position(1.0);
        return true;
    }
    const double start = axis->start()->value().value();
    const double stop = axis->stop()->value().value();
    const double tolerance = axis->physTolerance()->value().value();
    // The end is exclusive: start 0, stop 100 and tolerance 0.5 give 100.5, so 100 is accepted.
    // With tolerance 0 a position of exactly 100 is not.
    mValue = datatype::Position(std::max(start, stop) + tolerance);
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::PhysRangeStop, param::LeafOutput<datatype::Position>)

} // namespace zel::config
