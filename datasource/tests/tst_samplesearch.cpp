/*
 * Runs the peak and flank searches over small hand-made beams and compares the returned index with
 * a table, where -1 stands for nothing found. The first tests go through slices; the long-window
 * test passes raw samples and a count, and takes its expected results from two plain walks written
 * here. Window ends are inclusive throughout, and a result is counted from the offset, not from
 * the start of the beam.
 */
#include "datasourcetest.h"

#include "datasource/slice/samplecodes.h"
#include "datasource/slice/samplesearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zel::datasource;

namespace {
enum Search { Peak, Flank };
struct Case
{
    const char* what;
    Search search;
    // When set, only magnitudes count and the threshold's sign is ignored. When clear, a negative
    // threshold asks for a minimum or a falling flank.
    bool absolute;
    QVector<qint16> samples;
    quint32 first;
    quint32 last;
    qint16 threshold;
    // Added to both window ends before reading and taken off the result again. With first 0, last
    // 2 and offset 3 the samples 3 to 5 are read, and a peak at sample 4 is reported as 1.
    quint32 offset;
    qint32 expected;
};
} // namespace

// A sample equal to the threshold meets it: at threshold 1000 the rising flank passes over 999 and
// stops at 1000, index 2. Of equal maxima the first one wins, so the peak of 0, 500, 1200, 1200,
// 800 is index 2.
TEST(SampleSearch, PeakAndFlankTable)
{
    const Case cases[] = {
        { "first of two equal maxima", Peak, false, { 0, 500, 1200, 1200, 800 }, 0, 4, 1000, 0, 2 },
        { "maximum below threshold", Peak, false, { 0, 500, 1200, 1200, 800 }, 0, 4, 1300, 0, -1 },
        { "minimum", Peak, false, { 0, -500, -1200, 300 }, 0, 3, -1000, 0, 2 },
        { "minimum above threshold", Peak, false, { 0, -500, -1200, 300 }, 0, 3, -1300, 0, -1 },
        { "rising flank", Flank, false, { 0, 999, 1000, 2000 }, 0, 3, 1000, 0, 2 },
        { "falling flank", Flank, false, { 0, -999, -1000 }, 0, 2, -1000, 0, 2 },
        { "absolute flank", Flank, true, { 0, -1500 }, 0, 1, -1000, 0, 1 },
        { "offset shifts the window", Peak, false, { 0, 0, 0, 1, 9, 2, 50 }, 0, 2, 1, 3, 1 },
        { "window past the end clamps", Peak, true, { 0, 0, 5, 7 }, 1, 3, 1, 2, 1 },
        { "absolute, zero threshold over zeros: window start", Peak, true, { 0, 0, 0, 0 }, 1, 3, 0, 0, 1 },
        { "absolute, -32768 never beats a positive", Peak, true, { 10, -32768, 5 }, 0, 2, 1, 0, 0 },
        { "empty slice", Flank, true, {}, 0, 0, 0, 0, -1 },
        // The codes above full scale have no amplitude: the echo wins.
        { "no interface beats no echo", Peak, false, { 0, 9001, 0, 32754, 32754 }, 0, 4, 100, 0, 1 },
        { "absolute: filtered and no data", Peak, true, { 32755, -9001, 32753 }, 0, 2, 100, 0, 1 },
        { "only codes: no peak", Peak, false, { 32753, 32754, 32755 }, 0, 2, 100, 0, -1 },
        { "rising flank past the codes", Flank, false, { 32754, 32755, 200, 9001 }, 0, 3, 100, 0, 2 },
        { "absolute flank past the codes", Flank, true, { 32753, -200 }, 0, 1, 100, 0, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A row without samples goes in as the null slice, so its window 0 to 0 has nothing to
        // read even though it names one sample.
        const Slice s = c.samples.isEmpty() ? Slice() : dstest::sliceOf(c.samples);
        const qint32 got = c.search == Peak ? findPeak(s, c.absolute, c.first, c.last, c.threshold, c.offset)
                                            : findFlank(s, c.absolute, c.first, c.last, c.threshold, c.offset);
        EXPECT_EQ(got, c.expected);
    }
}

// Every search reads the part of the shifted window that lies on the beam,
// and finds nothing where no sample of it does: a gate whose end lies past
// the last sample still finds the echo before it.
TEST(SampleSearch, TheWindowIsCutToTheBeamByEverySearch)
{
    // The values set the columns apart. Cut to samples 2 to 5, the maximum is 800 at 4 and the
    // minimum -900 at 5, while the falling flank already stops at -300, index 2. The equal
    // magnitudes of 300 and -300 check that the absolute peak takes the earlier.
    const Slice beam = dstest::sliceOf({ 0, 300, -300, 50, 800, -900 });
    // The order is shared with Row::expected and names, which are both indexed by these values, so
    // the three must change together.
    enum Column { Maximum, Minimum, AbsolutePeak, Rising, Falling, AbsoluteFlank };
    // Each search by its own call: peak or flank, absolute or signed, and the
    // threshold's sign.
    const auto search = [&](int column, quint32 first, quint32 last, quint32 offset, const Slice& s) {
        switch (column) {
        case Maximum: return findPeak(s, false, first, last, 200, offset);
        case Minimum: return findPeak(s, false, first, last, -200, offset);
        case AbsolutePeak: return findPeak(s, true, first, last, 200, offset);
        case Rising: return findFlank(s, false, first, last, 200, offset);
        case Falling: return findFlank(s, false, first, last, -200, offset);
        default: return findFlank(s, true, first, last, 200, offset);
        }
    };
    struct Row
    {
        const char* what;
        quint32 first, last, offset;
        qint32 expected[6]; // maximum, minimum, absolute peak, rising, falling, absolute flank
    };
    // The row ending at 0xFFFFFFFF matters because an inclusive end turned into last + 1 would
    // wrap to 0 in quint32 and leave the window empty. Reversed windows are expected to find
    // nothing; their ends are not swapped.
    const Row rows[] = {
        { "inside the beam", 1, 3, 0, { 1, 2, 1, 1, 2, 1 } },
        { "ending at the count", 2, 6, 0, { 4, 5, 5, 4, 2, 2 } },
        { "ending past the count", 3, 40, 0, { 4, 5, 5, 4, 5, 4 } },
        { "ending at the largest sample number", 3, 0xFFFFFFFFu, 0, { 4, 5, 5, 4, 5, 4 } },
        { "shifted past the count", 0, 3, 3, { 1, 2, 2, 1, 2, 1 } },
        { "starting at the count", 6, 9, 0, { -1, -1, -1, -1, -1, -1 } },
        { "wholly past the beam", 10, 12, 0, { -1, -1, -1, -1, -1, -1 } },
        { "shifted wholly past the beam", 0, 2, 6, { -1, -1, -1, -1, -1, -1 } },
        { "reversed inside the beam", 4, 2, 0, { -1, -1, -1, -1, -1, -1 } },
        { "reversed past the beam", 9, 7, 0, { -1, -1, -1, -1, -1, -1 } },
    };
    const char* names[] = { "maximum", "minimum", "absolute peak", "rising flank", "falling flank",
        "absolute flank" };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        for (int column = Maximum; column <= AbsoluteFlank; ++column) {
            SCOPED_TRACE(names[column]);
            EXPECT_EQ(search(column, r.first, r.last, r.offset, beam), r.expected[column]);
            // The null slice has no samples to cut the window to, so every row must give -1 here,
            // whatever it finds on the beam.
            EXPECT_EQ(search(column, r.first, r.last, r.offset, Slice()), -1);
        }
    }
}

