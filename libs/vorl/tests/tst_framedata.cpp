#include "vorl/framedata.h"

#include <gtest/gtest.h>

#include <QByteArray>

using zel::vorl::FrameData;
using zel::vorl::FrameScan;
using zel::vorl::ScanHeader;

TEST(FrameData, PartSizesDropTheSubSamplingRest)
{
    EXPECT_EQ(ScanHeader::partSize(2, 1000, 1), 2288u);
    EXPECT_EQ(ScanHeader::partSize(2, 1001, 1), 2288u);
    EXPECT_EQ(ScanHeader::partSize(3, 1000, 0), 6304u);
}

TEST(FrameData, HeaderFieldsRoundTripAtTheirWidths)
{
    ScanHeader h;
    h.frameCounter = (1u << 30) + 5; // modulo 2^30
    h.scanQty = 3;
    h.scanAxisPosition = -123456;
    h.indexAxisPosition = 7890;
    h.beamQty = 2047;
    h.scanIndex = 7;
    h.digitizingFrequency = 4 + 3; // low two bits
    h.signalRectification = 2;
    h.subSamplingMinusOne = 200;
    h.startDelay = (1u << 21) + 9;
    h.samplesPerBeam = (1u << 21) - 1;
    h.frameInterval = 0x0102030405060708ull;
    h.headerMarker = 1;
    QByteArray bytes(int(ScanHeader::Size), '\x55');
    h.write(bytes.data());
    const ScanHeader back = ScanHeader::read(bytes.constData());
    EXPECT_EQ(back.frameCounter, 5u);
    EXPECT_EQ(back.scanQty, 3u);
    EXPECT_EQ(back.scanAxisPosition, -123456);
    EXPECT_EQ(back.indexAxisPosition, 7890);
    EXPECT_EQ(back.beamQty, 2047u);
    EXPECT_EQ(back.scanIndex, 7u);
    EXPECT_EQ(back.digitizingFrequency, 3u);
    EXPECT_EQ(back.signalRectification, 2u);
    EXPECT_EQ(back.subSamplingMinusOne, 200u);
    EXPECT_EQ(back.startDelay, 9u);
    EXPECT_EQ(back.samplesPerBeam, (1u << 21) - 1);
    EXPECT_EQ(back.frameInterval, 0x0102030405060708ull);
    EXPECT_EQ(back.headerMarker, 1);
    // Little-endian bytes as the readers of recordings expect them.
    EXPECT_EQ(quint8(bytes[4]), 3);
    EXPECT_EQ(quint8(bytes[16]), 0xFF);
    EXPECT_EQ(quint8(bytes[17]), 0x3F); // beams 0x7FF, scan index 7 from bit 11
    EXPECT_EQ(quint8(bytes[32]), 0x08);
    EXPECT_EQ(quint8(bytes[48]), 1);
    EXPECT_EQ(bytes.mid(49), QByteArray(int(ScanHeader::Size) - 49, '\0'));
}

namespace {
QByteArray twoScanFrame()
{
    ScanHeader first;
    first.scanQty = 2;
    first.beamQty = 2;
    first.samplesPerBeam = 10;
    first.headerMarker = 1;
    ScanHeader second = first;
    second.scanIndex = 1;
    second.beamQty = 1;
    second.samplesPerBeam = 4;
    QByteArray frame(int(first.partSize() + second.partSize()), '\0');
    first.write(frame.data());
    second.write(frame.data() + first.partSize());
    return frame;
}
} // namespace

TEST(FrameData, BlockWalkFindsEveryScanWithinTheFrame)
{
    const QByteArray bytes = twoScanFrame();
    const FrameData frame(bytes.constData(), quint32(bytes.size()));
    QVector<FrameScan> scans;
    ASSERT_TRUE(frame.scans(&scans));
    ASSERT_EQ(scans.size(), 2);
    EXPECT_EQ(scans[1].start, bytes.constData() + 256 + 32 + 40);
    EXPECT_EQ(scans[1].header.scanIndex, 1u);
    EXPECT_EQ(scans[0].beamSamples(1), bytes.constData() + 256 + 32 + 20);
    EXPECT_EQ(scans[0].beamHeader(1), bytes.constData() + 256 + 16);

    // A frame shorter than its headers claim, or with an impossible scan
    // count, is refused as a whole.
    for (int cut : { 1, 8, bytes.size() - 256 }) {
        SCOPED_TRACE(cut);
        const FrameData truncated(bytes.constData(), quint32(bytes.size() - cut));
        EXPECT_FALSE(truncated.scans(&scans));
        EXPECT_TRUE(scans.isEmpty());
    }
    for (quint8 qty : { 0, 9 }) {
        QByteArray bad = bytes;
        bad[4] = char(qty);
        EXPECT_FALSE(FrameData(bad.constData(), quint32(bad.size())).scans(&scans));
    }
    EXPECT_FALSE(FrameData().scans(&scans));
    EXPECT_TRUE(FrameData().isNull());
}
