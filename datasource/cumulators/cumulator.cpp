#include "datasource/cumulators/cumulator.h"

#include "datasource/steps/steptypes.h"

namespace zel {
namespace datasource {

Cumulator::Cumulator(QObject* parent)
    : AbstractStep<CumulatorSettings>(parent)
{
}

Cumulator::Cumulator(QObject* parent, const CumulatorSettings& settings)
    : AbstractStep<CumulatorSettings>(parent, settings)
{
}

Cumulator::~Cumulator() = default;

void Cumulator::reset()
{
    mSlices.slices.clear();
    mReceived = 0;
}

void Cumulator::emitState()
{
    if (mSlices.slices.isEmpty())
        return;
    const int kind = outputType();
    if (kind == KIND_SLICE_LIST)
        emit output(mSlices);
    else if (kind == KIND_SLICE)
        emit output(mSlices.slices.first());
}

void Cumulator::appendDetached(const Slice& slice)
{
    Slice copy = slice;
    copy.detach();
    copy.ownSamples();
    mSlices.slices.append(copy);
}

} // namespace datasource
} // namespace zel
