/*
 * Implements the copy-on-write handle over one shared body; a handle without a body is the null
 * slice. Constructors either allocate zeroed samples or borrow a pointer. Setters pass through
 * body(), which first gives this handle a body of its own, and a writable sample pointer is handed
 * out only over an owned buffer. heldBy() and movedTo() build a new body instead of changing the
 * current one, so other handles stay as they were.
 */
#include "datasource/slice/slice.h"

#include "vorl/framedata.h"

namespace zel {
namespace datasource {

namespace {
// Sizing comes before the range test: with size 4, an empty vector given i = 2 and value 7 becomes
// 0, 0, 7, 0, while i = 4 leaves four zeros. A vector already filled keeps its length.
template <typename T>
void setSized(QVector<T>& vector, quint32 size, quint32 i, const T& value)
{
    if (vector.isEmpty())
        vector.resize(int(size));
    if (i < quint32(vector.size()))
        vector[int(i)] = value;
}

// A vector of 2 elements given i = 4 grows to 5, with zeros at 2 and 3; a smaller i overwrites in
// place.
void setGrowing(QVector<qint32>& vector, quint32 i, qint32 value)
{
    if (quint32(vector.size()) <= i)
        vector.resize(int(i) + 1);
    vector[int(i)] = value;
}
} // namespace

Slice::Slice() = default;

Slice::Slice(quint32 count, qint32 scanPosition, qint32 indexPosition)
{
    if (count == 0)
        return;
    d = new SliceData;
    d->allocate(count);
    d->scanPosition = scanPosition;
    d->indexPosition = indexPosition;
}

Slice::Slice(const vorl::FrameScan& block, quint32 beam, qint32 scanPosition, qint32 indexPosition)
    : Slice(borrowed(reinterpret_cast<const qint16*>(block.beamSamples(beam)), block.header.samplesOut(),
          scanPosition, indexPosition))
{
}

// The pointer of beam 0 stands for the whole block as one run, so the beams must lie back to back:
// 4 beams of 100 samples give 400.
Slice::Slice(const vorl::FrameScan& block, qint32 scanPosition, qint32 indexPosition)
    : Slice(borrowed(reinterpret_cast<const qint16*>(block.beamSamples(0)),
          block.header.beamQty * block.header.samplesOut(), scanPosition, indexPosition))
{
}

Slice Slice::borrowed(const qint16* samples, quint32 count, qint32 scanPosition, qint32 indexPosition)
{
    Slice slice;
    if (!samples || count == 0)
        return slice;
    slice.d = new SliceData;
    // Never written through: every writer detaches and owns first.
    slice.d->samples = const_cast<qint16*>(samples);
    slice.d->sampleQty = count;
    slice.d->byteSize = qint32(2 * qint64(count));
    slice.d->scanPosition = scanPosition;
    slice.d->indexPosition = indexPosition;
    return slice;
}

Slice Slice::heldBy(std::shared_ptr<const void> keeper) const
{
    if (!d || d->ownsSamples)
        return *this;
    Slice held;
    held.d = new SliceData(*d, std::move(keeper));
    return held;
}

Slice Slice::movedTo(const qint16* samples, std::shared_ptr<const void> keeper) const
{
    if (!d || d->ownsSamples || !samples)
        return *this;
    Slice moved;
    moved.d = new SliceData(*d, samples, std::move(keeper));
    return moved;
}

QVector<qint32> Slice::peakIndices() const { return d ? d->peakIndices : QVector<qint32>(); }
QVector<QPair<qint32, qint32>> Slice::peakPositions() const
{
    return d ? d->peakPositions : QVector<QPair<qint32, qint32>>();
}
QVector<qint32> Slice::firstGateIndices() const { return d ? d->firstGateIndices : QVector<qint32>(); }
QVector<qint32> Slice::secondGateIndices() const { return d ? d->secondGateIndices : QVector<qint32>(); }
QVector<qint32> Slice::auxIndices() const { return d ? d->auxIndices : QVector<qint32>(); }
DepthStats Slice::depthStats() const { return d ? d->depthStats : DepthStats(); }

// A shared body is copied here and the copy owns its samples, but a sole handle that borrows goes
// on borrowing. That is enough for setters of vectors, not for writers of samples.
SliceData* Slice::body()
{
    if (!d)
        return nullptr;
    return d.data(); // detaches a shared body
}

void Slice::detach()
{
    if (d)
        d.detach();
}

qint16* Slice::data()
{
    SliceData* b = body();
    if (!b)
        return nullptr;
    // Comes after the detach, so that swapping the buffer cannot show in another handle.
    b->ownSamples();
    return b->samples;
}

qint16* Slice::dataForOverwrite()
{
    if (!d)
        return nullptr;
    // constData() reads the body without detaching; data() on a shared handle would already make
    // the copy this method avoids.
    const SliceData* body = d.constData();
    if (body->ref.loadRelaxed() == 1 && body->ownsSamples)
        return d.data()->samples;
    d = new SliceData(*body, SliceData::Uninitialized);
    return d.data()->samples;
}

qint16* Slice::reuseAs(const Slice& like)
{
    if (!d || !like.d)
        return nullptr;
    const SliceData* body = d.constData();
    // Acquire: the last reads of another thread that let its handle go
    // happen before the samples are written again.
    if (body->ref.loadAcquire() != 1 || !body->ownsSamples || body->sampleQty != like.d->sampleQty)
        return nullptr;
    SliceData* own = d.data(); // the sole handle: no copy
    // Equal only when like is this very handle, since a second handle on the body would have
    // failed the reference test.
    if (own != like.d.constData())
        own->takeShapeOf(*like.d);
    return own->samples;
}

void Slice::setSample(quint32 i, qint16 value)
{
    qint16* s = data();
    if (s && i < d.constData()->sampleQty)
        s[i] = value;
}

void Slice::ownSamples()
{
    // An owning slice is left as it is, shared or not.
    if (!d || d.constData()->ownsSamples)
        return;
    // For a shared body the detach already yields an owned buffer and this second call returns at
    // once; a sole handle gets its copy there.
    body()->ownSamples();
}

void Slice::truncate(quint32 count)
{
    if (SliceData* b = body()) {
        // Only shortens: a count of 10 on a slice of 6 leaves 6.
        if (count < b->sampleQty) {
            b->sampleQty = count;
            b->byteSize = qint32(2 * qint64(count));
        }
    }
}

void Slice::setPeakIndex(quint32 i, qint32 value)
{
    if (SliceData* b = body())
        setSized(b->peakIndices, b->sampleQty, i, value);
}

void Slice::setPeakPosition(quint32 i, qint32 scanPosition, qint32 indexPosition)
{
    if (SliceData* b = body())
        setSized(b->peakPositions, b->sampleQty, i, qMakePair(scanPosition, indexPosition));
}

void Slice::setAuxIndex(quint32 i, qint32 value)
{
    if (SliceData* b = body())
        setSized(b->auxIndices, b->sampleQty, i, value);
}

qint32* Slice::peakIndicesData()
{
    SliceData* b = body();
    if (!b)
        return nullptr;
    if (b->peakIndices.isEmpty())
        b->peakIndices.resize(int(b->sampleQty));
    // Non-const data() parts the vector from copies handed out by peakIndices(). The pointer holds
    // until the vector is resized or replaced.
    return b->peakIndices.data();
}

void Slice::setFirstGateIndex(quint32 i, qint32 value)
{
    if (SliceData* b = body())
        setGrowing(b->firstGateIndices, i, value);
}

void Slice::setSecondGateIndex(quint32 i, qint32 value)
{
    if (SliceData* b = body())
        setGrowing(b->secondGateIndices, i, value);
}

// Takes the vector at any length, unchecked against sampleQty. setPeakIndex() later ignores
// elements past its end, or sizes it afresh if it is empty.
void Slice::setPeakIndices(const QVector<qint32>& values)
{
    if (SliceData* b = body())
        b->peakIndices = values;
}

void Slice::setFirstGateIndices(const QVector<qint32>& values)
{
    if (SliceData* b = body())
        b->firstGateIndices = values;
}

void Slice::setSecondGateIndices(const QVector<qint32>& values)
{
    if (SliceData* b = body())
        b->secondGateIndices = values;
}

void Slice::setAuxIndices(const QVector<qint32>& values)
{
    if (SliceData* b = body())
        b->auxIndices = values;
}

void Slice::setDepthStats(const DepthStats& stats)
{
    if (SliceData* b = body())
        b->depthStats = stats;
}

} // namespace datasource
} // namespace zel
