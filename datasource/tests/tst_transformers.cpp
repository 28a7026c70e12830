#include "datasourcetest.h"

#include "datasource/slice/samplecodes.h"
#include "datasource/transformers/absolutesignaltransformer.h"
#include "datasource/transformers/lwremovertransformer.h"
#include "datasource/transformers/softgaintransformer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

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

namespace {
qint16 gainedByTheRule(qint16 v, double dB)
{
    const double f = std::pow(10.0, dB / 20.0);
    return v > SAMPLE_MAX || v < -SAMPLE_MAX
        ? v
        : qint16(std::min(std::max(std::floor(v * f + 0.5), double(-SAMPLE_MAX)), double(SAMPLE_MAX)));
}

// Frame i's samples, different in every frame and at every place.
QVector<qint16> frameSamples(int i, int count)
{
    QVector<qint16> samples(count);
    for (int k = 0; k < count; ++k)
        samples[k] = qint16((i * 7919 + k * 31) % 30000 - 15000);
    return samples;
}
} // namespace

// The buffers of earlier outputs are written again only once nobody holds
// them: a kept output keeps its frame's samples, and a reused buffer shows
// the new frame's samples and shape, nothing of the frame before.
TEST(SoftGain, AReusedBufferShowsOnlyTheNewFrame)
{
    SoftGainTransformer step(nullptr, gainOf(6));
    dstest::Receiver r;
    QObject::connect(&step, SIGNAL(output(zel::datasource::Slice)), &r, SLOT(renderSlice(zel::datasource::Slice)));
    const auto gained = [](const QVector<qint16>& in) {
        QVector<qint16> out;
        for (const qint16 v : in)
            out.append(gainedByTheRule(v, 6));
        return out;
    };
    QVector<QVector<qint16>> frames;
    for (int i = 0; i < 8; ++i)
        frames.append(frameSamples(i, 100));
    const auto feedFrame = [&](int i, quint32 count) {
        Slice in = Slice::borrowed(frames[i].constData(), count, i, -i);
        if (i % 2 == 1)
            in.setPeakIndex(quint32(i), i);
        step.input(in);
        return r.slices.last();
    };

    // Every output held: each frame gets a buffer of its own.
    const Slice first = feedFrame(0, 100);
    Slice second = feedFrame(1, 100);
    const Slice third = feedFrame(2, 100);
    const Slice fourth = feedFrame(3, 100);
    EXPECT_EQ(dstest::samplesOf(first), gained(frames[0]));
    EXPECT_EQ(dstest::samplesOf(second), gained(frames[1]));
    EXPECT_EQ(dstest::samplesOf(third), gained(frames[2]));
    EXPECT_EQ(dstest::samplesOf(fourth), gained(frames[3]));
    for (const Slice& earlier : { first, second, third })
        EXPECT_NE(earlier.samples(), fourth.samples());

    // Let go of, the second's buffer is written again with the next frame's
    // samples, positions and vectors only.
    const qint16* secondBuffer = second.samples();
    r.slices.clear();
    second = Slice();
    Slice fifth = feedFrame(4, 100);
    EXPECT_EQ(fifth.samples(), secondBuffer);
    EXPECT_EQ(dstest::samplesOf(fifth), gained(frames[4]));
    EXPECT_EQ(fifth.scanPosition(), 4);
    EXPECT_EQ(fifth.indexPosition(), -4);
    EXPECT_TRUE(fifth.peakIndices().isEmpty()); // the second's peak index is gone
    EXPECT_EQ(dstest::samplesOf(first), gained(frames[0]));
    EXPECT_EQ(dstest::samplesOf(third), gained(frames[2]));

    // A frame of another length never shows the end of a longer one.
    r.slices.clear();
    fifth = Slice();
    const Slice shorter = feedFrame(5, 60);
    EXPECT_EQ(dstest::samplesOf(shorter), gained(frames[5].mid(0, 60)));
    EXPECT_EQ(shorter.peakIndices().size(), 60);

    // After a reset the step keeps no buffer, and starts again.
    step.reset();
    r.slices.clear();
    const Slice afterReset = feedFrame(6, 100);
    EXPECT_EQ(dstest::samplesOf(afterReset), gained(frames[6]));
}

// A view on another thread draws an output and lets it go there, while the
// cumulator and a second view keep the two latest: the next frame then
// writes the drawn one's buffer again, ordered after the view's reads by
// nothing but the slice's own handle (the steps below wait on relaxed
// flags, which order nothing). The view always sees the frame it was
// given.
TEST(SoftGain, AViewOnAnotherThreadAlwaysDrawsTheFrameItWasGiven)
{
    constexpr int kRounds = 60;
    constexpr int kSamples = 4096;
    SoftGainTransformer step(nullptr, gainOf(6));
    QVector<QVector<qint16>> expected;
    for (int i = 0; i < 4 * kRounds; ++i) {
        QVector<qint16> samples = frameSamples(i, kSamples);
        for (qint16& v : samples)
            v = gainedByTheRule(v, 6);
        expected.append(samples);
    }
    std::mutex mutex;
    std::condition_variable ready;
    Slice pending;
    Slice kept[2];
    std::atomic<int> taken { 0 };
    std::atomic<int> letGo { 0 };
    std::atomic<int> fed { 0 };
    std::atomic<int> wrong { 0 };
    const auto await = [](const std::atomic<int>& flag, int value) {
        while (flag.load(std::memory_order_relaxed) < value)
            std::this_thread::yield();
    };
    std::thread view([&] {
        for (int round = 0; round < kRounds; ++round) {
            Slice slice;
            {
                std::unique_lock<std::mutex> lock(mutex);
                ready.wait(lock, [&] { return !pending.isNull(); });
                std::swap(slice, pending);
            }
            taken.store(round + 1, std::memory_order_relaxed);
            // Drawn while the next two frames are gained.
            await(fed, 4 * round + 3);
            const QVector<qint16>& want = expected[slice.scanPosition()];
            if (slice.sampleQty() != quint32(kSamples) || dstest::samplesOf(slice) != want)
                ++wrong;
            slice = Slice();
            letGo.store(round + 1, std::memory_order_relaxed);
        }
    });
    int frame = 0;
    const qint16* drawnBuffer = nullptr;
    int reused = 0;
    QObject::connect(&step, qOverload<const Slice&>(&SoftGainTransformer::output), [&](const Slice& out) {
        std::lock_guard<std::mutex> lock(mutex);
        kept[1] = kept[0];
        kept[0] = out;
        if (frame % 4 == 0) {
            pending = out;
            drawnBuffer = out.samples();
            ready.notify_one();
        } else if (frame % 4 == 3 && out.samples() == drawnBuffer) {
            ++reused;
        }
    });
    const auto gainFrame = [&]() {
        const QVector<qint16> samples = frameSamples(frame, kSamples);
        step.input(Slice::borrowed(samples.constData(), kSamples, frame, 0));
        ++frame;
        fed.store(frame, std::memory_order_relaxed);
    };
    for (int round = 0; round < kRounds; ++round) {
        gainFrame(); // drawn
        await(taken, round + 1);
        gainFrame(); // kept twice
        gainFrame();
        await(letGo, round + 1);
        gainFrame(); // written over the drawn frame's buffer when it is free
    }
    view.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GT(reused, 0);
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
    s.ascanSpacing = 1;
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
