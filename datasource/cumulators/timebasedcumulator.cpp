/*
 * Appends a copy of each slice, shortens the list when it exceeds sliceQty, and emits it on every
 * input.
 */
#include "datasource/cumulators/timebasedcumulator.h"

namespace zel {
namespace datasource {

TimeBasedCumulator::TimeBasedCumulator(QObject* parent)
    : Cumulator(parent)
{
}

TimeBasedCumulator::TimeBasedCumulator(QObject* parent, const CumulatorSettings& settings)
    : Cumulator(parent, settings)
{
}

TimeBasedCumulator::~TimeBasedCumulator() = default;

const CumulatorStepCreator* TimeBasedCumulator::creator()
{
    static const CumulatorStepCreatorT<TimeBasedCumulator, TimeBasedCumulatorType> instance;
    return &instance;
}

void TimeBasedCumulator::input(const Slice& slice)
{
    appendDetached(slice);
    if (mSlices.slices.size() > mSettings.sliceQty) {
        // Mode 1 slides the window by one slice; with a mode other than 1 or 2 the list keeps
        // growing.
        if (mSettings.limitMode == 1) {
            mSlices.slices.removeFirst();
        } else if (mSettings.limitMode == 2) {
            // Keeps the newer half: with sliceQty 10, the eleventh slice leaves 6.
            mSlices.slices = mSlices.slices.mid(mSlices.slices.size() / 2);
            mSlices.receivedQty = 0;
            mSlices.expectedQty = 0;
        }
    }
    emit output(mSlices);
}

} // namespace datasource
} // namespace zel