// Gate ends arrive as doubles and become whole sample numbers. Fractions are dropped, so 2.7 to
// 9.9 reads 2 to 9; a start of -20 becomes 0, and an end of 1427 on 1360 samples becomes 1359. A
// NaN start gives an empty window, while an infinite end only means up to the last sample.
TEST(SampleSearch, AGateWindowIsCutToTheBeamAsEveryGateReadsIt)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* what;
        double first, last;
        quint32 count;
        bool empty;
        quint32 a, b;
    };
    const Case cases[] = {
        { "inside", 680, 1000, 1360, false, 680, 1000 },
        { "ending past the last sample", 680, 1427, 1360, false, 680, 1359 },
        { "ending at the count", 680, 1360, 1360, false, 680, 1359 },
        { "starting before the beam", -20, 30, 1360, false, 0, 30 },
        { "fractional samples", 2.7, 9.9, 1360, false, 2, 9 },
        { "one sample", 1359, 1359, 1360, false, 1359, 1359 },
        { "starting at the count", 1360, 1400, 1360, true, 0, 0 },
        { "wholly before the beam", -9, -2, 1360, true, 0, 0 },
        { "reversed", 900, 700, 1360, true, 0, 0 },
        { "reversed past the beam", 1500, 1400, 1360, true, 0, 0 },
        { "no samples", 0, 10, 0, true, 0, 0 },
        { "not a number", nan, 10, 1360, true, 0, 0 },
        { "an endless end", 100, inf, 1360, false, 100, 1359 },
        { "an endless start", inf, inf, 1360, true, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SampleWindow w = windowOnBeam(c.first, c.last, c.count);
        EXPECT_EQ(w.isEmpty(), c.empty);
        // Bounds are compared only for windows that hold a sample; the zeros in the empty rows are
        // not expectations.
        if (!c.empty) {
            EXPECT_EQ(w.first, c.a);
            EXPECT_EQ(w.last, c.b);
        }
    }
}

