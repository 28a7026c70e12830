/*
 * Feeds hand-built frames to the scan, beam and depth-threshold extractors and checks the slices
 * they emit and the gate positions they detect. A small helper connects a local receiver, pushes
 * one frame in and hands back the single slice. Fixture samples follow simple formulas with a few
 * strong echoes, so each expected value can be worked out from beam and sample number. A slice may
 * borrow the frame's bytes instead of copying them, so the frame has to outlive it. Steps are
 * reused by giving them new settings between frames.
 */
#include "datasourcetest.h"

#include "datasource/extractors/beamextractor.h"
#include "datasource/extractors/depththresholdbeamextractor.h"
#include "datasource/extractors/scanextractor.h"
#include "datasource/slice/samplecodes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zel::datasource;

namespace {
// Step and receiver live on one thread, so the slot has run by the time input returns. The
// receiver is local: its destruction drops the connection, which lets a test pass the same step in
// again and still count one output.
template <typename Step>
Slice extract(Step& step, const QByteArray& frame)
{
    dstest::Receiver r;
    QObject::connect(&step, SIGNAL(output(zel::datasource::Slice)), &r, SLOT(renderSlice(zel::datasource::Slice)));
    step.input(dstest::view(frame));
    EXPECT_EQ(r.slices.size(), 1);
    return r.slices.value(0);
}

// Beams of 64 samples, j + 100 x beam, with an interface echo of 5000 at
// the given sample of every beam.
QByteArray echoFrame(quint32 beams, quint32 interfaceAt, quint32 samples = 64)
{
    dstest::Block b;
    b.beams = beams;
    b.samples = samples;
    b.fill = [=](quint32 beam, quint32 j) { return qint16(j == interfaceAt ? 5000 : qint16(j + 100 * beam)); };
    return dstest::frame({ b }, 3000, -4000);
}

GateWindow window(quint32 first, quint32 last, qint16 threshold, quint32 mode = 0)
{
    GateWindow w;
    w.enabled = true;
    w.first = first;
    w.last = last;
    w.threshold = threshold;
    w.mode = mode;
    return w;
}
} // namespace

TEST(Extractors, FindScanBlockReturnsOnlyTheAskedValidBlock)
{
    dstest::Block a { 2, 8, {} };
    dstest::Block b { 3, 4, {} };
    const QByteArray two = dstest::frame({ a, b });
    zel::vorl::FrameScan block;
    ASSERT_TRUE(Extractor::findScanBlock(dstest::view(two), 1, &block));
    EXPECT_EQ(block.header.beamQty, 3u);
    EXPECT_EQ(block.start, two.constData() + zel::vorl::ScanHeader::partSize(2, 8, 0));
    EXPECT_FALSE(Extractor::findScanBlock(dstest::view(two), 2, &block));

    QByteArray renumbered = two;
    // Bit 3 of byte 17 is bit 11 of the little-endian word at 16, just above the 11 bits of the
    // beam count, so the sizes stay valid and only the number changes.
    renumbered[17] = char(quint8(renumbered[17]) | (1 << 3)); // first block claims number 1
    EXPECT_FALSE(Extractor::findScanBlock(dstest::view(renumbered), 0, &block));
    QByteArray notAcquired = two;
    notAcquired[48] = 0;
    EXPECT_FALSE(Extractor::findScanBlock(dstest::view(notAcquired), 0, &block));
    // A count of 0 or 9 condemns the whole frame: even block 0 is refused, though its own bytes
    // are untouched.
    for (quint32 count : { 0u, 9u }) {
        QByteArray bad = two;
        dstest::poke32(bad, 4, count);
        EXPECT_FALSE(Extractor::findScanBlock(dstest::view(bad), 0, &block)) << count;
    }
    // One byte short, the last block no longer fits, while the first still ends inside the bytes.
    // Each block is judged by its own extent, not by the frame's total.
    EXPECT_FALSE(Extractor::findScanBlock(dstest::view(two.left(two.size() - 1)), 1, &block));
    EXPECT_TRUE(Extractor::findScanBlock(dstest::view(two.left(two.size() - 1)), 0, &block));
}

