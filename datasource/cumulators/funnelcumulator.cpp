/*
 * Drops the first skipQty slices, then gathers sliceQty copies and emits the list once.
 */
#include "datasource/cumulators/funnelcumulator.h"

namespace zel {
namespace datasource {

FunnelCumulator::FunnelCumulator(QObject* parent)
    : Cumulator(parent)
{
}

FunnelCumulator::FunnelCumulator(QObject* parent, const CumulatorSettings& settings)
    : Cumulator(parent, settings)
{
}

FunnelCumulator::~FunnelCumulator() = default;

const CumulatorStepCreator* FunnelCumulator::creator()
{
    static const CumulatorStepCreatorT<FunnelCumulator, FunnelCumulatorType> instance;
    return &instance;
}

void FunnelCumulator::input(const Slice& slice)
{
    // mReceived still counts only earlier slices here. With skipQty 2 and sliceQty 3, the third to
    // fifth are kept and the fifth emits.
    if (mReceived >= quint32(mSettings.skipQty) && mSlices.slices.size() < mSettings.sliceQty) {
        appendDetached(slice);
        if (mSlices.slices.size() == mSettings.sliceQty)
            emit output(mSlices);
    }
    ++mReceived;
}

} // namespace datasource
} // namespace zel
