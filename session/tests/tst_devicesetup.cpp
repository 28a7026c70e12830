// The records the session gives its device, from plain inputs.
#include "session/device/devicesetup.h"

#include "dorvutils/exception.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QtEndian>

#include <cstring>

namespace {

using namespace zel::session::devicesetup;
using zel::vorl::Beam;

constexpr quint16 kActive = 0x8000;

quint16 word(int mux, int delay)
{
    return quint16(kActive | (mux << 12) | delay);
}

Scan phasedArray(int type = 0)
{
    Scan s;
    s.type = type;
    s.beamQty = 1;
    s.samplesPerBeam = 512;
    s.acquisitionFreq = 100e6;
    return s;
}

FocalLaw law(const QVector<int>& tx, const QVector<int>& rx)
{
    FocalLaw l;
    l.txElements = tx;
    l.rxElements = rx;
    return l;
}

TEST(DeviceSetup, TriggerModesFollowSetUpTriggerAndTechnique)
{
    struct Case
    {
        int setup, trigger, paut, mode;
    };
    const Case cases[] = {{0, 0, 0, 1}, {0, 1, 1, 1}, {0, 0, 2, 5}, {1, 0, 0, 3}, {2, 0, 2, 3}, {1, 1, 0, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(triggerMode(c.setup, c.trigger, c.paut), c.mode) << c.setup << c.trigger << c.paut;
}

TEST(DeviceSetup, ConstantPeriodSharesSpareShotsAndRefusesZeroDivisors)
{
    // Three scans of 1, 2 and 4 shots at 100 µs in a 1000 µs frame: 300 µs
    // left over.
    QVector<PrfScan> scans = {{2, 100.0, 0}, {2, 100.0, 1}, {2, 100.0, 2}};
    ConstantPrf none = constantPrf(5, scans, 1000.0);
    EXPECT_DOUBLE_EQ(none.period, 1000.0 / 7.0);
    EXPECT_EQ(none.extraShots, 0);
    scans[0].signalReprocessingQty = 1;
    ConstantPrf one = constantPrf(5, scans, 1000.0);
    EXPECT_DOUBLE_EQ(one.period, 100.0);
    EXPECT_EQ(one.extraShots, 3);
    EXPECT_EQ(takeSpareShots(one), 4); // the only single-shot scan takes all
    EXPECT_EQ(takeSpareShots(one), 0);
    // Two single-shot scans share 5 spare shots 2 + 3.
    ConstantPrf two {100.0, 5, 2};
    EXPECT_EQ(takeSpareShots(two), 3);
    EXPECT_EQ(takeSpareShots(two), 4);
    EXPECT_EQ(constantPrf(3, scans, 1000.0).period, -1.0);
    EXPECT_EQ(constantPrf(4, {{1, 250.0, 0}}, 0.0).period, 250.0);
    EXPECT_THROW(constantPrf(4, {}, 1000.0), zel::Exception);
    EXPECT_THROW(constantPrf(5, scans, 0.0), zel::Exception);
    EXPECT_THROW(constantPrf(5, {{1, 0.0, 0}}, 1000.0), zel::Exception);
}

TEST(DeviceSetup, EncoderRecordIsFiftyFiveBytesInTheDeviceOrder)
{
    Encoders in;
    in.setup = 2;
    in.scan = {1, 0.0125, 12.345, -0.0005, 2.5, true};
    in.index = {2, 0.5, -12.345, 10.0, 1.0, false}; // manual: the scan axis's type, no tick width
    const zel::vorl::EncoderConfig record = encoderRecord(in);
    QByteArray bytes(reinterpret_cast<const char*>(&record), int(sizeof record));
    ASSERT_EQ(bytes.size(), 55);
    QByteArray expected;
    auto add32 = [&](qint32 v) {
        uchar b[4];
        qToLittleEndian(v, b);
        expected.append(reinterpret_cast<const char*>(b), 4);
    };
    auto addDouble = [&](double v) {
        char b[8];
        std::memcpy(b, &v, 8);
        expected.append(b, 8);
    };
    expected.append('\x01');
    expected.append("\x01\x01\x01", 3);
    add32(1);
    addDouble(12.5);
    add32(12345); // half away from zero, not truncated
    add32(-1);
    add32(2500);
    expected.append("\x01\x00\x00", 3);
    add32(1);
    addDouble(0.0);
    add32(-12345);
    add32(10000);
    add32(1000);
    EXPECT_EQ(bytes.toHex(), expected.toHex());

    // Time based: all zero; one axis: the index axis stays zero.
    Encoders timeBased = in;
    timeBased.setup = 0;
    const zel::vorl::EncoderConfig zero = encoderRecord(timeBased);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&zero), 55), QByteArray(55, '\0'));
    Encoders scanOnly = in;
    scanOnly.setup = 1;
    const zel::vorl::EncoderConfig single = encoderRecord(scanOnly);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&single.indexAxis), 27), QByteArray(27, '\0'));
    EXPECT_EQ(single.scanAxis.trigEnabled, 1);
    EXPECT_EQ(encoderPowerRecord(true).powered, 1);
    EXPECT_EQ(toThousandths(-0.0005), -1);
    EXPECT_EQ(toThousandths(1e12), 2147483647);
}

