#pragma once

#include "datasource/slice/depthstats.h"
#include "datasource/slice/slicedata.h"

#include <QMetaType>
#include <QPair>
#include <QSharedDataPointer>
#include <QVector>
#include <QtGlobal>

namespace zel {
namespace vorl {
struct FrameScan;
}
namespace datasource {

// A copy-on-write handle to one run of signed 16-bit samples: what the
// extractors, transformers and cumulators pass on and the views draw. A
// slice without data is the null slice ("nothing to show"). A slice over a
// frame record is valid only while the record is; any change detaches it
// into an owned copy first.
class Q_DECL_EXPORT Slice
{
public:
    Slice();
    // An owned buffer of count zero samples; count 0 gives the null slice.
    Slice(quint32 count, qint32 scanPosition, qint32 indexPosition);
    // Borrows one beam of a scan block.
    Slice(const vorl::FrameScan& block, quint32 beam, qint32 scanPosition, qint32 indexPosition);
    // Borrows all samples of a scan block.
    Slice(const vorl::FrameScan& block, qint32 scanPosition, qint32 indexPosition);
    // Borrows count samples of someone else's buffer.
    static Slice borrowed(const qint16* samples, quint32 count, qint32 scanPosition, qint32 indexPosition);

    bool isNull() const { return !d; }
    const qint16* samples() const { return d ? d->samples : nullptr; }
    quint32 sampleQty() const { return d ? d->sampleQty : 0; }
    qint32 byteSize() const { return d ? d->byteSize : 0; }
    bool ownsSamples() const { return d && d->ownsSamples; }
    qint32 scanPosition() const { return d ? d->scanPosition : 0; }
    qint32 indexPosition() const { return d ? d->indexPosition : 0; }
    qint16 at(quint32 i) const { return d->samples[i]; }
    qint16 operator[](quint32 i) const { return d->samples[i]; }

    // Copies that share the vectors' bodies (they cost nothing).
    QVector<qint32> peakIndices() const;
    QVector<QPair<qint32, qint32>> peakPositions() const;
    QVector<qint32> firstGateIndices() const;
    QVector<qint32> secondGateIndices() const;
    QVector<qint32> auxIndices() const;
    DepthStats depthStats() const;

    // The same borrowed samples held by lender, the record they live in:
    // every handle of the result keeps it, so that the samples outlive
    // the frame without a copy. The slice itself for an owning or null
    // slice.
    Slice heldBy(std::shared_ptr<const void> lender) const;
    // The same slice over `samples`, a run equal to its own that `keeper`
    // keeps valid: a slice leaving a frame that must go moves onto the one
    // copy of it every other slice shares. The slice itself for an owning or
    // null slice, or null samples.
    Slice movedTo(const qint16* samples, std::shared_ptr<const void> keeper) const;
    // What keeps the borrowed samples valid; null when owned, or when whoever
    // lent them keeps them.
    const void* lender() const { return d ? d->lender.get() : nullptr; }

    // Whether both handles share one body (no copy was made).
    bool sharesDataWith(const Slice& other) const { return d.constData() == other.d.constData(); }

    // Writable samples: detaches and owns first. Null for the null slice.
    qint16* data();
    // Writable samples for a caller that writes every one of them: a
    // shared or borrowing slice gets a new owned buffer without the copy
    // (the old samples stay with the other handles); a sole owner keeps
    // its own. Null for the null slice.
    qint16* dataForOverwrite();
    // Writable samples for a caller that writes every one of them, over
    // this handle's own buffer, which then takes like's count, positions
    // and vectors: only when no other handle (in any thread) shares the
    // body and it owns a buffer of like's count. Null, the slice
    // unchanged, otherwise.
    qint16* reuseAs(const Slice& like);
    void setSample(quint32 i, qint16 value);
    // Makes a borrowing slice own a copy of its samples; a no-op otherwise.
    void ownSamples();
    // Shows only the first count samples; the buffer stays alive.
    void truncate(quint32 count);

    // Element setters: a vector still empty is first sized to sampleQty
    // zeros; an element outside the vector is ignored.
    void setPeakIndex(quint32 i, qint32 value);
    void setPeakPosition(quint32 i, qint32 scanPosition, qint32 indexPosition);
    void setAuxIndex(quint32 i, qint32 value);
    // The peak-index vector, sized like setPeakIndex and detached, for
    // workers that write disjoint elements without detaching again.
    qint32* peakIndicesData();
    // These grow the vector to i + 1 elements when it is shorter.
    void setFirstGateIndex(quint32 i, qint32 value);
    void setSecondGateIndex(quint32 i, qint32 value);

    void setPeakIndices(const QVector<qint32>& values);
    void setFirstGateIndices(const QVector<qint32>& values);
    void setSecondGateIndices(const QVector<qint32>& values);
    void setAuxIndices(const QVector<qint32>& values);
    void setDepthStats(const DepthStats& stats);

    // Detaches a shared body (into an owned copy); nothing for a sole owner.
    void detach();

private:
    SliceData* body();

    QSharedDataPointer<SliceData> d;
};

} // namespace datasource
} // namespace zel

Q_DECLARE_METATYPE(zel::datasource::Slice)
