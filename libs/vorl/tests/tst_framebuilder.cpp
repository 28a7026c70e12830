// The scan thread's builder keeps each record's frame: every frame it gives
// must be the one the plain builder makes from the file, whatever the scans,
// the record, the positions or the bytes the reused slot held before, and a
// frame that someone still holds never changes.
#include "vorl/emu.h"
#include "vorl/framebuilder.h"
#include "vorl/rawdatafile.h"
#include "vorltest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <vector>

using zel::vorl::Emu;
using zel::vorl::FrameBuilder;
using zel::vorl::RawDataFile;
using zel::vorl::ScanConfig;

namespace {
// Builds frames 0 .. 3 x records with one builder into one reused slot and
// compares each with the plain builder's frame; changes the device's scans
// half-way through when asked.
void expectSameFrames(Emu& device, const RawDataFile& file, const std::function<void()>& change = {})
{
    FrameBuilder builder;
    QByteArray slot(100, '\x5a');
    const quint32 frames = 3 * std::max<quint32>(file.recordQty(), 1);
    for (quint32 counter = 0; counter < frames; ++counter) {
        SCOPED_TRACE(counter);
        if (change && counter == frames / 2)
            change();
        const qint32 scan = qint32(1000 * counter) - 7;
        const qint32 index = -qint32(counter);
        const quint64 interval = counter * 3;
        builder.build(slot, file, device.scans(), counter, scan, index, interval);
        QByteArray plain;
        Emu::buildFrame(plain, file, device.scans(), counter, scan, index, interval);
        ASSERT_EQ(slot.size(), plain.size());
        ASSERT_TRUE(slot == plain);
    }
}
} // namespace

