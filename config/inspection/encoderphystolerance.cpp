/*
 * Chooses the margin that PhysRangeStart subtracts and PhysRangeStop adds, by axis first and by
 * coverage second.
 */
#include "config/inspection/encoderphystolerance.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encodercoverage.h"
#include "config/inspection/encodertickwidth.h"
#include <algorithm>
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::PhysTolerance::PhysTolerance(param::Param* parent, const QString& name)
    : param::LeafOutput<datatype::Length>(parent, name)
{
}

EncodersConfig::Encoder::PhysTolerance::~PhysTolerance() = default;

bool EncodersConfig::Encoder::PhysTolerance::recalculate()
{
    const Encoder* axis = parent<Encoder>();
    double tolerance = 0.0;
    // The index axis is tested first, so its coverage plays no part. A step of 5 gives 0.5; a step
    // of 30 would give 3 and is held at 2.
    if (axis->isIndexAxis())
        tolerance = std::min(axis->usableStep() / 10.0, 2.0);
    else if (axis->coverage()->value().value() == enums::Encoder::Coverage::Spots)
        tolerance = axis->tickWidth()->value().value() / 2.0;
    // Scan with Span matches neither branch and keeps the initial 0.
    mValue = datatype::Length(tolerance);
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::PhysTolerance, param::LeafOutput<datatype::Length>)

} // namespace zel::config
