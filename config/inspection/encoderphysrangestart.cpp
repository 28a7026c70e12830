/*
 * Computes the lower end of the accepted range from the start, the stop and the tolerance of the
 * same encoder; Encoder::isInPhysRange() describes how the two ends are compared.
 */
#include "config/inspection/encoderphysrangestart.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encoderphystolerance.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstop.h"
#include <algorithm>
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::PhysRangeStart::PhysRangeStart(param::Param* parent, const QString& name)
    : param::LeafOutput<datatype::Position>(parent, name)
{
}

EncodersConfig::Encoder::PhysRangeStart::~PhysRangeStart() = default;

bool EncodersConfig::Encoder::PhysRangeStart::recalculate()
{
    const Encoder* axis = parent<Encoder>();
    if (!axis->isInUse()) {
        // Pairs with the 1.0 in PhysRangeStop to give 0 <= pos < 1; change both together.
        mValue = datatype::Position(0.0);
        return true;
    }
    const double start = axis->start()->value().value();
    const double stop = axis->stop()->value().value();
    const double tolerance = axis->physTolerance()->value().value();
    // The smaller end is taken so that a stop below the start works too: 0 and 100 in either order
    // with tolerance 0.5 give -0.5.
    mValue = datatype::Position(std::min(start, stop) - tolerance);
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::PhysRangeStart, param::LeafOutput<datatype::Position>)

} // namespace zel::config
