/*
 * Builds frames and slices with known samples and records what the steps under test send out. A
 * frame is written block by block into one byte array, each block as header, beam headers and
 * samples. The receiver keeps what arrives in order, so a test can compare it by index.
 */
#include "datasourcetest.h"

#include <cstring>

namespace dstest {

QByteArray frame(const QVector<Block>& blocks, qint32 scanPosition, qint32 indexPosition)
{
    // The total comes first because part is a raw pointer into the array, which must not be
    // reallocated while blocks are written.
    quint64 size = 0;
    for (const Block& b : blocks)
        size += zel::vorl::ScanHeader::partSize(b.beams, b.samples, 0);
    QByteArray bytes(int(size), '\0');
    char* part = bytes.data();
    for (int i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks.at(i);
        zel::vorl::ScanHeader h;
        h.frameCounter = 7;
        h.scanQty = quint32(blocks.size());
        h.scanAxisPosition = scanPosition;
        h.indexAxisPosition = indexPosition;
        h.beamQty = b.beams;
        h.scanIndex = quint32(i);
        h.samplesPerBeam = b.samples;
        h.headerMarker = 1;
        h.write(part);
        char* samples = part + zel::vorl::ScanHeader::Size + zel::vorl::ScanHeader::BeamHeaderSize * b.beams;
        for (quint32 beam = 0; beam < b.beams; ++beam) {
            for (quint32 j = 0; j < b.samples; ++j) {
                const qint16 v = b.fill ? b.fill(beam, j) : 0;
                const quint16 u = quint16(v);
                // Low byte first, beam after beam: with 64 samples per beam, sample 2 of beam 1
                // takes bytes 132 and 133.
                samples[2 * (beam * b.samples + j)] = char(u & 0xFF);
                samples[2 * (beam * b.samples + j) + 1] = char(u >> 8);
            }
        }
        part += h.partSize();
    }
    return bytes;
}

QByteArray frameOf(quint32 beams, const QVector<qint16>& samples, qint32 scanPosition, qint32 indexPosition)
{
    // Six samples over two beams give three each; a remainder is left out, and zero beams give
    // zero samples.
    const quint32 perBeam = beams ? quint32(samples.size()) / beams : 0;
    Block b;
    b.beams = beams;
    b.samples = perBeam;
    // Capturing by reference works because frame calls fill before it returns.
    b.fill = [&](quint32 beam, quint32 j) { return samples.at(int(beam * perBeam + j)); };
    return frame({ b }, scanPosition, indexPosition);
}

void poke32(QByteArray& frame, int offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        frame[offset + i] = char((value >> (8 * i)) & 0xFF);
}

void Receiver::renderSlice(const zel::datasource::Slice& slice)
{
    slices.append(slice);
    lastThread = QThread::currentThread();
}

void Receiver::renderSliceList(const zel::datasource::SliceList& list)
{
    lists.append(list);
    lastThread = QThread::currentThread();
}

void Receiver::renderFrame(const zel::vorl::FrameData& frame)
{
    frames.append(frame);
    // The bytes are copied, so they outlast the frame's memory. A null frame adds an empty entry,
    // which keeps both lists aligned.
    frameBytes.append(frame.isNull() ? QByteArray() : QByteArray(frame.data(), int(frame.size())));
    lastThread = QThread::currentThread();
}

QVector<qint16> samplesOf(const zel::datasource::Slice& slice)
{
    QVector<qint16> out;
    for (quint32 i = 0; i < slice.sampleQty(); ++i)
        out.append(slice[i]);
    return out;
}

zel::datasource::Slice sliceOf(const QVector<qint16>& samples, qint32 scanPosition, qint32 indexPosition)
{
    zel::datasource::Slice s(quint32(samples.size()), scanPosition, indexPosition);
    if (qint16* d = s.data())
        std::memcpy(d, samples.constData(), size_t(samples.size()) * 2);
    return s;
}

} // namespace dstest