// The same samples give different peaks: signed with threshold 0 looks for the maximum and finds
// 800 at 2, absolute finds the magnitude 900 at 1. The signed flank still follows the threshold's
// sign, so -500 is met by -900.
TEST(SampleSearch, SignedDispatchersIgnoreNothingButTheAbsoluteChoice)
{
    const Slice s = dstest::sliceOf({ 0, -900, 800 });
    EXPECT_EQ(findPeakSigned(s, 0, 2, 0, 0), 2);
    EXPECT_EQ(findPeak(s, true, 0, 2, 0, 0), 1);
    EXPECT_EQ(findFlankSigned(s, 0, 2, -500, 0), 1);
}

// The result is the index of the last real sample, or -1 if there is none. The row with -32752
// shows that the negative full-scale value still counts as a sample.
TEST(SampleSearch, LastValidIndexSkipsTheCodes)
{
    EXPECT_EQ(lastValidIndex(dstest::sliceOf({ 10, 20, 32753, 32754 })), 1);
    EXPECT_EQ(lastValidIndex(dstest::sliceOf({ 32755, 32753 })), -1);
    EXPECT_EQ(lastValidIndex(Slice()), -1);
    EXPECT_EQ(lastValidIndex(dstest::sliceOf({ -32752, 32755 })), 0);
}

namespace {
// The searches as one left-to-right walk, over a window inside the samples.
qint32 walkPeak(const QVector<qint16>& s, bool absolute, quint32 a, quint32 b, qint16 threshold)
{
    if (absolute) {
        // Starting from 0 at the window's first sample makes a zero threshold return that start
        // when no sample has a magnitude above 0, instead of -1.
        qint16 best = 0;
        quint32 index = a;
        for (quint32 i = a; i <= b; ++i) {
            // Compared as int because the magnitude of -32768 is 32768, which a qint16 cannot
            // hold. This way it is passed over together with the codes.
            if (std::abs(int(s[int(i)])) > SAMPLE_MAX)
                continue;
            // Strictly greater, so that a later sample of equal magnitude does not replace the
            // first.
            if (magnitude16(s[int(i)]) > best) {
                best = magnitude16(s[int(i)]);
                index = i;
            }
        }
        return best < magnitude16(threshold) ? -1 : qint32(index);
    }
    const bool up = threshold >= 0;
    qint16 best = up ? -32752 : 32752;
    // This 0 is never returned by mistake: if no sample replaces best, it still lies on the wrong
    // side of the threshold and the result is -1.
    quint32 index = 0;
    for (quint32 i = a; i <= b; ++i) {
        if (std::abs(int(s[int(i)])) > SAMPLE_MAX)
            continue;
        if (up ? s[int(i)] > best : s[int(i)] < best) {
            best = s[int(i)];
            index = i;
        }
    }
    return (up ? best < threshold : best > threshold) ? -1 : qint32(index);
}

// A flank is the first sample at or beyond the threshold; the sample before it plays no part, so a
// window that starts beyond the threshold returns its own start.
qint32 walkFlank(const QVector<qint16>& s, bool absolute, quint32 a, quint32 b, qint16 threshold)
{
    for (quint32 i = a; i <= b; ++i) {
        const qint16 v = s[int(i)];
        if (std::abs(int(v)) > SAMPLE_MAX)
            continue;
        const bool met = absolute ? magnitude16(v) >= magnitude16(threshold)
            : threshold < 0       ? v <= threshold
                                  : v >= threshold;
        if (met)
            return qint32(i);
    }
    return -1;
}
} // namespace

