/*
 * Encodes and decodes the fixed-size header of a scan part and walks a frame by it. Writing and
 * reading mirror each other field by field through the little-endian helpers, and the part size
 * computed from a decoded header is the distance to the next one. The walk reads headers only and
 * hands back pointers into the frame's own bytes, so its results last no longer than the frame.
 */
#include "vorl/framedata.h"

#include <cstring>

namespace zel {
namespace vorl {

namespace {
// The layout is little-endian whatever the host: explicit shifts.
void put32(char* at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = char((value >> (8 * i)) & 0xFF);
}
void put64(char* at, quint64 value)
{
    for (int i = 0; i < 8; ++i)
        at[i] = char((value >> (8 * i)) & 0xFF);
}
quint32 get32(const char* at)
{
    quint32 value = 0;
    // The cast to quint8 comes first because char may be signed: a byte 0xFF would widen to all
    // ones and spill into the higher bytes.
    for (int i = 0; i < 4; ++i)
        value |= quint32(quint8(at[i])) << (8 * i);
    return value;
}
quint64 get64(const char* at)
{
    quint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value |= quint64(quint8(at[i])) << (8 * i);
    return value;
}
} // namespace

quint64 ScanHeader::partSize(quint64 beamQty, quint64 samplesPerBeam, quint64 subSamplingMinusOne)
{
    // The division rounds down before it is multiplied: 4 beams of 100 samples with
    // subSamplingMinusOne 2 keep 33 samples each and take 256 + 64 + 264 = 584 bytes.
    return Size + BeamHeaderSize * beamQty + 2 * beamQty * (samplesPerBeam / (subSamplingMinusOne + 1));
}

void ScanHeader::write(char* at) const
{
    std::memset(at, 0, Size);
    put32(at + 0, frameCounter & 0x3FFFFFFFu);
    put32(at + 4, scanQty);
    put32(at + 8, quint32(scanAxisPosition));
    put32(at + 12, quint32(indexAxisPosition));
    // Bits 0 to 10 hold beamQty, 11 to 26 scanIndex and 29 to 30 digitizingFrequency: 4 beams,
    // index 1 and code 3 give 0x60000804.
    put32(at + 16, (beamQty & 0x7FFu) | ((scanIndex & 0xFFFFu) << 11) | ((digitizingFrequency & 3u) << 29));
    put32(at + 20, (signalRectification & 3u) | ((subSamplingMinusOne & 0xFFu) << 7));
    put32(at + 24, startDelay & 0x1FFFFFu);
    put32(at + 28, samplesPerBeam & 0x1FFFFFu);
    put64(at + 32, frameInterval);
    at[48] = char(headerMarker);
}

ScanHeader ScanHeader::read(const char* at)
{
    ScanHeader h;
    h.frameCounter = get32(at) & 0x3FFFFFFFu;
    h.scanQty = get32(at + 4);
    h.scanAxisPosition = qint32(get32(at + 8));
    h.indexAxisPosition = qint32(get32(at + 12));
    const quint32 beams = get32(at + 16);
    h.beamQty = beams & 0x7FFu;
    h.scanIndex = (beams >> 11) & 0xFFFFu;
    h.digitizingFrequency = (beams >> 29) & 3u;
    const quint32 signal = get32(at + 20);
    h.signalRectification = signal & 3u;
    h.subSamplingMinusOne = (signal >> 7) & 0xFFu;
    h.startDelay = get32(at + 24) & 0x1FFFFFu;
    h.samplesPerBeam = get32(at + 28) & 0x1FFFFFu;
    h.frameInterval = get64(at + 32);
    h.headerMarker = quint8(at[48]);
    return h;
}

bool FrameData::scans(QVector<FrameScan>* out) const
{
    out->clear();
    if (!mData)
        return false;
    quint64 offset = 0;
    quint32 scanQty = 0;
    do {
        // offset never passes mSize, as each part was checked against the remainder, so the
        // subtraction cannot wrap.
        if (quint64(mSize) - offset < ScanHeader::Size)
            break;
        FrameScan scan;
        scan.header = ScanHeader::read(mData + offset);
        // The first header alone decides how many parts are walked; later ones are not compared
        // with it.
        if (out->isEmpty())
            scanQty = scan.header.scanQty;
        if (scanQty < 1 || scanQty > 8)
            break;
        scan.start = mData + offset;
        scan.size = scan.header.partSize();
        if (scan.size > quint64(mSize) - offset)
            break;
        out->append(scan);
        offset += scan.size;
    } while (quint32(out->size()) < scanQty);
    // Bytes after the last part do not matter. scanQty is still 0 when not even the first header
    // fitted.
    if (scanQty >= 1 && quint32(out->size()) == scanQty)
        return true;
    out->clear();
    return false;
}

} // namespace vorl
} // namespace zel
