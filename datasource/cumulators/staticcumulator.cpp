/*
 * Collects owned copies until sliceQty is reached, emits the list at that moment and ignores
 * further input until a reset.
 */
#include "datasource/cumulators/staticcumulator.h"

namespace zel {
namespace datasource {

StaticCumulator::StaticCumulator(QObject* parent)
    : Cumulator(parent)
{
}

StaticCumulator::StaticCumulator(QObject* parent, const CumulatorSettings& settings)
    : Cumulator(parent, settings)
{
}

StaticCumulator::~StaticCumulator() = default;

const CumulatorStepCreator* StaticCumulator::creator()
{
    static const CumulatorStepCreatorT<StaticCumulator, StaticCumulatorType> instance;
    return &instance;
}

void StaticCumulator::input(const Slice& slice)
{
    // With sliceQty 4 the fourth slice emits and the fifth stops here, so the list goes out once.
    if (mSlices.slices.size() >= mSettings.sliceQty)
        return;
    appendDetached(slice);
    if (mSlices.slices.size() == mSettings.sliceQty)
        emit output(mSlices);
}

} // namespace datasource
} // namespace zel
