#include "vorl/emu.h"
#include "vorl/rawdatafile.h"
#include "vorltest.h"

#include "dorvutils/crc32.h"
#include "dorvutils/exception.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using zel::vorl::Device;
using zel::vorl::Emu;
using zel::vorl::FrameData;
using zel::vorl::FrameScan;
using zel::vorl::RawDataFile;
using zel::vorl::ScanConfig;

namespace {
constexpr quint32 LineQty = 181;
constexpr quint32 LineLength = 64;
constexpr quint32 RecordQty = 3;

// Scan 0 reads lines 120 and 121 (30 degrees at 181 lines); scan 1 runs
// 16 samples past the record's end; scan 2 lies wholly before it.
void configure(Emu& device)
{
    device.addScan(vorltest::scan(2, 48, 30.0f));
    device.addScan(vorltest::scan(1, 80, 90.0f, 1)); // 40 samples out
    device.addScan(vorltest::scan(1, 8, -100.0f));
    ScanConfig delayed;
    delayed.startDelay = 40;
    delayed.minBeamPeriod = 0.001;
    device.setScan(1, delayed);
}

// What a beam must hold: the file's samples where the range is inside the
// record, zero elsewhere.
qint16 expectedSample(quint32 record, qint64 line, qint64 delay, qint64 j)
{
    const qint64 at = line * LineLength + delay + j;
    if (at < 0 || at >= qint64(LineQty) * LineLength)
        return 0;
    return vorltest::ramp(record, quint32(at / LineLength), quint32(at % LineLength));
}

void checkFrame(const FrameData& frame, quint64 id, qint32 scanPosition, qint32 indexPosition)
{
    SCOPED_TRACE(id);
    QVector<FrameScan> scans;
    ASSERT_TRUE(frame.scans(&scans));
    ASSERT_EQ(scans.size(), 3);
    const quint32 record = (id % 2 == 1) ? 1 : 0; // records 1, 0, 1, 0 ...
    struct Expect { qint64 firstLine; quint32 beams; quint32 samplesOut; qint64 delay; };
    const Expect expect[] = { { 120, 2, 48, 0 }, { 180, 1, 40, 40 }, { -10, 1, 8, 0 } };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& h = scans[i].header;
        EXPECT_EQ(h.frameCounter, id - 1);
        EXPECT_EQ(h.scanQty, 3u);
        EXPECT_EQ(h.scanIndex, quint32(i));
        EXPECT_EQ(h.beamQty, expect[i].beams);
        EXPECT_EQ(h.samplesOut(), expect[i].samplesOut);
        EXPECT_EQ(h.startDelay, quint32(expect[i].delay));
        EXPECT_EQ(h.digitizingFrequency, 3u);
        EXPECT_EQ(h.headerMarker, 1);
        EXPECT_EQ(h.scanAxisPosition, scanPosition);
        EXPECT_EQ(h.indexAxisPosition, indexPosition);
        if (id == 1) {
            EXPECT_EQ(h.frameInterval, 0u);
        }
        for (quint32 b = 0; b < h.beamQty; ++b) {
            EXPECT_EQ(QByteArray(scans[i].beamHeader(b), 16), QByteArray(16, '\0'));
            const char* bytes = scans[i].beamSamples(b);
            for (quint32 j = 0; j < h.samplesOut(); ++j) {
                qint16 value;
                std::memcpy(&value, bytes + 2 * j, 2);
                ASSERT_EQ(value, expectedSample(record, expect[i].firstLine + b, expect[i].delay, j))
                    << "beam " << b << " sample " << j;
            }
        }
    }
}
} // namespace

TEST(Emu, RecordsAlternateAndTheLastIsNeverRead)
{
    const quint32 expected[] = { 1, 0, 1, 0, 1 };
    for (quint32 counter = 0; counter < 5; ++counter) {
        EXPECT_EQ(Emu::recordFor(counter, 3), expected[counter]);
        EXPECT_EQ(Emu::recordFor(counter, 1), 0u);
    }
    EXPECT_EQ(Emu::recordFor(4, 9), 5u);
}

