// An emulated pitch-and-catch pair (TOFD): its lateral wave, tip and back
// wall come at the times the pair's geometry and wave mode give, and follow a
// change of velocity (longitudinal to shear waves).
#include "vorl/emu.h"
#include "vorl/rawdatafile.h"
#include "vorl/sampledata.h"
#include "vorltest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using zel::vorl::Emu;
using zel::vorl::FrameData;
using zel::vorl::FrameScan;
using zel::vorl::RawDataFile;
using zel::vorl::SampleData;
using zel::vorl::ScanConfig;

namespace {

// The sample of the strongest value in [from, to), by magnitude.
int strongestIn(const std::vector<qint16>& a, int from, int to)
{
    int best = from;
    for (int k = from; k < to && k < int(a.size()); ++k) {
        if (std::abs(a[size_t(k)]) > std::abs(a[size_t(best)]))
            best = k;
    }
    return best;
}

} // namespace

TEST(PitchCatch, EchoesComeWhenTheGeometryAndTheWaveModeSay)
{
    // The plate of the inspector's try: 10 mm, probes 40 mm apart.
    struct Case
    {
        const char* mode;
        double velocity;
        double lateral; // µs, 40 / v
        double backWall; // µs, 2 √(20² + 10²) / v
    };
    const Case cases[] = { { "longitudinal", 5.9, 6.780, 7.580 }, { "shear", 3.24, 12.346, 13.803 } };
    const double delay = 1.5; // the wedges
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Emu device(QStringLiteral("emu-tofd"), QStringLiteral("mirel1664"));
        // One conventional beam at 100 MHz, 2000 samples from 2 µs.
        device.addScan(vorltest::scan(1, 2000, 0.0f));
        ScanConfig settings;
        settings.startDelay = 200;
        settings.pitchCatch.probeSpacing = 40.0;
        settings.pitchCatch.thickness = 10.0;
        settings.pitchCatch.velocity = c.velocity;
        settings.pitchCatch.delay = delay;
        device.setScan(0, settings);
        EXPECT_NEAR(SampleData::pitchCatchTime(settings.pitchCatch, 0.0) - delay, c.lateral, 1e-3);
        EXPECT_NEAR(SampleData::pitchCatchTime(settings.pitchCatch, 10.0) - delay, c.backWall, 1e-3);

        // No sample file: the pair needs none.
        RawDataFile none;
        QByteArray frame;
        Emu::buildFrame(frame, none, device.scans(), 2, 0, 0, 0);
        QVector<FrameScan> scans;
        ASSERT_TRUE(FrameData(frame.constData(), quint32(frame.size())).scans(&scans));
        ASSERT_EQ(scans.size(), 1);
        const quint32 n = scans[0].header.samplesOut();
        ASSERT_EQ(n, 2000u);
        std::vector<qint16> a(n);
        std::memcpy(a.data(), scans[0].beamSamples(0), 2 * n);

        // Sample k is at 2 + k / 100 µs from the pulse.
        const auto sampleOf = [](double t) { return int(std::lround((t - 2.0) * 100.0)); };
        const int lateral = sampleOf(c.lateral + delay);
        const int backWall = sampleOf(c.backWall + delay);
        const double tip = SampleData::pitchCatchTime(settings.pitchCatch, SampleData::tipDepth(settings.pitchCatch, Emu::recordFor(2, none.recordQty())));
        // Each echo peaks within a quarter cycle (5 samples) of its time, with
        // the back wall in the opposite phase, and nothing stands out before
        // the lateral wave.
        EXPECT_NEAR(strongestIn(a, lateral - 15, lateral + 15), lateral, 5);
        EXPECT_NEAR(strongestIn(a, backWall - 15, backWall + 15), backWall, 5);
        EXPECT_NEAR(strongestIn(a, sampleOf(tip) - 8, sampleOf(tip) + 8), sampleOf(tip), 5);
        EXPECT_GT(std::abs(a[size_t(strongestIn(a, backWall - 15, backWall + 15))]),
            0.6 * SampleData::FullScreen * SampleData::PitchCatchBackWallAmplitude);
        EXPECT_LT(std::abs(a[size_t(strongestIn(a, 0, lateral - 80))]), 0.02 * SampleData::FullScreen);
        // The tip lies inside the plate, between the two walls' echoes.
        EXPECT_GT(tip, c.lateral + delay);
        EXPECT_LT(tip, c.backWall + delay);
    }
}