// Covers 2 sample sets, 5 starts, 8 lengths, 12 thresholds and both modes, 1920 combinations, each
// for peak and flank.
TEST(SampleSearch, LongWindowsFindTheFirstExtremeAndFlankAsAWalkDoes)
{
    // Few distinct values, so that extremes repeat, and the edge values:
    // codes in every long window, then in a few places only (the first
    // samples, one past the middle), with the full-scale edges beside them,
    // so that windows with and without codes are both searched.
    QVector<qint16> s(700);
    quint32 seed = 35;
    for (qint16& v : s) {
        // The fixed seed and the wrapping unsigned arithmetic give the same samples on every run,
        // so a failure can be repeated from its trace.
        seed = seed * 1103515245u + 12345u;
        // The high bits are used because the low bits of such a generator repeat after a short
        // period.
        const quint32 r = (seed >> 16) % 100;
        v = r == 0 ? qint16(-32768) : r == 1 ? qint16(32767) : r == 2 ? qint16(-32767) : qint16(int(r % 9) - 4);
    }
    QVector<qint16> sparse(700);
    for (int i = 0; i < sparse.size(); ++i)
        sparse[i] = qint16(int((quint32(i) * 2654435761u) >> 28) % 9 - 4);
    sparse[0] = SAMPLE_NO_INTERFACE;
    sparse[3] = -32768;
    sparse[410] = SAMPLE_FILTERED;
    // One positive edge and two adjacent negative ones, all of equal magnitude. The window from
    // 100 of length 250 holds all three and no code: its absolute peak must be 200 and its minimum
    // 260, not 261.
    sparse[200] = SAMPLE_MAX;
    sparse[260] = -SAMPLE_MAX;
    sparse[261] = -SAMPLE_MAX;
    const qint16 thresholds[] = { 0, 3, 4, 5, -3, -4, -5, 32767, -32767, SAMPLE_MAX, -SAMPLE_MAX, -32768 };
    for (const QVector<qint16>* samples : { &s, &sparse }) {
        // The walks do not check bounds, so each window has to fit: the longest from 333 ends at
        // 698, inside the 700 samples.
        for (quint32 first : { 0u, 1u, 7u, 100u, 333u }) {
            // Lengths just below, at and just above 16, so that a search taking samples in groups
            // of that size meets a full group as well as a remainder.
            for (quint32 length : { 1u, 15u, 16u, 17u, 31u, 64u, 250u, 366u }) {
                const quint32 last = first + length - 1;
                for (qint16 threshold : thresholds) {
                    for (bool absolute : { false, true }) {
                        SCOPED_TRACE(testing::Message() << (samples == &s ? "codes " : "sparse ") << first << "+"
                                                        << length << " t " << threshold << " abs " << absolute);
                        const quint32 n = quint32(samples->size());
                        // Offset 0 keeps the result counted from the first sample, as the walks
                        // count.
                        EXPECT_EQ(findPeak(samples->constData(), n, absolute, first, last, threshold, 0),
                            walkPeak(*samples, absolute, first, last, threshold));
                        EXPECT_EQ(findFlank(samples->constData(), n, absolute, first, last, threshold, 0),
                            walkFlank(*samples, absolute, first, last, threshold));
                    }
                }
            }
        }
    }
    // Windows whose extremes are cut away: only the window counts.
    QVector<qint16> ramp(64);
    for (int i = 0; i < 64; ++i)
        ramp[i] = qint16(i < 32 ? i : 64 - i);
    // The ramp climbs to 32 at index 32 and falls again. Samples 0 to 20 only climb and peak at
    // their end; 40 to 63 only fall and peak at their start.
    EXPECT_EQ(findPeak(ramp.constData(), 64, false, 0, 20, 0, 0), 20);
    EXPECT_EQ(findPeak(ramp.constData(), 64, false, 40, 63, 0, 0), 40);
    EXPECT_EQ(largestMagnitude(ramp.constData(), 64), 32);
    EXPECT_EQ(largestMagnitude(s.constData(), 0), 0);
}
