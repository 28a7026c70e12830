#include "datasourcetest.h"

#include "datasource/slice/samplecodes.h"
#include "datasource/transformers/absolutesignaltransformer.h"
#include "datasource/transformers/lwremovertransformer.h"
#include "datasource/transformers/softgaintransformer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zel::datasource;

namespace {
TransformerSettings gainOf(double dB, qint32 lo = -SAMPLE_MAX)
{
    TransformerSettings s;
    s.softGain = dB;
    s.maxAmplitude = SAMPLE_MAX;
    s.minAmplitude = lo;
    return s;
}

template <typename Step>
QList<Slice> feed(Step& step, const QList<Slice>& in)
{
    dstest::Receiver r;
    QObject::connect(&step, SIGNAL(output(zel::datasource::Slice)), &r, SLOT(renderSlice(zel::datasource::Slice)));
    for (const Slice& s : in)
        step.input(s);
    return r.slices;
}
} // namespace

TEST(SoftGain, GainsClampsAndKeepsTheCodes)
{
    struct Case
    {
        double dB;
        qint16 in;
        qint16 out;
    };
    const Case cases[] = {
        { 6, 1000, 1995 }, { 6, 20000, 32752 }, { 6, -20000, -32752 }, { 6, 32755, 32755 }, { 6, 32753, 32753 },
        { -20, 25, 3 }, // 2.5 rounds up
        { -20, -25, -2 }, // -2.5 rounds up too
        { 400, 1, 32752 }, // far beyond the int's range, clamped in double
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        SoftGainTransformer step(nullptr, gainOf(c.dB));
        const QList<Slice> out = feed(step, { dstest::sliceOf({ c.in }) });
        ASSERT_EQ(out.size(), 1);
        EXPECT_EQ(out[0][0], c.out);
    }
    SoftGainTransformer unsignedData(nullptr, gainOf(6, 0));
    EXPECT_EQ(feed(unsignedData, { dstest::sliceOf({ -5 }) })[0][0], -5); // below the limit: unchanged
}

TEST(SoftGain, EverySampleValueOfALongSliceFollowsTheRule)
{
    // All 65536 values, then three more so that the length is not a
    // multiple of any vector width, read from a borrowed buffer.
    QVector<qint16> values;
    for (qint32 v = -32768; v <= 32767; ++v)
        values.append(qint16(v));
    values << 1000 << -25 << 32755;
    struct Case
    {
        double dB;
        qint32 lo;
        qint32 hi;
    };
    const Case cases[] = { { 6, -SAMPLE_MAX, SAMPLE_MAX }, { -20, -SAMPLE_MAX, SAMPLE_MAX }, { 0.5, 0, SAMPLE_MAX },
        { 23.7, -1000, 1000 }, { -6, -SAMPLE_MAX, SAMPLE_MAX }, { 400, -SAMPLE_MAX, SAMPLE_MAX },
        { 0.1, -SAMPLE_MAX, SAMPLE_MAX }, { -0.1, -SAMPLE_MAX, SAMPLE_MAX }, { 1, -SAMPLE_MAX, SAMPLE_MAX },
        { 3.3, -SAMPLE_MAX, SAMPLE_MAX }, { 12.04, -SAMPLE_MAX, SAMPLE_MAX }, { 20, -SAMPLE_MAX, SAMPLE_MAX },
        { 40, -SAMPLE_MAX, SAMPLE_MAX }, { 60, -SAMPLE_MAX, SAMPLE_MAX }, { 80, -SAMPLE_MAX, SAMPLE_MAX },
        { 90, -SAMPLE_MAX, SAMPLE_MAX }, { -3.5, -SAMPLE_MAX, SAMPLE_MAX }, { -12.7, -SAMPLE_MAX, SAMPLE_MAX },
        { -40, -SAMPLE_MAX, SAMPLE_MAX }, { -60, -SAMPLE_MAX, SAMPLE_MAX }, { -90, -SAMPLE_MAX, SAMPLE_MAX },
        { 6, -32768, 32767 }, { -6, -32768, 32767 }, { 9.5, -200, 31000 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dB);
        TransformerSettings settings = gainOf(c.dB, c.lo);
        settings.maxAmplitude = c.hi;
        SoftGainTransformer step(nullptr, settings);
        const Slice in = Slice::borrowed(values.constData(), quint32(values.size()), 7, 8);
        const QList<Slice> out = feed(step, { in });
        ASSERT_EQ(out.size(), 1);
        ASSERT_TRUE(out[0].ownsSamples());
        ASSERT_EQ(out[0].sampleQty(), quint32(values.size()));
        EXPECT_EQ(out[0].scanPosition(), 7);
        const double f = std::pow(10.0, c.dB / 20.0);
        for (int i = 0; i < values.size(); ++i) {
            const qint16 v = values[i];
            const qint16 expected = v > c.hi || v < c.lo
                ? v
                : qint16(std::min(std::max(std::floor(v * f + 0.5), double(c.lo)), double(c.hi)));
            ASSERT_EQ(out[0][quint32(i)], expected) << v;
        }
        EXPECT_EQ(values[0], -32768); // the input is read, never written
    }
}

