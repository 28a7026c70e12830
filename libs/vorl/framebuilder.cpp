#include "vorl/framebuilder.h"

#include "vorl/emu.h"
#include "vorl/rawdatafile.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace zel {
namespace vorl {

ScanHeader FrameBuilder::header(const QVector<ScanEntry>& scans, int index, quint32 counter, qint32 scanPosition,
    qint32 indexPosition, quint64 interval)
{
    const ScanEntry& entry = scans.at(index);
    ScanHeader header;
    header.frameCounter = counter;
    header.scanQty = quint32(scans.size());
    header.scanAxisPosition = scanPosition;
    header.indexAxisPosition = indexPosition;
    header.beamQty = quint32(entry.base.beams.size());
    header.scanIndex = quint32(index);
    header.digitizingFrequency = entry.base.digitizingFrequency;
    header.signalRectification = entry.base.signalRectification;
    header.subSamplingMinusOne = entry.base.subSamplingMinusOne;
    header.startDelay = entry.config.startDelay;
    header.samplesPerBeam = entry.base.samplesPerBeam;
    header.frameInterval = interval;
    header.headerMarker = 1;
    return header;
}

void FrameBuilder::reset()
{
    mScans.clear();
    mRecords.clear();
    mKeeps = false;
    mValid = false;
    mFirstSample = nullptr;
    mRecordQty = 0;
}

void FrameBuilder::build(QByteArray& frame, const RawDataFile& file, const QVector<ScanEntry>& scans,
    quint32 counter, qint32 scanPosition, qint32 indexPosition, quint64 interval)
{
    // A changed list is a new one (the device never edits it in place), and
    // the kept copy holds the old one's data, so its address is not reused.
    const qint16* first = file.isOpen() ? file.record(0) : nullptr;
    if (!mValid || !scans.isSharedWith(mScans) || first != mFirstSample || file.recordQty() != mRecordQty) {
        reset();
        mValid = true;
        mScans = scans;
        mFirstSample = first;
        mRecordQty = file.recordQty();
        quint64 size = 0;
        for (const ScanEntry& entry : scans)
            size += ScanHeader::partSize(
                quint64(entry.base.beams.size()), entry.base.samplesPerBeam, entry.base.subSamplingMinusOne);
        const quint64 records = file.recordQty() <= 1 ? 1 : file.recordQty() - 1;
        mKeeps = size > 0 && size <= MaxKeptBytes / records;
        mRecords.resize(mKeeps ? size_t(records) : 0);
    }
    if (!mKeeps) {
        Emu::buildFrame(frame, file, scans, counter, scanPosition, indexPosition, interval);
        return;
    }
    QByteArray& record = mRecords[Emu::recordFor(counter, file.recordQty())];
    if (record.isEmpty())
        Emu::buildFrame(record, file, scans, counter, scanPosition, indexPosition, interval);
    // A frame with no bytes of its own (none yet, or a record lent before)
    // is lent the record itself when nobody else holds it: only the headers
    // are written, no sample is copied. A frame with a buffer of its own
    // keeps it, so that its pages stay mapped and warm.
    if (frame.isEmpty() || !frame.isDetached()) {
        frame = QByteArray(); // lets go of the record lent before
        if (record.isDetached()) {
            // Pairs with the release of the last other handle (another
            // thread's): its reads of the bytes end before they are written.
            // ThreadSanitizer models no fences (GCC warns of it).
#if !defined(__SANITIZE_THREAD__)
            std::atomic_thread_fence(std::memory_order_acquire);
#endif
            writeHeaders(record.data(), scans, counter, scanPosition, indexPosition, interval);
            frame = record;
            return;
        }
    }
    // Slots are reused: resizing to the same size keeps the buffer.
    frame.resize(record.size());
    char* bytes = frame.data();
    // In pieces: on AMD processors the C library copies a block of the
    // second-level cache's size or more (1 MiB) with a slower loop than it
    // uses for smaller ones.
    constexpr size_t piece = 256 * 1024;
    const size_t size = size_t(record.size());
    for (size_t at = 0; at < size; at += piece)
        std::memcpy(bytes + at, record.constData() + at, std::min(piece, size - at));
    writeHeaders(bytes, scans, counter, scanPosition, indexPosition, interval);
}

void FrameBuilder::writeHeaders(char* frame, const QVector<ScanEntry>& scans, quint32 counter, qint32 scanPosition,
    qint32 indexPosition, quint64 interval)
{
    for (int i = 0; i < scans.size(); ++i) {
        const ScanHeader h = header(scans, i, counter, scanPosition, indexPosition, interval);
        h.write(frame);
        frame += h.partSize();
    }
}

} // namespace vorl
} // namespace zel
