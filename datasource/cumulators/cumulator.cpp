/*
 * Holds the slice list that the cumulators fill and settles who keeps the samples alive. A
 * borrowed slice is matched to a frame by its lender and by its sample address within the lent
 * bytes; it is then given its own samples or shifted onto an equal frame. Subclasses add copies
 * through appendDetached, and emitState sends the list, or its first slice, again without new
 * input.
 */
#include "datasource/cumulators/cumulator.h"

#include "datasource/steps/steptypes.h"

#include <algorithm>

namespace zel {
namespace datasource {

bool FrameLender::lends(const Slice& slice) const
{
    if (!keeper || slice.isNull() || slice.ownsSamples())
        return false;
    const auto* first = reinterpret_cast<const char*>(slice.samples());
    const quint64 bytes = quint64(slice.sampleQty()) * sizeof(qint16);
    // The offset is compared with size before it is subtracted, so the unsigned difference can't
    // wrap. With a size of 100 and an offset of 90, 5 samples (10 bytes) fit and 6 don't.
    return first >= begin && quint64(first - begin) <= size && bytes <= size - quint64(first - begin);
}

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
    // A loan made through lendFrame survives the reset.
    mSlices.slices.clear();
    mReceived = 0;
}

bool ownSamplesOfOtherFrames(SliceList& list, const void* current)
{
    const auto heldElsewhere = [current](const Slice& slice) {
        return slice.lender() && slice.lender() != current;
    };
    // Looked through unchanged first: a list shared with the view is copied
    // only when a slice must change.
    const QList<Slice>& slices = list.slices;
    if (std::none_of(slices.cbegin(), slices.cend(), heldElsewhere))
        return false;
    for (Slice& slice : list.slices) {
        if (heldElsewhere(slice))
            slice.ownSamples();
    }
    return true;
}

bool holdsLentFrame(const SliceList& list, const FrameLender& from)
{
    const QList<Slice>& slices = list.slices;
    return from.keeper && std::any_of(slices.cbegin(), slices.cend(), [&from](const Slice& slice) {
        return slice.lender() == from.keeper.get() && from.lends(slice);
    });
}

bool moveLentSamples(SliceList& list, const FrameLender& from, const FrameLender& to)
{
    // Looked through first: a list shared with the view is copied only when
    // a slice moves.
    if (!to.keeper || to.size != from.size || !holdsLentFrame(list, from))
        return false;
    for (Slice& slice : list.slices) {
        if (slice.lender() != from.keeper.get() || !from.lends(slice))
            continue;
        // The offset within the frame is kept: samples 40 bytes past from.begin land 40 bytes past
        // to.begin, in range because both sizes are equal.
        const auto* first = reinterpret_cast<const char*>(slice.samples());
        const auto* moved = reinterpret_cast<const qint16*>(to.begin + (first - from.begin));
        slice = slice.movedTo(moved, to.keeper);
    }
    return true;
}

void Cumulator::releaseFramesBut(const void* current)
{
    ownSamplesOfOtherFrames(mSlices, current);
}

void Cumulator::emitState()
{
    if (mSlices.slices.isEmpty())
        return;
    // An output type of neither kind emits nothing.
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