// The exact kernels above are chosen only where they give the table's
// values; the everyday gains must not fall back to the slow table walk.
TEST(SoftGain, EverydayGainsTakeTheFixedPointKernel)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (!__builtin_cpu_supports("avx2"))
        GTEST_SKIP() << "no vector kernel on this processor";
    for (const double dB : { 6.0, -6.0, 0.5, -0.1, 1.0, 3.3, 12.04, 23.7, 40.0, -12.7 }) {
        SCOPED_TRACE(dB);
        EXPECT_EQ(SoftGainTransformer(nullptr, gainOf(dB)).kernel(), SoftGainTransformer::Kernel::FixedPoint);
    }
#else
    GTEST_SKIP() << "no vector kernel on this processor";
#endif
}

TEST(SoftGain, ZeroDecibelsEmitsTheInputItselfAndTheFactorFollowsTheSettings)
{
    SoftGainTransformer step;
    EXPECT_EQ(step.gainFactor(), 0.0);
    step.setSettings(gainOf(0));
    EXPECT_EQ(step.gainFactor(), 1.0);
    const Slice in = dstest::sliceOf({ 1, 2 });
    QList<Slice> out = feed(step, { in, Slice() });
    ASSERT_EQ(out.size(), 2);
    EXPECT_TRUE(out[0].sharesDataWith(in));
    EXPECT_TRUE(out[1].isNull());
    step.setSettings(gainOf(6));
    out = feed(step, { in, Slice() });
    EXPECT_FALSE(out[0].sharesDataWith(in));
    EXPECT_EQ(dstest::samplesOf(in), QVector<qint16>({ 1, 2 }));
    EXPECT_TRUE(out[1].isNull());
}

TEST(AbsoluteSignal, Rectifies)
{
    AbsoluteSignalTransformer step;
    const QList<Slice> out = feed(step, { dstest::sliceOf({ -7, 7, -32768, 32755 }), Slice() });
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(dstest::samplesOf(out[0]), QVector<qint16>({ 7, 7, -32768, 32755 }));
    EXPECT_TRUE(out[1].isNull());
}

namespace {
TransformerSettings lateralWave(int batch)
{
    TransformerSettings s;
    s.lwRemovalActive = true;
    s.lwBatchSize = batch;
    s.ascanStart = 0;
    s.ascanRange = 100;
    s.lwRemovalZoneStart = 10;
    s.lwRemovalZoneRange = 5;
    s.lwRemovalThreshold = 10;
    return s;
}
Slice flat(qint16 v, int n = 100)
{
    return dstest::sliceOf(QVector<qint16>(n, v));
}
} // namespace