TEST(DeviceSetup, ChannelTablesPlaceElementsOnWordAndMultiplexer)
{
    struct Case
    {
        const char* what;
        int first;
        QVector<int> tx;
        QVector<int> rx;
        bool fullAperture;
        QVector<QPair<int, quint16>> txWords;
        QVector<QPair<int, quint16>> rxWords;
        int rxCount;
    };
    const Case cases[] = {
        // Element 20 of a 16-channel device: word 4, multiplexer 1; 10 ns is 4 units
        // of 2.5 ns on transmit and 4 quarter samples of 10 ns on receive.
        {"element 20", 20, {10}, {10}, true, {{4, word(1, 4)}}, {{4, word(1, 4)}}, 1},
        // Elements 3 and 19 share word 3: the later one wins.
        {"shared word", 3, {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 5}, {}, true,
         {{3, word(1, 2)}}, {}, 0},
        // Without full-aperture pulse-receive a transmit channel on another
        // multiplexer than its receive channel is switched off.
        {"mux conflict", 0, {0}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0}, false,
         {{0, 0x0000}}, {{0, word(1, 0)}}, 1},
        // ... and an idle receive word takes the transmit word's multiplexer.
        {"idle receive", 16, {0}, {}, false, {{0, word(1, 0)}}, {{0, quint16(1 << 12)}}, 0},
    };
    for (const Case& c : cases) {
        Scan s = phasedArray();
        s.txFirstElement = s.rxFirstElement = c.first;
        s.focalLaws = {law(c.tx, c.rx)};
        const QVector<zel::vorl::ScanBaseConfig> bases = scanBases({s}, 16, c.fullAperture);
        ASSERT_EQ(bases.size(), 1);
        const Beam& beam = bases[0].beams[0];
        for (const auto& w : c.txWords)
            EXPECT_EQ(beam.tx[w.first], w.second) << c.what << " tx " << w.first;
        for (const auto& w : c.rxWords)
            EXPECT_EQ(beam.rx[w.first], w.second) << c.what << " rx " << w.first;
        EXPECT_EQ(beam.rxCount, c.rxCount) << c.what;
    }
}

TEST(DeviceSetup, DelaysGainsAndAConventionalScanAfterAPhasedArrayOne)
{
    Scan pa = phasedArray();
    pa.beamQty = 2;
    FocalLaw l = law({1000, 1000}, {1000});
    l.txDelay1 = 100.0;
    l.rxDelay2 = 50.0;
    pa.focalLaws = {l, l};
    pa.sensitivityCorrection = {-1.25};
    Scan conventional;
    conventional.type = 2;
    conventional.txConnector = 1;
    conventional.pitchCatch = true;
    const QVector<zel::vorl::ScanBaseConfig> bases = scanBases({pa, conventional}, 16, true);
    ASSERT_EQ(bases.size(), 2);
    EXPECT_EQ(bases[0].beams[0].delay, 15); // 150 ns at 100 MHz
    EXPECT_EQ(bases[0].beams[0].gainCorrection, -13);
    EXPECT_EQ(bases[0].beams[1].gainCorrection, 0); // no correction for law 1
    // The same corrections go again to a triggering device; a mono-element
    // scan has none.
    EXPECT_EQ(gainCorrections(pa), (QVector<qint32> {-13, 0}));
    EXPECT_TRUE(gainCorrections(conventional).isEmpty());
    EXPECT_EQ(bases[0].phasedArray, 1);
    EXPECT_EQ(bases[1].phasedArray, 0);
    EXPECT_EQ(bases[1].beams.size(), 1);
    const Beam& c = bases[1].beams[0];
    for (int w = 0; w < 32; ++w) {
        EXPECT_EQ(c.tx[w], w == 0 ? word(0, 0) : 0) << w;
        EXPECT_EQ(c.rx[w], w == 0 ? word(3, 0) : 0) << w;
    }
    EXPECT_EQ(c.rxCount, 1);
}