TEST(Extractors, ScanExtractorShapesTheScanToTheView)
{
    const QByteArray frame = echoFrame(4, 70); // no echo inside the beams
    ExtractorSettings s;
    s.beamCount = 4;
    s.sampleCount = 4 * 64;
    ScanExtractor step(nullptr, s);
    Slice out = extract(step, frame);
    EXPECT_EQ(out.sampleQty(), 256u);
    EXPECT_FALSE(out.ownsSamples());
    EXPECT_EQ(out[64 + 3], 103);
    EXPECT_EQ(out.scanPosition(), 3000);
    EXPECT_EQ(out.indexPosition(), -4000);

    s.sampleCount = 3 * 64; // the view expects fewer beams
    step.setSettings(s);
    EXPECT_EQ(extract(step, frame).sampleQty(), 192u);
    // Asking for 320 samples from a block of 256 gives a null slice, whereas asking for 192 just
    // cut the block after three beams.
    s.sampleCount = 5 * 64;
    step.setSettings(s);
    EXPECT_TRUE(extract(step, frame).isNull());
    s.sampleCount = 256;
    s.scanIndex = 1;
    step.setSettings(s);
    EXPECT_TRUE(extract(step, frame).isNull()); // only one scan in the frame

    s.scanIndex = 0;
    s.copySamples = true;
    step.setSettings(s);
    QByteArray released = frame;
    out = extract(step, released);
    released.fill('\0');
    EXPECT_TRUE(out.ownsSamples());
    EXPECT_EQ(out[64 + 3], 103);
}