TEST(Emu, FrameBuilderWorksWithoutAScanThread)
{
    vorltest::DataDir data;
    data.writeRamp(LineQty, LineLength, RecordQty);
    RawDataFile file;
    ASSERT_TRUE(file.open(data.samplePath()));
    Emu device(QStringLiteral("emu-builder"), QStringLiteral("mirel1664"));
    configure(device);
    // A reused slot still holds an older frame's bytes: every byte the
    // builder does not copy from the file must come out zero all the same.
    QByteArray frame(int(device.frameSize()), '\x5a');
    for (quint64 id = 1; id <= 4; ++id) {
        Emu::buildFrame(frame, file, device.scans(), quint32(id - 1), 11, -22, id == 1 ? 0 : 5);
        EXPECT_EQ(quint32(frame.size()), device.frameSize());
        checkFrame(FrameData(frame.constData(), quint32(frame.size())), id, 11, -22);
    }
}

class EmuModes : public testing::TestWithParam<int>
{
};

TEST_P(EmuModes, DeliversConsecutiveFramesFromTheFile)
{
    const int mode = GetParam();
    vorltest::DataDir data;
    data.writeRamp(LineQty, LineLength, RecordQty);
    Emu device(QStringLiteral("emu-modes"), QStringLiteral("mirel1664"));
    configure(device);
    device.setTrigMode(mode);
    device.setSrf(1000.0f);
    zel::vorl::EncoderConfig encoders;
    if (mode == 3) {
        encoders.scanAxis.enabled = 1;
        encoders.scanAxis.trigEnabled = 1;
        encoders.scanAxis.resetPosition = 1234;
        encoders.indexAxis.resetPosition = -55;
    }
    device.setEncoderConfig(encoders);
    device.beginTrig();
    ASSERT_EQ(device.status(), Device::Triggering);
    // The reader attaches at once; a free-running three-slot ring may still
    // have passed its first frames by, so start at the oldest one held.
    device.frame(1);
    quint64 first = 1;
    while (mode == 5 && device.frame(first).isNull() && first <= device.latestCompletedFrameId())
        ++first;

    for (quint64 id = first; id < first + 4; ++id) {
        if (mode == 2)
            device.softTrig(true);
        else if (mode == 1)
            device.softTrig(false);
        ASSERT_TRUE(vorltest::waitUntil([&] { return device.latestCompletedFrameId() >= id; }));
        const FrameData frame = device.frame(id);
        ASSERT_FALSE(frame.isNull());
        checkFrame(frame, id, mode == 3 ? 1234 : 0, mode == 3 ? -55 : 0);
        device.setReaderPosition(id);
    }
    if (mode == 2) {
        EXPECT_EQ(device.latestCompletedFrameId(), 4u); // one frame per trigger
    }
    vorltest::stopAndRelease(device);
    EXPECT_EQ(device.latestCompletedFrameId(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, EmuModes, testing::Values(1, 2, 3, 5));

// A limited device makes the allowed frames and waits for more: a frame
// allowed after the probe moved carries the new position (one made ahead of
// its allowance would carry the old), and a stop ends the wait.
class EmuLimited : public testing::TestWithParam<int>
{
};

TEST_P(EmuLimited, MakesExactlyTheAllowedFramesWhereTheProbeWas)
{
    const int mode = GetParam();
    vorltest::DataDir data;
    data.writeRamp(LineQty, LineLength, RecordQty);
    Emu device(QStringLiteral("emu-limited"), QStringLiteral("mirel1664"));
    configure(device);
    device.setTrigMode(mode);
    device.setSrf(1000.0f);
    zel::vorl::EncoderConfig encoders;
    if (mode == 3 || mode == 4) {
        encoders.scanAxis.enabled = 1;
        encoders.scanAxis.trigEnabled = 1;
        encoders.indexAxis.enabled = 1;
    }
    device.setEncoderConfig(encoders);
    device.limitFrames(2);
    EXPECT_TRUE(device.isLimited());
    device.beginTrig();
    ASSERT_EQ(device.status(), Device::Triggering);
    device.frame(1);
    const auto next = [&](quint64 id) {
        if (mode == 1)
            device.softTrig(false);
        return vorltest::waitUntil([&] { return device.latestCompletedFrameId() >= id; });
    };
    for (quint64 id = 1; id <= 2; ++id) {
        ASSERT_TRUE(next(id));
        checkFrame(device.frame(id), id, 0, 0);
        device.setReaderPosition(id);
    }
    EXPECT_EQ(device.allowedFrames(), 0u);
    for (quint64 id = 3; id <= 5; ++id) {
        const int scan = int(id) * 1000;
        const int index = -int(id);
        device.setEncoderPositions(&scan, &index);
        device.allowFrames(1);
        ASSERT_TRUE(next(id));
        EXPECT_EQ(device.latestCompletedFrameId(), id);
        checkFrame(device.frame(id), id, scan, index);
        device.setReaderPosition(id);
    }
    EXPECT_EQ(device.framesOverrun(), 0u);
    vorltest::stopAndRelease(device);

    // The limit holds over acquisitions until it is lifted.
    EXPECT_TRUE(device.isLimited());
    device.unlimitFrames();
    EXPECT_FALSE(device.isLimited());
}

INSTANTIATE_TEST_SUITE_P(Modes, EmuLimited, testing::Values(1, 3, 4, 5));

namespace {
void damage(const QString& path, qint64 at, const QByteArray& bytes, qint64 resizeTo = -1)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    if (at >= 0) {
        file.seek(at);
        file.write(bytes);
    }
    if (resizeTo >= 0)
        file.resize(resizeTo);
}
} // namespace

TEST(Emu, UnsoundSampleFilesAreRefusedWithTheirReason)
{
    struct Case { const char* name; std::function<void(const QString&)> spoil; const char* reason; };
    const qint64 dataEnd = 12 + 2 * 8 * 16 * 3;
    const Case cases[] = {
        { "missing", [](const QString& p) { QFile::remove(p); }, "cannot open" },
        { "truncated", [](const QString& p) { damage(p, -1, {}, 8); }, "shorter than its 12-byte header" },
        { "overstated", [](const QString& p) { damage(p, 8, QByteArray("\x40\0\0\0", 4)); }, "fewer than its counts claim" },
        { "records0", [](const QString& p) { damage(p, 8, QByteArray(4, '\0')); }, "has a count of 0" },
        { "huge", [](const QString& p) { damage(p, 0, QByteArray("\xff\xff\xff\x7f\xff\xff\xff\x7f", 8)); }, "beyond 32 bits" },
        { "crc", [&](const QString& p) { damage(p, dataEnd - 1, QByteArray("\x7f", 1)); }, "checksum" },
        { "empty", [](const QString& p) { damage(p, -1, {}, 0); }, "size not > 0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vorltest::DataDir data;
        data.writeRamp(8, 16, 3);
        c.spoil(data.samplePath());
        Emu device(QStringLiteral("emu-bad"), QStringLiteral("mirel1664"));
        device.addScan(vorltest::scan(1, 16));
        vorltest::MessageLog log;
        try {
            device.beginTrig();
            FAIL() << "the file must be refused";
        } catch (const zel::Exception& e) {
            EXPECT_EQ(e.severity(), 5);
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Error opening RAW data file.")));
        }
        EXPECT_TRUE(log.contains(QString::fromLatin1(c.reason))) << qPrintable(log.lines().join('\n'));
        EXPECT_EQ(device.status(), Device::Idle);
    }
}

TEST(Emu, FileWithoutTrailerIsUsedWithALogLine)
{
    vorltest::DataDir data;
    data.writeRamp(8, 16, 3);
    damage(data.samplePath(), -1, {}, 12 + 2 * 8 * 16 * 3);
    RawDataFile file;
    vorltest::MessageLog log;
    EXPECT_TRUE(file.open());
    EXPECT_EQ(file.path(), data.samplePath());
    EXPECT_TRUE(log.contains(QStringLiteral("no checksum trailer")));
}

TEST(Emu, GeneratedSampleFileOpensWithItsChecksum)
{
    RawDataFile file;
    ASSERT_TRUE(file.open(QStringLiteral(VORL_SAMPLE_DATA)));
    EXPECT_EQ(file.lineQty(), 512u);
    EXPECT_EQ(file.lineLength(), 4096u);
    EXPECT_EQ(file.recordQty(), 9u);
    QFile raw(QStringLiteral(VORL_SAMPLE_DATA));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_EQ(bytes.right(12).left(8), QByteArray("DORVEMU1"));
    const QByteArray stored = bytes.right(4);
    const quint32 crc = zel::crc32(bytes.constData(), bytes.size() - 12);
    EXPECT_EQ(quint32(quint8(stored[0])) | quint32(quint8(stored[1])) << 8 | quint32(quint8(stored[2])) << 16
            | quint32(quint8(stored[3])) << 24,
        crc);
    // Bipolar, and every echo below full screen height (16376, 100 %).
    int largest = 0, smallest = 0;
    for (quint32 r = 0; r < file.recordQty(); ++r) {
        const qint16* s = file.record(r);
        for (quint64 i = 0; i < quint64(file.lineQty()) * file.lineLength(); ++i) {
            largest = std::max<int>(largest, s[i]);
            smallest = std::min<int>(smallest, s[i]);
        }
    }
    EXPECT_LT(largest, 16376);
    EXPECT_GT(smallest, -16376);
    EXPECT_GT(largest, 16376 * 7 / 10);
    EXPECT_LT(smallest, -16376 * 7 / 10);
}

TEST(Emu, FramesCarryTheSamplesAsEachScansRectificationMakesThem)
{
    RawDataFile file;
    ASSERT_TRUE(file.open(QStringLiteral(VORL_SAMPLE_DATA)));
    // One scan per rectification over the same lines of the sample file:
    // 0 "None", 1 "Full", 2 "Unipolar+", 3 "Unipolar-".
    QVector<zel::vorl::ScanEntry> scans(4);
    for (int i = 0; i < 4; ++i) {
        scans[i].base = vorltest::scan(3, 2048, 0.0f);
        scans[i].base.signalRectification = quint32(i);
    }
    QByteArray bytes;
    Emu::buildFrame(bytes, file, scans, 0, 0, 0, 0);
    QVector<FrameScan> parts;
    ASSERT_TRUE(FrameData(bytes.constData(), quint32(bytes.size())).scans(&parts));
    ASSERT_EQ(parts.size(), 4);
    auto sampleOf = [&](int scan, quint32 beam, quint32 k) {
        qint16 v;
        std::memcpy(&v, parts[scan].beamSamples(beam) + 2 * k, 2);
        return int(v);
    };
    struct Case { const char* name; int (*from)(int rf); };
    const Case cases[] = {
        { "Full", [](int rf) { return std::abs(rf); } },
        { "Unipolar+", [](int rf) { return std::max(rf, 0); } },
        { "Unipolar-", [](int rf) { return std::max(-rf, 0); } },
    };
    int rfLowest = 0;
    int rfHighest = 0;
    for (quint32 b = 0; b < 3; ++b)
        for (quint32 k = 0; k < 2048; ++k) {
            rfLowest = std::min(rfLowest, sampleOf(0, b, k));
            rfHighest = std::max(rfHighest, sampleOf(0, b, k));
        }
    // The RF signal of "None" keeps both half-waves, under 100 % each way.
    EXPECT_LT(rfLowest, -8000);
    EXPECT_GT(rfHighest, 8000);
    EXPECT_GT(rfLowest, -16376);
    EXPECT_LT(rfHighest, 16376);
    for (int i = 1; i < 4; ++i) {
        const Case& c = cases[i - 1];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parts[i].header.signalRectification, quint32(i));
        int lowest = 32767;
        int highest = 0;
        for (quint32 b = 0; b < 3; ++b)
            for (quint32 k = 0; k < 2048; ++k) {
                const int v = sampleOf(i, b, k);
                ASSERT_EQ(v, c.from(sampleOf(0, b, k))) << "beam " << b << " sample " << k;
                lowest = std::min(lowest, v);
                highest = std::max(highest, v);
            }
        EXPECT_GE(lowest, 0);
        EXPECT_GT(highest, 8000);
        EXPECT_LT(highest, 16376);
    }
}

// A beam's gain is the scan's plus its correction: at the scan's recorded
// gain each beam's samples come out raised or lowered by its own
// correction, clipped at 200 %, before rectification.
TEST(Emu, EachBeamIsHeardAtItsOwnGainCorrection)
{
    RawDataFile file;
    ASSERT_TRUE(file.open(QStringLiteral(VORL_SAMPLE_DATA)));
    Emu device(QStringLiteral("emu-gain"), QStringLiteral("mirel1664"));
    const QVector<qint32> corrections = { 0, 60, -125, 180 }; // tenths of a dB
    for (quint32 rectification : { 0u, 1u }) {
        SCOPED_TRACE(rectification);
        device.clearScans();
        zel::vorl::ScanBaseConfig base = vorltest::scan(5, 2048, 0.0f);
        base.signalRectification = rectification;
        device.addScan(base);
        auto frameOf = [&] {
            QByteArray bytes;
            Emu::buildFrame(bytes, file, device.scans(), 0, 0, 0, 0);
            return bytes;
        };
        const QByteArray plain = frameOf();
        // One entry short of the beams: the last one has no correction.
        device.setScanGainCorrections(0, corrections);
        const QByteArray corrected = frameOf();
        const auto correctionOf = [&](quint32 b) { return b < 4 ? corrections.at(int(b)) : 0; };
        for (quint32 b = 0; b < 5; ++b)
            EXPECT_EQ(device.scans().at(0).base.beams.at(int(b)).gainCorrection, correctionOf(b));
        QVector<FrameScan> before, after;
        ASSERT_TRUE(FrameData(plain.constData(), quint32(plain.size())).scans(&before));
        ASSERT_TRUE(FrameData(corrected.constData(), quint32(corrected.size())).scans(&after));
        for (quint32 b = 0; b < 5; ++b) {
            SCOPED_TRACE(b);
            const double factor = std::pow(10.0, correctionOf(b) / 200.0);
            int peakBefore = 0;
            int peakAfter = 0;
            bool clipped = false;
            for (quint32 k = 0; k < 2048; ++k) {
                qint16 x, y;
                std::memcpy(&x, before[0].beamSamples(b) + 2 * k, 2);
                std::memcpy(&y, after[0].beamSamples(b) + 2 * k, 2);
                const double expected = std::clamp(std::round(x * factor), -32752.0, 32752.0);
                clipped = clipped || std::fabs(expected) == 32752.0;
                ASSERT_NEAR(y, expected, 1.0) << "sample " << k;
                peakBefore = std::max(peakBefore, std::abs(int(x)));
                peakAfter = std::max(peakAfter, std::abs(int(y)));
            }
            if (!clipped) {
                EXPECT_NEAR(20.0 * std::log10(double(peakAfter) / peakBefore), correctionOf(b) / 10.0, 0.01);
            } else {
                EXPECT_EQ(peakAfter, 32752);
            }
        }
        // Taken back, the beams sound as the file again.
        device.setScanGainCorrections(0, {});
        EXPECT_EQ(frameOf(), plain);
    }
    EXPECT_THROW(device.setScanGainCorrections(1, corrections), zel::Exception);
}

namespace {
// The largest magnitude of a beam's samples in [first, last).
int peakOf(const FrameScan& part, quint32 beam, quint32 first, quint32 last)
{
    int peak = 0;
    for (quint32 k = first; k < last; ++k) {
        qint16 v;
        std::memcpy(&v, part.beamSamples(beam) + 2 * k, 2);
        peak = std::max(peak, std::abs(int(v)));
    }
    return peak;
}

// A device gain table: per focal law records of (raw sample, tenths, slope).
struct TableRecord { quint32 rawSample; qint32 tenths; double slope; };
QByteArray gainTable(const QVector<QVector<TableRecord>>& laws)
{
    QByteArray table(zel::vorl::GainTable::Size, '\0');
    for (int law = 0; law < laws.size(); ++law)
        for (int r = 0; r < laws.at(law).size(); ++r) {
            char* at = table.data() + law * zel::vorl::GainTable::BlockSize + r * zel::vorl::GainTable::RecordSize;
            const TableRecord& rec = laws.at(law).at(r);
            const quint32 word = (rec.rawSample & 0x1fffffu) | (quint32(rec.tenths & 0x7ff) << 21);
            std::memcpy(at, &word, 4);
            at[4] = 1;
            std::memcpy(at + 5, &rec.slope, 8);
        }
    return table;
}
} // namespace

// The unit amplifies what it hears by the scan's gain: the sample file is
// what it hears at 10 dB, and an echo's height follows 10^(ΔdB / 20) of it
// up to the digitiser's full scale (200 %), as a DGS, DAC or TCG road needs.
TEST(Emu, TheEchoFollowsTheScansGainInDecibels)
{
    RawDataFile file;
    ASSERT_TRUE(file.open(QStringLiteral(VORL_SAMPLE_DATA)));
    Emu device(QStringLiteral("emu-scangain"), QStringLiteral("mirel1664"));
    zel::vorl::ScanBaseConfig base = vorltest::scan(1, 4096, 0.0f);
    base.signalRectification = 1;
    device.addScan(base);
    auto peakAt = [&](double gainDb) {
        ScanConfig live;
        live.gain = quint32(std::trunc(gainDb * 10.0 + 0.5));
        device.setScan(0, live);
        QByteArray bytes;
        Emu::buildFrame(bytes, file, device.scans(), 0, 0, 0, 0);
        QVector<FrameScan> parts;
        EXPECT_TRUE(FrameData(bytes.constData(), quint32(bytes.size())).scans(&parts));
        // The first back-wall echo at 0 degrees.
        const double wall = zel::vorl::SampleData::InterfaceAt + zel::vorl::SampleData::BackWallPath;
        const int half = zel::vorl::SampleData::EchoHalfLength;
        return parts.isEmpty() ? 0 : peakOf(parts[0], 0, quint32(wall - half), quint32(wall + half));
    };
    // A scan never set hears the file as it is.
    QByteArray unset;
    Emu::buildFrame(unset, file, device.scans(), 0, 0, 0, 0);
    const double atRecorded = peakAt(10.0);
    ASSERT_GT(atRecorded, 0.5 * zel::vorl::SampleData::FullScreen);
    ASSERT_LT(atRecorded, zel::vorl::SampleData::FullScreen);
    {
        QByteArray recorded;
        Emu::buildFrame(recorded, file, device.scans(), 0, 0, 0, 0);
        EXPECT_EQ(recorded, unset);
    }
    const double percentAt10 = 100.0 * atRecorded / zel::vorl::SampleData::FullScreen;
    const double gains[] = { 0.0, 4.4, 10.0, 10.1, 11.2, 16.0, 20.9, 30.0 };
    for (double g : gains) {
        SCOPED_TRACE(g);
        const double expectedPercent = std::min(percentAt10 * std::pow(10.0, (g - 10.0) / 20.0), 200.0);
        const double percent = 100.0 * peakAt(g) / zel::vorl::SampleData::FullScreen;
        // One sample's rounding, or a few for the noise's own rounding.
        EXPECT_NEAR(percent, expectedPercent, 0.05);
    }
}

// A gain table (TCG, split DAC or DGS) adds its gain from each record's raw
// sample on, growing by its slope; raw samples are the A-scan's times its
// sub-sampling. Cleared, the beam sounds as the scan's gain alone makes it.
TEST(Emu, AGainTableShapesTheBeamsGainAlongItsSamples)
{
    vorltest::DataDir data;
    data.writeRamp(64, 256, 3);
    RawDataFile ramp;
    ASSERT_TRUE(ramp.open(data.samplePath()));
    Emu device(QStringLiteral("emu-tcg"), QStringLiteral("mirel1664"));
    device.addScan(vorltest::scan(2, 200, 0.0f, 1)); // 100 samples out, raw = 2 x sample
    QByteArray plain;
    Emu::buildFrame(plain, ramp, device.scans(), 0, 0, 0, 0);
    // Beam 0: 0 dB until raw 40, +6 dB from raw 40, then from raw 100 on
    // +2 dB rising by 0.1 tenth per raw sample. Beam 1 has no records.
    const QByteArray table = gainTable({ { { 0, 0, 0.0 }, { 40, 60, 0.0 }, { 100, 20, 0.1 } } });
    device.setScanTcg(0, reinterpret_cast<const quint8*>(table.constData()));
    ASSERT_TRUE(device.scans().at(0).gainTable);
    QByteArray shaped;
    Emu::buildFrame(shaped, ramp, device.scans(), 0, 0, 0, 0);
    QVector<FrameScan> before, after;
    ASSERT_TRUE(FrameData(plain.constData(), quint32(plain.size())).scans(&before));
    ASSERT_TRUE(FrameData(shaped.constData(), quint32(shaped.size())).scans(&after));
    auto sampleOf = [](const FrameScan& part, quint32 beam, quint32 k) {
        qint16 v;
        std::memcpy(&v, part.beamSamples(beam) + 2 * k, 2);
        return double(v);
    };
    for (quint32 k = 0; k < 100; ++k) {
        SCOPED_TRACE(k);
        const double raw = 2.0 * k;
        const double tenths = raw < 40 ? 0.0 : raw < 100 ? 60.0 : 20.0 + 0.1 * (raw - 100.0);
        const double expected
            = std::clamp(std::round(sampleOf(before[0], 0, k) * std::pow(10.0, tenths / 200.0)), -32752.0, 32752.0);
        EXPECT_EQ(sampleOf(after[0], 0, k), expected);
        EXPECT_EQ(sampleOf(after[0], 1, k), sampleOf(before[0], 1, k));
    }
    // Setting the same table again keeps the list; clearing it restores the file.
    const QVector<zel::vorl::ScanEntry> kept = device.scans();
    device.setScanTcg(0, reinterpret_cast<const quint8*>(table.constData()));
    EXPECT_TRUE(device.scans().isSharedWith(kept));
    device.clearScanTcg(0);
    EXPECT_FALSE(device.scans().at(0).gainTable);
    QByteArray cleared;
    Emu::buildFrame(cleared, ramp, device.scans(), 0, 0, 0, 0);
    EXPECT_EQ(cleared, plain);
    EXPECT_THROW(device.setScanTcg(1, reinterpret_cast<const quint8*>(table.constData())), zel::Exception);
}

// The device's 11-bit gains are signed: a negative TCG gain lowers the beam.
TEST(Emu, GainTableRecordsReadBackAsWritten)
{
    const QByteArray bytes = gainTable({ {}, { { 0, -1024, 0.0 }, { 7, 1023, -0.5 }, { 3, 5, 0.0 } } });
    const zel::vorl::GainTable table(reinterpret_cast<const quint8*>(bytes.constData()));
    EXPECT_TRUE(table.records(0).isEmpty());
    // A record not after its predecessor ends the focal law's list.
    ASSERT_EQ(table.records(1).size(), 2);
    EXPECT_EQ(table.records(1).at(0).tenths, -1024);
    EXPECT_EQ(table.records(1).at(1).tenths, 1023);
    EXPECT_EQ(table.records(1).at(1).rawSample, 7u);
    EXPECT_EQ(table.tenthsAt(1, 6), -1024.0);
    EXPECT_EQ(table.tenthsAt(1, 9), 1022.0);
    EXPECT_EQ(table.tenthsAt(2, 9), 0.0);
    EXPECT_TRUE(zel::vorl::GainTable(nullptr).isEmpty());
}
