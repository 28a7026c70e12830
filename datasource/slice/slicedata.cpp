#include "datasource/slice/slicedata.h"

#include <cstring>
#include <utility>

namespace zel {
namespace datasource {

namespace {
qint16* copyOf(const qint16* samples, quint32 count)
{
    qint16* copy = new qint16[count ? count : 1];
    if (count)
        std::memcpy(copy, samples, size_t(count) * sizeof(qint16));
    return copy;
}
} // namespace

SliceData::SliceData(const SliceData& other)
    : SliceData(other, other.samples ? copyOf(other.samples, other.sampleQty) : nullptr, other.samples != nullptr, {})
{
}

SliceData::SliceData(const SliceData& other, UninitializedSamples)
    : SliceData(other, new qint16[other.sampleQty ? other.sampleQty : 1], true, {})
{
}

SliceData::SliceData(const SliceData& other, std::shared_ptr<const void> keeper)
    : SliceData(other, other.samples, false, std::move(keeper))
{
}

SliceData::SliceData(const SliceData& other, const qint16* borrowed, std::shared_ptr<const void> keeper)
    // Never written through: every writer detaches and owns first.
    : SliceData(other, const_cast<qint16*>(borrowed), false, std::move(keeper))
{
}

SliceData::SliceData(const SliceData& other, qint16* buffer, bool owns, std::shared_ptr<const void> keeper)
    : QSharedData()
    , samples(buffer)
    , sampleQty(other.sampleQty)
    , byteSize(other.byteSize)
    , ownsSamples(owns)
    , scanPosition(other.scanPosition)
    , indexPosition(other.indexPosition)
    , peakIndices(other.peakIndices)
    , peakPositions(other.peakPositions)
    , firstGateIndices(other.firstGateIndices)
    , secondGateIndices(other.secondGateIndices)
    , auxIndices(other.auxIndices)
    , depthStats(other.depthStats)
    , lender(std::move(keeper))
{
}

SliceData::~SliceData()
{
    if (ownsSamples)
        delete[] samples;
}

void SliceData::allocate(quint32 count)
{
    if (ownsSamples)
        delete[] samples;
    samples = new qint16[count ? count : 1]();
    sampleQty = count;
    byteSize = qint32(2 * qint64(count));
    ownsSamples = true;
    lender.reset();
}

void SliceData::ownSamples()
{
    if (ownsSamples || !samples)
        return;
    samples = copyOf(samples, sampleQty);
    ownsSamples = true;
    lender.reset();
}

} // namespace datasource
} // namespace zel
