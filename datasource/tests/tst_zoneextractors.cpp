/*
 * Checks the extractors that reduce a frame to envelope values over gates or stripes, where a
 * stripe is a list of sample indices into the whole scan block. The tests start with the maximum
 * search over a single stripe, then feed small hand-made frames to each extractor and read the
 * emitted slices from a Receiver. The larger tests use random data from fixed seeds and compare
 * the emitted slices with a single direct call of reduceStripes, or the run search with the index
 * walk. Settings are changed between inputs on the same step, so slices collect in the receiver in
 * input order and are addressed by that number.
 */
#include "datasourcetest.h"

#include "datasource/extractors/spaceenvelopezoneextractor.h"
#include "datasource/extractors/spacegatedzoneenvelopeextractor.h"
#include "datasource/extractors/stripemaximum.h"
#include "datasource/extractors/timeandspaceenvelopezoneextractor.h"
#include "datasource/extractors/timeenvelopezoneextractor.h"
#include "datasource/slice/samplecodes.h"

#include <gtest/gtest.h>

#include <random>

using namespace zel::datasource;

namespace {
// Connects both output overloads, since a step whose normal output is a list may still emit a
// single slice, as TimeEnvelopeZoneExtractor does for an unusable frame. The string form picks the
// overload by signature and is resolved at run time.
template <typename Step>
dstest::Receiver* listen(Step& step, dstest::Receiver& r)
{
    QObject::connect(&step, SIGNAL(output(zel::datasource::Slice)), &r, SLOT(renderSlice(zel::datasource::Slice)));
    QObject::connect(
        &step, SIGNAL(output(zel::datasource::SliceList)), &r, SLOT(renderSliceList(zel::datasource::SliceList)));
    return &r;
}

// Builds an enabled gate; first and last are sample numbers within a beam, both inside the gate.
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

TEST(StripeMaximum, KeepsTheLargestMagnitudeAndStopsAtSaturation)
{
    const QVector<qint16> scan = { 100, -900, 700, 100, 32752, 5000, -32768, 3 };
    struct Case
    {
        BucketStripe stripe;
        qint16 value;
        qint32 index;
    };
    // The comparison is by magnitude but the signed value is returned: of 100, -900 and 700 the
    // result is -900 at index 1. Where no index gives a value, both value and index are 0.
    const Case cases[] = {
        { { 0, 1, 2 }, -900, 1 },
        { { 3, 4, 5 }, 32752, 4 },
        { { 6, 7 }, 3, 7 }, // -32768 has no 16-bit magnitude
        { {}, 0, 0 },
        { { -1, 8, 2 }, 700, 2 }, // indices outside the scan are skipped
    };
    for (const Case& c : cases) {
        // The 8 makes the whole scan one beam, and nullptr turns interface tracking off, so
        // indices are read as they stand.
        const BucketStripeMax m = stripeMaximum(c.stripe, scan.constData(), quint32(scan.size()), 8, nullptr);
        EXPECT_EQ(m.value, c.value);
        EXPECT_EQ(m.index, c.index);
    }
}

TEST(StripeMaximum, InterfaceTrackingSkipsIndicesThatLeaveTheBeam)
{
    QVector<qint16> scan(128, 0);
    scan[70] = 4000; // beam 1
    scan[20] = 100;
    // One shift per beam of 64 samples: index 10 lies in beam 0 and reads sample 10 + 10 = 20.
    const QVector<qint32> positions = { 10, 0 };
    BucketStripeMax m = stripeMaximum(BucketStripe({ 60, 10 }), scan.constData(), 128, 64, &positions);
    EXPECT_EQ(m.value, 100); // index 60 would read 70 in beam 1: skipped
    // The index reported is the stripe's own, before the shift, so it is 10 and not 20.
    EXPECT_EQ(m.index, 10);
    m = stripeMaximum(BucketStripe({ 60 }), scan.constData(), 128, 64, nullptr);
    EXPECT_EQ(m.value, 0);
}

namespace {
// Four beams of 16 samples; beam b holds a second-gate echo of 1000 x (b+1)
// at sample 4 + b.
QByteArray fourBeams()
{
    dstest::Block b;
    b.beams = 4;
    b.samples = 16;
    b.fill = [](quint32 beam, quint32 j) { return qint16(j == 4 + beam ? 1000 * (beam + 1) : 0); };
    return dstest::frame({ b }, 5, 6);
}

// The second gate spans all 16 samples and its threshold of 500 lies below the weakest echo of
// 1000, so every beam gives a detection.
ExtractorSettings gated()
{
    ExtractorSettings s;
    s.beamCount = 4;
    s.firstGate.enabled = false;
    s.secondGate = window(0, 15, 500, 0);
    return s;
}
} // namespace

TEST(SpaceGated, OneValuePerBeamReversedAndResampled)
{
    const QByteArray frame = fourBeams();
    dstest::Receiver r;
    SpaceGatedZoneEnvelopeExtractor step(nullptr, gated());
    listen(step, r);
    step.input(dstest::view(frame));
    ASSERT_EQ(r.slices.size(), 1);
    EXPECT_EQ(dstest::samplesOf(r.slices[0]), QVector<qint16>({ 1000, 2000, 3000, 4000 }));
    EXPECT_EQ(r.slices[0].secondGateIndices(), QVector<qint32>({ 4, 5, 6, 7 }));
    // A disabled first gate still yields one entry per beam, each 0.
    EXPECT_EQ(r.slices[0].firstGateIndices(), QVector<qint32>({ 0, 0, 0, 0 }));
    EXPECT_EQ(r.slices[0].scanPosition(), 5);

    ExtractorSettings s = gated();
    s.reverseBeams = true;
    step.setSettings(s);
    step.input(dstest::view(frame));
    EXPECT_EQ(r.slices[1][0], 4000);
    // Peak indices here are beam numbers, not sample numbers; the sample positions are in the gate
    // indices.
    EXPECT_EQ(r.slices[1].peakIndices(), QVector<qint32>({ 3, 2, 1, 0 }));
    EXPECT_EQ(r.slices[1].secondGateIndices(), QVector<qint32>({ 7, 6, 5, 4 }));

    s.reverseBeams = false;
    s.resample = true;
    s.resampleCount = 8;
    step.setSettings(s);
    step.input(dstest::view(frame));
    // The expected beams fit i x 3 / 8 rounded: i = 4 gives 1.5 and beam 2, i = 6 gives 2.25 and
    // beam 2 again, i = 7 gives 2.625 and beam 3. Beam 2 therefore appears three times and beam 3
    // once.
    EXPECT_EQ(r.slices[2].peakIndices(), QVector<qint32>({ 0, 0, 1, 1, 2, 2, 2, 3 }));
    EXPECT_EQ(r.slices[2][7], 4000);
    s.reverseBeams = true;
    step.setSettings(s);
    step.input(dstest::view(frame));
    // This is the resampled row read backwards. Reversing the beams first and resampling
    // afterwards would give 3, 3, 2, 2, 1, 1, 1, 0 instead.
    EXPECT_EQ(r.slices[3].peakIndices(), QVector<qint32>({ 3, 2, 2, 2, 1, 1, 0, 0 }));
}

TEST(SpaceGated, MissingDetectionsAreFiltered)
{
    const QByteArray frame = fourBeams();
    dstest::Receiver r;
    ExtractorSettings s = gated();
    s.secondGate.threshold = 2500; // beams 0 and 1 stay below
    SpaceGatedZoneEnvelopeExtractor step(nullptr, s);
    listen(step, r);
    step.input(dstest::view(frame));
    s.secondGate.mode = 2; // detects nothing: an empty detection vector
    step.setSettings(s);
    step.input(dstest::view(frame));
    s.resample = true;
    s.resampleCount = 3;
    step.setSettings(s);
    step.input(dstest::view(frame));
    // Resampling to 3 is still on, but without beams there is nothing to fill, so the result is a
    // null slice and not three filtered values.
    s.beamCount = 0;
    step.setSettings(s);
    step.input(dstest::view(frame));
    // Each input gives exactly one emission, even when nothing was detected.
    ASSERT_EQ(r.slices.size(), 4);
    EXPECT_EQ(dstest::samplesOf(r.slices[0]), QVector<qint16>({ SAMPLE_FILTERED, SAMPLE_FILTERED, 3000, 4000 }));
    EXPECT_EQ(dstest::samplesOf(r.slices[1]), QVector<qint16>(4, SAMPLE_FILTERED));
    EXPECT_EQ(dstest::samplesOf(r.slices[2]), QVector<qint16>(3, SAMPLE_FILTERED));
    EXPECT_TRUE(r.slices[3].isNull());
}

namespace {
// Two beams share the samples, so eight samples make four per beam.
QByteArray zoneFrame(const QVector<qint16>& samples, qint32 scanPosition = 0)
{
    return dstest::frameOf(2, samples, scanPosition, 9);
}
} // namespace

TEST(TimeAndSpace, RunningOrThresholdedMaximum)
{
    QVector<qint16> first(8, 0);
    first[1] = 500;
    QVector<qint16> second(8, 0);
    second[1] = 300;
    // With threshold 0 the maximum runs on across frames, so 300 does not replace 500. With any
    // other threshold here each frame stands alone: 300 misses 400 and is filtered. The result for
    // -400 is the same, which shows that the threshold counts by its magnitude.
    for (qint16 threshold : { qint16(0), qint16(400), qint16(-400) }) {
        SCOPED_TRACE(threshold);
        ExtractorSettings s;
        s.stripes = { BucketStripe({ 0, 1, 2 }), BucketStripe({ 5 }) };
        s.secondGate.threshold = threshold;
        TimeAndSpaceEnvelopeZoneExtractor step(nullptr, s);
        dstest::Receiver r;
        listen(step, r);
        step.input(dstest::view(zoneFrame(first, 1000)));
        step.input(dstest::view(zoneFrame(second, 2000)));
        ASSERT_EQ(r.slices.size(), 2);
        EXPECT_EQ(r.slices[0][0], 500); // each emission stays as it was
        EXPECT_EQ(r.slices[0].peakIndices().value(0), 1);
        EXPECT_EQ(r.slices[1][0], threshold == 0 ? 500 : SAMPLE_FILTERED);
        EXPECT_EQ(r.slices[1][1], threshold == 0 ? 0 : SAMPLE_FILTERED);
        // The 300 of the second frame is taken in none of the three cases, so the position stays
        // that of the first frame.
        EXPECT_EQ(r.slices[1].peakPositions().value(0).first, 1000); // only a taken value moves it
    }
}

TEST(TimeEnvelope, RunningMaximumPerCellAndRestartOnSettings)
{
    ExtractorSettings s;
    // Each stripe gives one slice of the list, with one cell per index. The empty stripe keeps its
    // place as a null slice, so slice i still belongs to stripe i.
    s.stripes = { BucketStripe({ 0, 1, 2 }), BucketStripe({ 4, 5 }), BucketStripe() };
    TimeEnvelopeZoneExtractor step(nullptr, s);
    EXPECT_EQ(step.outputType(), 2);
    dstest::Receiver r;
    listen(step, r);
    step.input(dstest::view(zoneFrame({ 10, -5, 30, 0, -7, -8, 0, 0 }, 1000)));
    step.input(dstest::view(zoneFrame({ 5, 20, 10, 0, -1, -9, 0, 0 }, 2000)));
    step.input(zel::vorl::FrameData());
    ASSERT_EQ(r.lists.size(), 2);
    ASSERT_EQ(r.slices.size(), 1); // the unusable frame
    EXPECT_TRUE(r.slices[0].isNull());
    EXPECT_EQ(dstest::samplesOf(r.lists[0].slices[0]), QVector<qint16>({ 10, 0, 30 }));
    EXPECT_EQ(dstest::samplesOf(r.lists[1].slices[0]), QVector<qint16>({ 10, 20, 30 }));
    EXPECT_EQ(dstest::samplesOf(r.lists[1].slices[1]), QVector<qint16>({ 0, 0 })); // negatives never win
    EXPECT_TRUE(r.lists[1].slices[2].isNull());
    // Cell 1 took its 20 from the second frame, so its position is 2000, while cells 0 and 2 keep
    // the values of the first.
    EXPECT_EQ(r.lists[1].slices[0].peakPositions().value(1).first, 2000);

    s.stripes = { BucketStripe({ 1 }) };
    step.setSettings(s);
    // Sample 1 had reached 20 before; the 3 can only appear because the new settings dropped the
    // old maxima.
    step.input(dstest::view(zoneFrame({ 0, 3, 0, 0, 0, 0, 0, 0 })));
    ASSERT_EQ(r.lists.size(), 3);
    ASSERT_EQ(r.lists[2].slices.size(), 1);
    EXPECT_EQ(dstest::samplesOf(r.lists[2].slices[0]), QVector<qint16>({ 3 }));
}

TEST(TimeEnvelope, InterfaceTrackingShiftsEachBeamSegment)
{
    // Two beams of 4 samples; the interface (>= 1000) at 1 in beam 0, at 2 in beam 1.
    ExtractorSettings s;
    s.beamCount = 2;
    s.iftGate = window(0, 3, 1000, 1);
    // The shift moves positions within the stripe, not sample numbers. In the second stripe cell 0
    // reads position 1 and gets 1000; cell 1 would need position 2, which the stripe lacks, and
    // stays 0 although sample 2 holds 11. In the first stripe, cell 3 would leave beam 0 and stays
    // 0 as well.
    s.stripes = { BucketStripe({ 0, 1, 2, 3, 4, 5, 6, 7 }), BucketStripe({ 0, 1 }) };
    TimeEnvelopeZoneExtractor step(nullptr, s);
    dstest::Receiver r;
    listen(step, r);
    step.input(dstest::view(zoneFrame({ 1, 1000, 11, 12, 2, 3, 2000, 21 })));
    ASSERT_EQ(r.lists.size(), 1);
    EXPECT_EQ(dstest::samplesOf(r.lists[0].slices[0]), QVector<qint16>({ 1000, 11, 12, 0, 2000, 21, 0, 0 }));
    // A stripe shorter than a beam segment: positions beyond it are skipped.
    EXPECT_EQ(dstest::samplesOf(r.lists[0].slices[1]), QVector<qint16>({ 1000, 0 }));
}

TEST(SpaceEnvelope, MatchesASingleThreadedReference)
{
    // The seed is fixed, so each run of the test sees the same numbers. The samples range from
    // -30000 to 29999.
    std::mt19937 random(35);
    const quint32 beams = 16;
    const quint32 samples = 256;
    QVector<qint16> data(int(beams * samples));
    for (qint16& v : data)
        v = qint16(int(random() % 60000) - 30000);
    ExtractorSettings s;
    s.beamCount = beams;
    // An odd number of stripes cannot be split evenly among an even number of shares. Lengths run
    // from 0 to 39, and indices from -10 to 4105 for 4096 samples, so empty stripes and indices
    // beyond either end can occur.
    for (int i = 0; i < 301; ++i) {
        BucketStripe stripe;
        const int length = int(random() % 40);
        for (int k = 0; k < length; ++k)
            stripe.indices.append(qint32(random() % (beams * samples + 20)) - 10);
        s.stripes.append(stripe);
    }
    const QByteArray frame = dstest::frameOf(beams, data, 123);
    zel::vorl::FrameScan block;
    ASSERT_TRUE(Extractor::findScanBlock(dstest::view(frame), 0, &block));
    for (bool tracking : { false, true }) {
        SCOPED_TRACE(tracking);
        // The gate stays in s once set, so the pass without tracking has to come first.
        if (tracking)
            s.iftGate = window(0, 100, 29000, 1);
        SpaceEnvelopeZoneExtractor step(nullptr, s);
        dstest::Receiver r;
        listen(step, r);
        // The same frame is fed repeatedly, so a result that depended on how the work was divided
        // or timed would differ from the reference in some run.
        for (int run = 0; run < 20; ++run)
            step.input(dstest::view(frame));
        ASSERT_EQ(r.slices.size(), 20);
        QVector<qint16> values(s.stripes.size());
        QVector<qint32> peaks(s.stripes.size());
        const QVector<qint32> interfaces = step.detectInterface(block);
        // The range covers all stripes in one call on this thread, which makes it the reference
        // for the emitted slices.
        SpaceEnvelopeZoneExtractor::SliceThreadData all { 0, qint32(s.stripes.size()), qint32(beams), qint32(samples) };
        SpaceEnvelopeZoneExtractor::reduceStripes(all, reinterpret_cast<const qint16*>(block.beamSamples(0)),
            beams * samples, interfaces, s.stripes, values.data(), peaks.data());
        for (const Slice& out : r.slices) {
            ASSERT_EQ(dstest::samplesOf(out), values);
            ASSERT_EQ(out.peakIndices(), peaks);
            ASSERT_EQ(out.scanPosition(), 123);
        }
    }
    SpaceEnvelopeZoneExtractor none;
    dstest::Receiver r;
    listen(none, r);
    none.input(dstest::view(frame));
    ASSERT_EQ(r.slices.size(), 1);
    EXPECT_TRUE(r.slices[0].isNull()); // no stripes
}

TEST(StripeMaximum, ARunOfIndicesGivesWhatTheWalkGives)
{
    // Few distinct values, the saturated ones and -32768 among them.
    std::mt19937 random(7);
    QVector<qint16> scan(512);
    // The few values make ties frequent, and 5 against -5 shows whether both searches settle on
    // the same sign and index.
    const qint16 pool[] = { 0, 3, -3, 5, -5, 32752, -32752, 32767, -32768, 100 };
    for (qint16& v : scan)
        v = pool[random() % 10];
    // Two neighbours of equal magnitude and opposite sign in an otherwise silent scan: here a
    // different choice between them cannot be hidden by a larger sample.
    QVector<qint16> quiet(512, 0);
    quiet[300] = -40;
    quiet[301] = 40;
    struct Case
    {
        qint32 first;
        qint32 count;
    };
    // The ranges include a single index, lengths 15 and 16, a start before the scan (-5 + 40
    // leaves samples 0 to 34), an end past sample 511, and two that miss the scan entirely.
    const Case cases[] = { { 0, 1 }, { 0, 512 }, { 10, 15 }, { 10, 16 }, { 17, 100 }, { -5, 40 }, { 500, 30 },
        { 600, 10 }, { -50, 20 }, { 290, 40 } };
    for (const QVector<qint16>* data : { &scan, &quiet }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.first << "+" << c.count);
            BucketStripe stripe;
            for (qint32 k = 0; k < c.count; ++k)
                stripe.indices.append(c.first + k);
            const StripeRun run = stripeRunOf(stripe);
            ASSERT_TRUE(run.contiguous);
            const BucketStripeMax walked = stripeMaximum(stripe, data->constData(), 512, 64, nullptr);
            const BucketStripeMax ran = runMaximum(run, data->constData(), 512);
            EXPECT_EQ(ran.value, walked.value);
            EXPECT_EQ(ran.index, walked.index);
        }
    }
    // Only indices that rise by one form a run; a gap, a falling order and an empty stripe do not.
    EXPECT_FALSE(stripeRunOf(BucketStripe({ 3, 4, 6 })).contiguous);
    EXPECT_FALSE(stripeRunOf(BucketStripe({ 4, 3 })).contiguous);
    EXPECT_FALSE(stripeRunOf(BucketStripe()).contiguous);
}

