#include "datasource/cumulators/singlecumulator.h"

namespace zel {
namespace datasource {

SingleCumulator::SingleCumulator(QObject* parent)
    : Cumulator(parent)
{
}

SingleCumulator::SingleCumulator(QObject* parent, const CumulatorSettings& settings)
    : Cumulator(parent, settings)
{
}

SingleCumulator::~SingleCumulator() = default;

const CumulatorStepCreator* SingleCumulator::creator()
{
    static const CumulatorStepCreatorT<SingleCumulator, SingleCumulatorType> instance;
    return &instance;
}

void SingleCumulator::input(const Slice& slice)
{
    // The slice may point into a frame that is released before the view
    // asks for a redisplay: it keeps the lent frame, else an owned copy.
    Slice kept = slice;
    if (mLender.lends(slice))
        kept = slice.heldBy(mLender.keeper);
    else if (!slice.lender())
        kept.ownSamples();
    if (mSlices.slices.isEmpty())
        mSlices.slices.append(kept);
    else
        mSlices.slices[0] = kept;
    emit output(kept);
}

} // namespace datasource
} // namespace zel