TEST(Extractors, InterfaceAlignment)
{
    // The expected shift is the gate's reference minus the interface position. With reference 20
    // and the interface at 10 it is 10: outputs 0 to 9 are filler, output 10 holds sample 0 and
    // the echo lands on output 20.
    struct Case
    {
        const char* what;
        quint32 interfaceAt;
        GateWindow ift;
        qint64 shift; // output k holds beam sample k - shift
    };
    GateWindow flank = window(0, 40, 4000, 1);
    GateWindow absoluteFlank = flank;
    absoluteFlank.absolute = true;
    absoluteFlank.threshold = -4000; // a signed search looks for a falling flank: none
    GateWindow later = flank;
    later.reference = 20;
    GateWindow mode2 = flank;
    mode2.mode = 2;
    mode2.reference = 3;
    GateWindow peak = window(0, 40, 0, 0);
    // An interface that is not found counts as lying at the window's last sample. The echo at 60
    // is outside 0 to 40, so the shift is 0 - 40 and output 0 holds sample 40; outputs 24 to 63
    // would need samples past 63 and become filler.
    const Case cases[] = {
        { "interface at 5", 5, flank, -5 },
        { "interface at 10", 10, flank, -10 },
        { "reference after the interface", 10, later, 10 },
        { "not found: shifted by reference - last", 60, flank, -40 },
        { "absolute flag ignored", 10, absoluteFlank, -40 },
        { "mode 2: position 0", 10, mode2, 3 },
        { "peak search", 12, peak, -12 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray frame = echoFrame(2, c.interfaceAt);
        ExtractorSettings s;
        s.beamCount = 2;
        s.sampleCount = 128;
        s.iftGate = c.ift;
        s.beamIndex = 1;
        ScanExtractor scan(nullptr, s);
        BeamExtractor beam(nullptr, s);
        const Slice whole = extract(scan, frame);
        const Slice one = extract(beam, frame);
        ASSERT_EQ(whole.sampleQty(), 128u);
        ASSERT_EQ(one.sampleQty(), 64u);
        for (qint64 k = 0; k < 64; ++k) {
            const qint64 from = k - c.shift;
            const qint16 expected1 = from < 0 || from >= 64 ? SAMPLE_NO_INTERFACE
                : from == c.interfaceAt                    ? 5000
                                                           : qint16(from + 100);
            ASSERT_EQ(one[k], expected1) << k;
            // Each beam is shifted and padded within its own 64 samples. With a shift of -5,
            // outputs 59 to 63 of beam 0 are filler, not the first samples of beam 1.
            ASSERT_EQ(whole[64 + k], expected1) << k;
            const qint16 expected0 = from < 0 || from >= 64 ? SAMPLE_NO_INTERFACE
                : from == c.interfaceAt                    ? 5000
                                                           : qint16(from);
            ASSERT_EQ(whole[k], expected0) << k;
        }
    }
}

TEST(Extractors, BeamExtractorRefusesBeamsAndWindowsOutsideTheBlock)
{
    const QByteArray frame = echoFrame(2, 5);
    ExtractorSettings s;
    s.beamIndex = 2;
    BeamExtractor step(nullptr, s);
    EXPECT_TRUE(extract(step, frame).isNull());
    s.beamIndex = 1;
    s.iftGate = window(0, 65, 100, 1);
    step.setSettings(s);
    EXPECT_TRUE(extract(step, frame).isNull());
    // The window's end at 65 was refused against 64 samples, but the bounds do not matter once the
    // gate is off. The beam then comes out unshifted, its echo still at 5.
    s.iftGate.enabled = false;
    step.setSettings(s);
    const Slice out = extract(step, frame);
    EXPECT_FALSE(out.ownsSamples());
    EXPECT_EQ(out[5], 5000);
}

TEST(Extractors, GateDetectionPerBeam)
{
    const QByteArray frame = echoFrame(3, 12);
    zel::vorl::FrameScan block;
    ASSERT_TRUE(Extractor::findScanBlock(dstest::view(frame), 0, &block));
    ExtractorSettings s;
    s.beamCount = 3;
    Extractor* step = new BeamExtractor(nullptr, s);
    EXPECT_TRUE(step->detectInterface(block).isEmpty());
    // A switched-off first gate reports position 0 for each beam, so depths count from the beam's
    // start. The switched-off interface gate above gives an empty list instead.
    s.firstGate.enabled = false;
    EXPECT_EQ(step->detectFirstGate(block, {}), QVector<qint32>({ 0, 0, 0 }));
    s.iftGate = window(0, 30, 4000, 1);
    s.firstGate = window(0, 20, 4000, 0);
    s.secondGate = window(0, 10, -1, 2);
    step->setSettings(s);
    EXPECT_EQ(step->detectInterface(block), QVector<qint32>({ 12, 12, 12 }));
    // The gate window starts at each beam's interface and positions count from there. The echo at
    // 12 reads 12 - 0 = 12 and 12 - 5 = 7; with the interface at 40 the window runs from 40 to 60
    // and misses it, which gives -1.
    EXPECT_EQ(step->detectFirstGate(block, { 0, 5, 40 }), QVector<qint32>({ 12, 7, -1 }));
    EXPECT_TRUE(step->detectSecondGate(block, {}).isEmpty());
    // Nothing reaches 6000, so the interface falls back to the window's end at 30, unlike the
    // first gate's -1.
    s.iftGate.threshold = 6000;
    step->setSettings(s);
    EXPECT_EQ(step->detectInterface(block), QVector<qint32>({ 30, 30, 30 }));
    delete step;
}

namespace {
// The thickness fixture: beams of 512 samples with a front echo and a back
// echo at given samples (-1: none).
QByteArray thicknessFrame(const QVector<QPair<int, int>>& echoes, quint32 samples = 512)
{
    dstest::Block b;
    b.beams = quint32(echoes.size());
    b.samples = samples;
    // The background stays at or below 99, far under the gate thresholds. The front echo of 6000
    // crosses 5000 but not 8000, while the back echo of 9000 crosses both, so a first gate can
    // also hit the back echo if its window reaches it.
    b.fill = [=](quint32 beam, quint32 j) -> qint16 {
        if (int(j) == echoes.at(int(beam)).first)
            return 6000;
        if (int(j) == echoes.at(int(beam)).second)
            return 9000;
        return qint16(j % 100);
    };
    return dstest::frame({ b }, 11, 22);
}

ExtractorSettings thicknessSettings(quint32 beams)
{
    ExtractorSettings s;
    s.beamCount = beams;
    s.firstGate = window(50, 130, 5000, 1);
    s.secondGate = window(131, 400, 8000, 1);
    return s;
}
} // namespace

TEST(DepthThreshold, CutsTheWindowAndFillsTheStatistics)
{
    const QByteArray frame = thicknessFrame({ { 100, 160 }, { 100, 140 }, { 100, 165 } });
    // The depths are 60, 40 and 65, with the mean 165 / 3 = 55. The emitted window is beam 0's,
    // from its front echo at 100 up to but not including the back echo at 160.
    DepthThresholdBeamExtractor step(nullptr, thicknessSettings(3));
    Slice out = extract(step, frame);
    ASSERT_EQ(out.sampleQty(), 512u);
    EXPECT_TRUE(out.ownsSamples());
    for (int k = 0; k < 60; ++k)
        ASSERT_EQ(out[k], k == 0 ? 6000 : qint16((100 + k) % 100)) << k;
    for (int k = 60; k < 512; ++k)
        ASSERT_EQ(out[k], SAMPLE_FILTERED) << k;
    DepthStats stats = out.depthStats();
    EXPECT_EQ(stats.windowStart, 100);
    EXPECT_EQ(stats.windowLength, 60);
    EXPECT_EQ(stats.beamSamples, 512);
    EXPECT_FALSE(stats.missing);
    EXPECT_EQ(stats.minDepth, 40);
    EXPECT_EQ(stats.maxDepth, 65);
    EXPECT_EQ(stats.meanDepth, 55);
    EXPECT_EQ(out.scanPosition(), 11);

    ExtractorSettings bar = thicknessSettings(3);
    bar.depthAsAmplitude = true;
    step.setSettings(bar);
    out = extract(step, frame);
    EXPECT_EQ(out[0], 1919);
    EXPECT_EQ(out[59], 1919);
    EXPECT_EQ(out[60], SAMPLE_FILTERED);
}

TEST(DepthThreshold, EveryBeamReadsItsThicknessDownItsOwnLaw)
{
    // A flat wall 20 mm deep under 61 beams from 40 to 70 degrees, samples
    // 0.05 mm apart: each beam sees it at its own path, 20 / cos of its
    // angle. Taken in samples over all beams and scaled by one law's angle
    // the fan read 14.97 to 33.54 mm; each beam's own angle gives 20.
    const int beams = 61;
    const double spacing = 0.05;
    QVector<double> cosines;
    QVector<QPair<int, int>> absolute;
    QVector<QPair<int, int>> between;
    for (int k = 0; k < beams; ++k) {
        const double c = std::cos((40.0 + 0.5 * k) * M_PI / 180.0);
        cosines << c;
        absolute << qMakePair(-1, int(std::lround(20.0 / c / spacing)));
        between << qMakePair(int(std::lround(5.0 / c / spacing)), int(std::lround(25.0 / c / spacing)));
    }
    struct Case
    {
        const char* what;
        QVector<QPair<int, int>> echoes;
        bool firstGate;
        double tolerance;
    };
    // Rounding an echo to a whole sample is off by at most half a spacing along the path, and the
    // cosine only shrinks that. One echo therefore needs half a spacing of tolerance, the
    // difference of two a whole one.
    const Case cases[] = { { "from the A-scan's start", absolute, false, spacing / 2 },
        { "between two gates", between, true, spacing } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExtractorSettings s = thicknessSettings(beams);
        s.firstGate = window(50, 600, 5000, 1);
        s.firstGate.enabled = c.firstGate;
        s.secondGate = window(601, 2000, 8000, 1);
        s.beamCos = cosines;
        s.sampleStart = 0.0;
        s.sampleSpacing = spacing;
        DepthThresholdBeamExtractor step(nullptr, s);
        const DepthStats got = extract(step, thicknessFrame(c.echoes, 2048)).depthStats();
        ASSERT_TRUE(got.hasThickness);
        EXPECT_NEAR(got.minThickness, 20.0, c.tolerance);
        EXPECT_NEAR(got.maxThickness, 20.0, c.tolerance);
        EXPECT_NEAR(got.meanThickness, 20.0, c.tolerance);
    }
    // Without the beams' angles the statistics stay in samples only.
    DepthThresholdBeamExtractor plain(nullptr, thicknessSettings(3));
    EXPECT_FALSE(extract(plain, thicknessFrame({ { 100, 160 }, { 100, 140 }, { 100, 165 } }))
                     .depthStats()
                     .hasThickness);
}

TEST(DepthThreshold, MissingDetectionsAndNegativeDepths)
{
    struct Case
    {
        const char* what;
        QVector<QPair<int, int>> echoes;
        bool firstGate;
        // The initialisers below run minimum, maximum, mean, window length, window start, beam
        // samples, missing: the last case has length 60 before start 100.
        DepthStats expected;
    };
    // The missing flag speaks of the selected beam, not of the whole fan. Without a front echo on
    // beam 0 there is no window, yet beam 1 still gives 150 - 100 = 50 to the statistics.
    const Case cases[] = {
        { "no front echo on the selected beam", { { -1, 160 }, { 100, 150 } }, true, { 50, 50, 50, 0, 0, 512, true } },
        { "no beam gives a depth", { { 100, -1 }, { 100, -1 } }, true, { 0, 0, 0, 0, 0, 512, true } },
        { "first gate off: depth is the detection", { { 100, 160 }, { 100, 170 } }, false,
            { 160, 170, 165, 160, 0, 512, false } },
        // 60 and 41 samples: the mean keeps its half sample.
        { "a mean between two samples", { { 100, 160 }, { 100, 141 } }, true, { 41, 60, 50.5, 60, 100, 512, false } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExtractorSettings s = thicknessSettings(2);
        s.firstGate.enabled = c.firstGate;
        DepthThresholdBeamExtractor step(nullptr, s);
        const Slice out = extract(step, thicknessFrame(c.echoes));
        const DepthStats got = out.depthStats();
        EXPECT_EQ(got.minDepth, c.expected.minDepth);
        EXPECT_EQ(got.maxDepth, c.expected.maxDepth);
        EXPECT_EQ(got.meanDepth, c.expected.meanDepth);
        EXPECT_EQ(got.windowLength, c.expected.windowLength);
        EXPECT_EQ(got.windowStart, c.expected.windowStart);
        EXPECT_EQ(got.missing, c.expected.missing);
        if (c.expected.missing) {
            EXPECT_EQ(dstest::samplesOf(out), QVector<qint16>(512, SAMPLE_FILTERED));
        }
    }

    // A back wall found before the front echo gives no depth, not a huge one.
    ExtractorSettings s = thicknessSettings(2);
    s.secondGate = window(0, 400, 8000, 1);
    s.firstGate = window(0, 400, 5000, 1);
    DepthThresholdBeamExtractor step(nullptr, s);
    // Beam 1: 9000 at 80 (both gates hit it first: depth 0); beam 0: front 100, back 150.
    const Slice out = extract(step, thicknessFrame({ { 100, 150 }, { 120, 80 } }));
    // A depth of 0 still counts and sets the minimum, whereas the negative depth in the next part
    // is dropped.
    EXPECT_EQ(out.depthStats().minDepth, 0);
    EXPECT_EQ(out.depthStats().maxDepth, 50);

    ExtractorSettings negative = thicknessSettings(2);
    // Starting at 90 keeps the first gate off the strong echo at 60, so beam 1 finds its front at
    // 120, behind its back echo.
    negative.firstGate = window(90, 400, 5500, 1);
    negative.secondGate = window(0, 400, 8500, 1);
    DepthThresholdBeamExtractor neg(nullptr, negative);
    const Slice n = extract(neg, thicknessFrame({ { 100, 150 }, { 120, 60 } }));
    EXPECT_EQ(n.depthStats().minDepth, 50); // beam 1: 60 - 120 < 0, left out
    EXPECT_EQ(n.depthStats().maxDepth, 50);
    EXPECT_EQ(n.depthStats().meanDepth, 50);
}

TEST(DepthThreshold, NoSecondGateEndPassesTheBeamThrough)
{
    ExtractorSettings s = thicknessSettings(1);
    // A second gate ending at 0 turns the cut off. The beam is passed on whole and borrowed,
    // marked missing with a window length of 0, rather than as a null slice.
    s.secondGate.last = 0;
    DepthThresholdBeamExtractor step(nullptr, s);
    const QByteArray frame = thicknessFrame({ { 100, 160 } });
    const Slice out = extract(step, frame);
    EXPECT_FALSE(out.ownsSamples());
    EXPECT_EQ(out[100], 6000);
    EXPECT_EQ(out.depthStats().missing, true);
    EXPECT_EQ(out.depthStats().windowLength, 0);
}
