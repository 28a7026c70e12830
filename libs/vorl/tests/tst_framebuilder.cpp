// The scan thread's builder keeps each record's frame: every frame it gives
// must be the one the plain builder makes from the file, whatever the scans,
// the record, the positions or the bytes the reused slot held before.
#include "vorl/emu.h"
#include "vorl/framebuilder.h"
#include "vorl/rawdatafile.h"
#include "vorltest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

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
