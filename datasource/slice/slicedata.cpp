/*
 * Manages the sample buffer behind a slice, which is either owned and freed here or borrowed and
 * left alone. The copying constructors all end in the private one, which sets buffer, ownership
 * and keeper together and then takes over the rest through takeShapeOf(). A body that owns its
 * samples holds no lender.
 */
#include "datasource/slice/slicedata.h"

#include <cstring>
#include <new>
#include <utility>

namespace zel {
namespace datasource {

namespace {
// Buffers start on a cache line: the vector kernels that write whole
// frames then never split a store across two lines.
constexpr std::align_val_t kSampleAlignment { 64 };

// A count of 0 still allocates one element. The alignment given here must match the one in
// freeSamples(), as aligned new and delete require.
qint16* newSamples(quint32 count)
{
    return static_cast<qint16*>(::operator new[](size_t(count ? count : 1) * sizeof(qint16), kSampleAlignment));
}

void freeSamples(qint16* samples)
{
    ::operator delete[](samples, kSampleAlignment);
}

qint16* copyOf(const qint16* samples, quint32 count)
{
    qint16* copy = newSamples(count);
    if (count)
        std::memcpy(copy, samples, size_t(count) * sizeof(qint16));
    return copy;
}
} // namespace

// Copies sampleQty samples, so a body truncated from 100 to 60 gets a buffer of 60. The copy needs
// no lender; a body without samples stays without and owns nothing.
SliceData::SliceData(const SliceData& other)
    : SliceData(other, other.samples ? copyOf(other.samples, other.sampleQty) : nullptr, other.samples != nullptr, {})
{
}

SliceData::SliceData(const SliceData& other, UninitializedSamples)
    : SliceData(other, newSamples(other.sampleQty), true, {})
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
    , ownsSamples(owns)
    , lender(std::move(keeper))
{
    takeShapeOf(other);
}

SliceData::~SliceData()
{
    // Borrowed samples belong to someone else; for them only the reference in lender is dropped,
    // when the members are destroyed.
    if (ownsSamples)
        freeSamples(samples);
}

void SliceData::allocate(quint32 count)
{
    if (ownsSamples)
        freeSamples(samples);
    samples = newSamples(count);
    std::memset(samples, 0, size_t(count ? count : 1) * sizeof(qint16));
    sampleQty = count;
    byteSize = qint32(2 * qint64(count));
    ownsSamples = true;
    lender.reset();
}

void SliceData::takeShapeOf(const SliceData& other)
{
    sampleQty = other.sampleQty;
    byteSize = other.byteSize;
    scanPosition = other.scanPosition;
    indexPosition = other.indexPosition;
    peakIndices = other.peakIndices;
    peakPositions = other.peakPositions;
    firstGateIndices = other.firstGateIndices;
    secondGateIndices = other.secondGateIndices;
    auxIndices = other.auxIndices;
    depthStats = other.depthStats;
}

void SliceData::ownSamples()
{
    if (ownsSamples || !samples)
        return;
    // The copy must come before lender.reset(), which may release the last hold on the borrowed
    // samples.
    samples = copyOf(samples, sampleQty);
    ownsSamples = true;
    lender.reset();
}

} // namespace datasource
} // namespace zel