TEST(SpaceEnvelope, OneStripePerBeamMatchesTheWalkWithAndWithoutInterfaces)
{
    std::mt19937 random(11);
    const quint32 beams = 12;
    const quint32 samples = 200;
    QVector<qint16> data(int(beams * samples));
    for (qint16& v : data)
        v = qint16(int(random() % 2000) - 1000);
    data[5 * samples + 7] = 32760; // saturated: the walk stops there
    ExtractorSettings s;
    s.beamCount = beams;
    // Each stripe lists one whole beam in order, for example 1000 to 1199 for beam 5, so every
    // stripe is a contiguous run.
    for (quint32 b = 0; b < beams; ++b) {
        BucketStripe stripe;
        for (quint32 j = 0; j < samples; ++j)
            stripe.indices.append(qint32(b * samples + j));
        s.stripes.append(stripe);
    }
    const QByteArray frame = dstest::frameOf(beams, data, 5);
    zel::vorl::FrameScan block;
    ASSERT_TRUE(Extractor::findScanBlock(dstest::view(frame), 0, &block));
    for (bool tracking : { false, true }) {
        SCOPED_TRACE(tracking);
        if (tracking)
            s.iftGate = window(0, 100, 900, 1);
        SpaceEnvelopeZoneExtractor step;
        step.setSettings(s); // the runs follow the settings
        dstest::Receiver r;
        listen(step, r);
        for (int run = 0; run < 10; ++run)
            step.input(dstest::view(frame));
        ASSERT_EQ(r.slices.size(), 10);
        QVector<qint16> values(s.stripes.size());
        QVector<qint32> peaks(s.stripes.size());
        const QVector<qint32> interfaces = step.detectInterface(block);
        SpaceEnvelopeZoneExtractor::SliceThreadData all { 0, qint32(beams), qint32(beams), qint32(samples) };
        // The reference gets the index lists only; values and peaks have to match what the step
        // emits from its own runs.
        SpaceEnvelopeZoneExtractor::reduceStripes(all, reinterpret_cast<const qint16*>(block.beamSamples(0)),
            beams * samples, interfaces, s.stripes, values.data(), peaks.data());
        // Checked without tracking only: with it, reading starts at the interface, and one found
        // after sample 7 of beam 5 would leave the saturated sample out.
        if (!tracking) {
            EXPECT_EQ(values[5], 32760);
        }
        for (const Slice& out : r.slices) {
            ASSERT_EQ(dstest::samplesOf(out), values);
            ASSERT_EQ(out.peakIndices(), peaks);
        }
    }
}