TEST(LateralWave, ABatchOfThreeCorrectsExactlyTheZone)
{
    LWRemoverTransformer step(nullptr, lateralWave(3));
    dstest::Receiver r;
    QObject::connect(&step, SIGNAL(output(zel::datasource::Slice)), &r, SLOT(renderSlice(zel::datasource::Slice)));
    step.input(flat(100));
    step.input(flat(1000));
    EXPECT_TRUE(r.slices.isEmpty());
    EXPECT_FALSE(step.isEmpty());
    step.input(flat(2000));
    ASSERT_EQ(r.slices.size(), 3);
    EXPECT_TRUE(step.isEmpty());
    for (int j = 0; j < 100; ++j) {
        const bool zone = j >= 10 && j < 15;
        ASSERT_EQ(r.slices[0][j], zone ? 0 : 100) << j;
        ASSERT_EQ(r.slices[1][j], zone ? 900 : 1000) << j;
        ASSERT_EQ(r.slices[2][j], zone ? 1900 : 2000) << j;
    }
}

TEST(LateralWave, PassThroughAndBatchesWithoutRange)
{
    TransformerSettings off = lateralWave(3);
    off.lwRemovalActive = false;
    LWRemoverTransformer inactive(nullptr, off);
    const Slice in = flat(5);
    const QList<Slice> direct = feed(inactive, { in });
    ASSERT_EQ(direct.size(), 1);
    EXPECT_TRUE(direct[0].sharesDataWith(in));
    EXPECT_TRUE(inactive.isEmpty());

    // Equal energies, and batches of one, have no range: unchanged copies.
    LWRemoverTransformer equal(nullptr, lateralWave(2));
    const QList<Slice> same = feed(equal, { flat(700), flat(-700) });
    ASSERT_EQ(same.size(), 2);
    EXPECT_EQ(same[0][12], 700);
    EXPECT_EQ(same[1][12], -700);
    LWRemoverTransformer single(nullptr, lateralWave(1));
    const QList<Slice> one = feed(single, { flat(300), Slice() });
    ASSERT_EQ(one.size(), 2);
    EXPECT_EQ(one[0][12], 300);
    EXPECT_TRUE(one[1].isNull());
}

TEST(LateralWave, DifferencesAreClampedAndCodesStay)
{
    LWRemoverTransformer step(nullptr, lateralWave(2));
    Slice loud = flat(30000);
    loud.setSample(12, SAMPLE_FILTERED);
    Slice quiet = flat(-20000, 100);
    quiet.setSample(13, SAMPLE_NO_DATA); // counts in no reference
    const QList<Slice> out = feed(step, { quiet, loud });
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[1][10], SAMPLE_MAX); // 30000 + 20000, clamped
    EXPECT_EQ(out[1][12], SAMPLE_FILTERED);
    EXPECT_EQ(out[1][13], 30000); // the reference there is 0
    EXPECT_EQ(out[0][13], SAMPLE_NO_DATA);
    EXPECT_EQ(out[0][10], 0);
}

TEST(LateralWave, ANewBatchSizeOrZoneDropsTheHeldSlices)
{
    LWRemoverTransformer step(nullptr, lateralWave(3));
    dstest::Receiver r;
    QObject::connect(&step, SIGNAL(output(zel::datasource::Slice)), &r, SLOT(renderSlice(zel::datasource::Slice)));
    step.input(flat(1));
    step.input(flat(2));
    step.setSettings(lateralWave(2)); // lowered mid-run
    EXPECT_TRUE(step.isEmpty());
    step.input(flat(3));
    EXPECT_TRUE(r.slices.isEmpty());
    step.input(flat(4));
    ASSERT_EQ(r.slices.size(), 2);
    EXPECT_EQ(r.slices[0][50], 3);
    TransformerSettings moved = lateralWave(2);
    step.input(flat(5));
    moved.lwRemovalZoneStart = 20;
    step.setSettings(moved);
    EXPECT_TRUE(step.isEmpty());
    TransformerSettings sameBatch = moved;
    sameBatch.lwRemovalThreshold = 50;
    step.input(flat(6));
    step.setSettings(sameBatch); // nothing that shapes a batch changed
    EXPECT_FALSE(step.isEmpty());
}