TEST(DeviceSetup, ValuesThatWouldWrapAreRefused)
{
    struct Case
    {
        const char* what;
        int first;
        QVector<int> tx;
        QVector<int> rx;
    };
    const Case cases[] = {
        {"transmit delay beyond 4095 units", 0, {10240}, {}}, // 4096 units
        {"receive delay beyond 4095 units", 0, {}, {10240}}, // 4096 quarter samples
        {"element at 8 x N", 128, {0}, {}},
    };
    for (const Case& c : cases) {
        Scan s = phasedArray();
        s.txFirstElement = s.rxFirstElement = c.first;
        s.focalLaws = {law(c.tx, c.rx)};
        EXPECT_THROW(scanBases({s}, 16, true), zel::Exception) << c.what;
    }
    Scan edge = phasedArray();
    edge.txFirstElement = 127;
    edge.focalLaws = {law({10237}, {})}; // 4095 units of 2.5 ns
    EXPECT_EQ(scanBases({edge}, 16, true)[0].beams[0].tx[15], word(7, 4095));
}

TEST(DeviceSetup, LiveSettingsInDeviceUnits)
{
    Scan s = phasedArray();
    s.startPath = 5.9;
    s.velocity = 5.9;
    s.delayOffset = 1.0;
    s.gain = 12.34;
    s.rejectThreshold = 50.0;
    s.pulseType = 0;
    s.pulseWidth = 0.1;
    s.iftGateStart = 1.0;
    s.iftGateRange = 2.0;
    s.iftGateThreshold = 100.0;
    zel::vorl::ScanConfig c = scanSettings(s, -1.0);
    EXPECT_EQ(c.startDelay, 300u); // (2 × 1 µs + 1 µs) × 100 MHz
    EXPECT_EQ(c.gain, 123u);
    EXPECT_EQ(c.rejectThreshold, 8188u);
    EXPECT_EQ(c.pulseWidth, 0.0); // spike
    EXPECT_DOUBLE_EQ(c.minBeamPeriod, 0.001);
    EXPECT_EQ(c.iftStartSample, 100u);
    EXPECT_EQ(c.iftEndSample, 300u);
    EXPECT_DOUBLE_EQ(c.iftThreshold, 0.5);
    s.pulseType = 1;
    EXPECT_DOUBLE_EQ(scanSettings(s, 250.0).pulseWidth, 1e-7);
    EXPECT_DOUBLE_EQ(scanSettings(s, 250.0).minBeamPeriod, 250e-6);
    Scan zeroPrf = s;
    zeroPrf.prf = 0.0;
    EXPECT_THROW(scanSettings(zeroPrf, -1.0), zel::Exception);
    Scan negativeGain = s;
    negativeGain.gain = -3.0;
    EXPECT_THROW(scanSettings(negativeGain, -1.0), zel::Exception);
}

// An emulated device echoes a TOFD pair from its geometry and the velocity
// of the wave mode; the wedges' delay is the start delay beyond the path.
TEST(DeviceSetup, ATofdScanTellsTheEmulatorItsPair)
{
    Scan s;
    s.type = 3;
    s.velocity = 3.24;
    s.delayOffset = 1.5;
    s.probeCenterSpacing = 40.0;
    s.partThickness = 10.0;
    const zel::vorl::ScanConfig c = scanSettings(s, -1.0);
    EXPECT_TRUE(c.pitchCatch.isSet());
    EXPECT_EQ(c.pitchCatch.probeSpacing, 40.0);
    EXPECT_EQ(c.pitchCatch.thickness, 10.0);
    EXPECT_EQ(c.pitchCatch.velocity, 3.24);
    EXPECT_EQ(c.pitchCatch.delay, 1.5);
    s.type = 2; // a conventional scan hears the sample file
    EXPECT_FALSE(scanSettings(s, -1.0).pitchCatch.isSet());
}

} // namespace