TEST(FrameBuilder, GivesThePlainBuildersBytesForEveryRecord)
{
    vorltest::DataDir data;
    data.writeRamp(181, 64, 3);
    RawDataFile ramp;
    ASSERT_TRUE(ramp.open(data.samplePath()));
    RawDataFile sample;
    ASSERT_TRUE(sample.open(QStringLiteral(VORL_SAMPLE_DATA)));

    struct Case
    {
        const char* name;
        const RawDataFile* file;
        std::function<void(Emu&)> configure;
    };
    const Case cases[] = {
        { "parts inside, past the end of and before the record", &ramp,
            [](Emu& device) {
                device.addScan(vorltest::scan(2, 48, 30.0f));
                device.addScan(vorltest::scan(1, 80, 90.0f, 1));
                device.addScan(vorltest::scan(1, 8, -100.0f));
                ScanConfig delayed;
                delayed.startDelay = 40;
                device.setScan(1, delayed);
            } },
        { "each rectification, gain corrections", &sample,
            [](Emu& device) {
                for (quint32 r = 0; r < 4; ++r) {
                    zel::vorl::ScanBaseConfig base = vorltest::scan(5, 2048, -35.0f);
                    base.signalRectification = r;
                    device.addScan(base);
                    device.setScanGainCorrections(int(r), { 0, 60, -125, 180 });
                }
            } },
        { "the product's frame", &sample, [](Emu& device) { device.addScan(vorltest::scan(71, 2048, -35.0f)); } },
        { "larger than the records kept", &sample,
            [](Emu& device) {
                device.addScan(vorltest::scan(1100, 4096, -20.0f));
                ASSERT_GT(device.frameSize() * 8, FrameBuilder::MaxKeptBytes);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Emu device(QStringLiteral("emu-builder"), QStringLiteral("mirel32128"));
        c.configure(device);
        expectSameFrames(device, *c.file);
    }

    SCOPED_TRACE("a pitch-and-catch pair without a file");
    Emu device(QStringLiteral("emu-builder"), QStringLiteral("mirel1664"));
    device.addScan(vorltest::scan(1, 2000, 0.0f));
    ScanConfig pair;
    pair.startDelay = 200;
    pair.pitchCatch.probeSpacing = 40.0;
    pair.pitchCatch.thickness = 10.0;
    pair.pitchCatch.velocity = 5.9;
    pair.pitchCatch.delay = 1.5;
    device.setScan(0, pair);
    expectSameFrames(device, RawDataFile());
}

// A change of the scans during the acquisition (a beam's gain, a start
// delay) shows in the next frame, not in the records kept before it.
TEST(FrameBuilder, FollowsTheScansAsTheyChange)
{
    RawDataFile sample;
    ASSERT_TRUE(sample.open(QStringLiteral(VORL_SAMPLE_DATA)));
    Emu device(QStringLiteral("emu-builder"), QStringLiteral("mirel1664"));
    device.addScan(vorltest::scan(4, 512, 0.0f));
    expectSameFrames(device, sample, [&] { device.setScanGainCorrections(0, { 0, 0, 120 }); });
    expectSameFrames(device, sample, [&] {
        ScanConfig delayed;
        delayed.startDelay = 100;
        device.setScan(0, delayed);
    });
    expectSameFrames(device, sample, [&] {
        ScanConfig louder;
        louder.gain = 163;
        device.setScan(0, louder);
    });
    // A gain table of 6 dB from raw sample 64 on, for every beam.
    QByteArray table(zel::vorl::GainTable::Size, '\0');
    for (int law = 0; law < 4; ++law) {
        char* at = table.data() + law * zel::vorl::GainTable::BlockSize;
        const quint32 word = 64u | (60u << 21);
        std::memcpy(at, &word, 4);
        at[4] = 1;
    }
    expectSameFrames(device, sample, [&] { device.setScanTcg(0, reinterpret_cast<const quint8*>(table.constData())); });
}

// Frames built into rings of slots, as the device's, that start empty and
// so share the kept records: building one slot never changes another (the
// one a reader holds), nor a copy kept past its slot's next frame, and a
// slot shared again carries the new frame's headers, not the last ones. A
// ring of the records' period rebuilds each slot from its own record; the
// others move slots from one record to another. No buffer is made per
// frame: the frames live in the records or the slots' own buffers.
TEST(FrameBuilder, NeverChangesAFrameStillHeld)
{
    RawDataFile sample;
    ASSERT_TRUE(sample.open(QStringLiteral(VORL_SAMPLE_DATA)));
    Emu device(QStringLiteral("emu-builder"), QStringLiteral("mirel32128"));
    device.addScan(vorltest::scan(3, 256, -35.0f));
    device.addScan(vorltest::scan(2, 128, 10.0f));
    const auto plainFrame = [&](quint32 counter) {
        QByteArray plain;
        Emu::buildFrame(plain, sample, device.scans(), counter, qint32(counter) * 11, -qint32(counter), counter);
        return plain;
    };
    const quint32 period = sample.recordQty() - 1;
    ASSERT_GT(period, 2u);
    for (const quint32 ringSize : { 1u, 3u, period, period + 3 }) {
        SCOPED_TRACE(ringSize);
        FrameBuilder builder;
        std::vector<QByteArray> ring(ringSize);
        std::vector<quint32> counters(ringSize);
        // Copies held past their slots' next frames: the first frame's, and
        // one of the frames of the second period.
        const QByteArray first = [&] {
            builder.build(ring[0], sample, device.scans(), 0, 0, 0, 0);
            return ring[0];
        }();
        QByteArray later;
        const quint32 laterCounter = period + 1;
        std::set<const char*> buffers { ring[0].constData() };
        for (quint32 counter = 1; counter < 4 * period; ++counter) {
            SCOPED_TRACE(counter);
            const size_t slot = counter % ringSize;
            builder.build(ring[slot], sample, device.scans(), counter, qint32(counter) * 11, -qint32(counter), counter);
            counters[slot] = counter;
            buffers.insert(ring[slot].constData());
            if (counter == laterCounter)
                later = ring[slot];
            for (size_t k = 0; k < ring.size() && k <= counter; ++k)
                ASSERT_TRUE(ring[k] == plainFrame(counters[k])) << "slot " << k;
            if (!later.isNull()) {
                ASSERT_TRUE(later == plainFrame(laterCounter));
            }
        }
        EXPECT_TRUE(first == plainFrame(0));
        // A copy held past its slot's next frame keeps that buffer: the slot
        // gets another.
        EXPECT_LE(buffers.size(), size_t(ringSize + period + 2));
    }
}
