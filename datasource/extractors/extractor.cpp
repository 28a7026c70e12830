/*
 * Holds the work that the extractors share: finding a scan's block in a frame, running gate
 * searches on its beams, and shifting a beam to its interface. locate() comes first, since the
 * other methods trust the block it fills in. Interface positions from detectInterface() then serve
 * as the search offsets for the first and second gates. Results depend on the frame and mSettings
 * alone, as nothing is kept between calls.
 */
#include "datasource/extractors/extractor.h"

#include "datasource/slice/samplecodes.h"
#include "datasource/slice/samplesearch.h"

#include <algorithm>

namespace zel {
namespace datasource {

Extractor::Extractor(QObject* parent)
    : AbstractStep<ExtractorSettings>(parent)
{
}

Extractor::Extractor(QObject* parent, const ExtractorSettings& settings)
    : AbstractStep<ExtractorSettings>(parent, settings)
{
}

Extractor::~Extractor() = default;

// The block is written only on success, so a caller must not read it after a false return.
bool Extractor::findScanBlock(const vorl::FrameData& frame, quint32 scanIndex, vorl::FrameScan* block)
{
    if (frame.isNull())
        return false;
    const quint64 size = frame.size();
    quint64 offset = 0;
    // The walk takes at most 8 steps, the highest scanQty accepted, so it ends whatever sizes the
    // headers give.
    for (int walked = 0; walked < 8; ++walked) {
        if (size - offset < vorl::ScanHeader::Size)
            return false;
        const vorl::ScanHeader header = vorl::ScanHeader::read(frame.data() + offset);
        // The beam count's field is 11 bits wide: at most 2047 by the codec.
        if (header.scanQty < 1 || header.scanQty > 8 || header.headerMarker != 1)
            return false;
        const quint64 partSize = header.partSize();
        if (partSize > size - offset)
            return false;
        // Blocks are expected in rising order of scanIndex. When 2 is asked for and the walk meets
        // 0, 1 and 3, it stops at 3 and fails.
        if (header.scanIndex == scanIndex) {
            block->header = header;
            block->start = frame.data() + offset;
            block->size = partSize;
            return true;
        }
        // Another scan's data never stands in for the one asked for.
        if (header.scanIndex > scanIndex || header.scanIndex + 1 >= header.scanQty)
            return false;
        // partSize was checked against the bytes left, so offset never passes size and the next
        // size - offset cannot wrap below zero.
        offset += partSize;
    }
    return false;
}

bool Extractor::locate(const vorl::FrameData& frame, vorl::FrameScan* block) const
{
    if (frame.isNull() || frame.size() < vorl::ScanHeader::Size)
        return false;
    const vorl::ScanHeader first = vorl::ScanHeader::read(frame.data());
    // Signed 64-bit values keep a scanQty of 0 from wrapping: it gives -1, which is below scan 0
    // and is refused. A count of 3 admits scans 0 to 2.
    if (qint64(first.scanQty) - 1 < qint64(mSettings.scanIndex))
        return false;
    if (!findScanBlock(frame, mSettings.scanIndex, block))
        return false;
    // Every block carries the frame's positions; the first block's count.
    block->header.scanAxisPosition = first.scanAxisPosition;
    block->header.indexAxisPosition = first.indexAxisPosition;
    return true;
}

quint32 Extractor::beamsToProcess(const vorl::FrameScan& block) const
{
    return std::min(mSettings.beamCount, block.header.beamQty);
}

bool Extractor::blockTooSmall(const vorl::FrameScan& block) const
{
    // The product is widened to 64 bits before it is compared. For 64 beams of 500 samples it is
    // 32000: a sampleCount of 40000 makes the block too small, 30000 too large, and 32000 neither.
    return quint64(block.header.beamQty) * block.header.samplesOut() < mSettings.sampleCount;
}

bool Extractor::blockTooLarge(const vorl::FrameScan& block) const
{
    return quint64(block.header.beamQty) * block.header.samplesOut() > mSettings.sampleCount;
}

// A result of -1 covers both a failed search and a mode that cannot search, so a caller that must
// tell them apart has to check the mode itself.
qint32 Extractor::detectInWindow(const qint16* samples, quint32 count, const GateWindow& w, quint32 offset)
{
    if (w.mode == 1)
        return findFlank(samples, count, w.absolute, w.first, w.last, w.threshold, offset);
    if (w.mode == 0)
        return findPeak(samples, count, w.absolute, w.first, w.last, w.threshold, offset);
    return -1;
}

QVector<qint32> Extractor::detectGate(
    const vorl::FrameScan& block, const GateWindow& window, const QVector<qint32>& offsets) const
{
    const quint32 n = beamsToProcess(block);
    // Zeros, not -1, so that a gate switched off counts as found at the search offset and does not
    // discard the beam.
    if (!window.enabled)
        return QVector<qint32>(int(n), 0);
    if (window.mode != 0 && window.mode != 1)
        return QVector<qint32>();
    QVector<qint32> result(static_cast<int>(n));
    const quint32 length = block.header.samplesOut();
    for (quint32 i = 0; i < n; ++i) {
        // Beams without an entry search from 0, which lets callers pass an empty list when there
        // is no interface.
        const quint32 offset = i < quint32(offsets.size()) ? quint32(offsets.at(int(i))) : 0;
        result[int(i)] = detectInWindow(beamSamples(block, i), length, window, offset);
    }
    return result;
}

QVector<qint32> Extractor::detectInterface(const vorl::FrameScan& block) const
{
    if (!mSettings.iftGate.enabled)
        return QVector<qint32>();
    QVector<qint32> positions = detectGate(block, mSettings.iftGate, QVector<qint32>());
    for (qint32& p : positions) {
        if (p == -1)
            p = qint32(mSettings.iftGate.last);
    }
    return positions;
}

QVector<qint32> Extractor::detectFirstGate(const vorl::FrameScan& block, const QVector<qint32>& interfaces) const
{
    return detectGate(block, mSettings.firstGate, interfaces);
}

QVector<qint32> Extractor::detectSecondGate(const vorl::FrameScan& block, const QVector<qint32>& interfaces) const
{
    return detectGate(block, mSettings.secondGate, interfaces);
}

// The out buffer needs room for length samples and must be separate from beam: with a positive
// shift, the forward copy would otherwise read samples it had already overwritten.
void Extractor::alignToInterface(const qint16* beam, quint32 length, qint16* out) const
{
    const GateWindow& w = mSettings.iftGate;
    // Signed searches whatever the window's absolute flag says.
    qint64 position = 0;
    if (w.mode == 1 || w.mode == 0) {
        const qint32 found = w.mode == 1 ? findFlankSigned(beam, length, w.first, w.last, w.threshold, 0)
                                         : findPeakSigned(beam, length, w.first, w.last, w.threshold, 0);
        position = found == -1 ? qint64(w.last) : found;
    }
    // With the reference at 100, an interface at 130 gives -30: the beam moves 30 samples earlier
    // and the last 30 are filled. An interface at 60 gives 40: the first 40 are filled and the
    // beam follows, its end cut off.
    const qint64 shift = qint64(w.reference) - position;
    const qint64 L = length;
    if (shift < 0) {
        qint64 k = 0;
        for (; k - shift < L; ++k)
            out[k] = beam[k - shift];
        for (; k < L; ++k)
            out[k] = SAMPLE_NO_INTERFACE;
    } else {
        // A shift beyond the beam's length is capped, so the fill stays inside out and the copy
        // loop below does nothing.
        const qint64 lead = std::min(shift, L);
        std::fill(out, out + lead, SAMPLE_NO_INTERFACE);
        for (qint64 k = 0; shift + k < L; ++k)
            out[shift + k] = beam[k];
    }
}

} // namespace datasource
} // namespace zel
