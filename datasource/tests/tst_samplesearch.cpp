#include "datasourcetest.h"

#include "datasource/slice/samplesearch.h"

#include <gtest/gtest.h>

using namespace zel::datasource;

namespace {
enum Search { Peak, Flank };
struct Case
{
    const char* what;
    Search search;
    bool absolute;
    QVector<qint16> samples;
    quint32 first;
    quint32 last;
    qint16 threshold;
    quint32 offset;
    qint32 expected;
};
} // namespace

TEST(SampleSearch, PeakAndFlankTable)
{
    const Case cases[] = {
        { "first of two equal maxima", Peak, false, { 0, 500, 1200, 1200, 800 }, 0, 4, 1000, 0, 2 },
        { "maximum below threshold", Peak, false, { 0, 500, 1200, 1200, 800 }, 0, 4, 1300, 0, -1 },
        { "minimum", Peak, false, { 0, -500, -1200, 300 }, 0, 3, -1000, 0, 2 },
        { "minimum above threshold", Peak, false, { 0, -500, -1200, 300 }, 0, 3, -1300, 0, -1 },
        { "reversed window, maximum answers 0", Peak, false, { 1, 2, 3 }, 2, 1, 0, 0, 0 },
        { "reversed window, minimum", Peak, false, { 1, 2, 3 }, 2, 1, -5, 0, -1 },
        { "last = count, maximum", Peak, false, { 1, 2, 3 }, 0, 3, 0, 0, 0 },
        { "last = count, minimum clamps", Peak, false, { 1, -2, -3 }, 0, 3, -1, 0, 2 },
        { "last = count, absolute clamps", Peak, true, { 1, -2, -3 }, 0, 3, 1, 0, 2 },
        { "last = count, falling flank", Flank, false, { 1, -2, -3 }, 0, 3, -1, 0, -1 },
        { "last = count, rising flank clamps", Flank, false, { 1, 2, 3 }, 0, 3, 3, 0, 2 },
        { "rising flank", Flank, false, { 0, 999, 1000, 2000 }, 0, 3, 1000, 0, 2 },
        { "falling flank", Flank, false, { 0, -999, -1000 }, 0, 2, -1000, 0, 2 },
        { "absolute flank", Flank, true, { 0, -1500 }, 0, 1, -1000, 0, 1 },
        { "offset shifts the window", Peak, false, { 0, 0, 0, 1, 9, 2, 50 }, 0, 2, 1, 3, 1 },
        { "window past the end clamps", Peak, true, { 0, 0, 5, 7 }, 1, 3, 1, 2, 1 },
        { "absolute, zero threshold over zeros: window start", Peak, true, { 0, 0, 0, 0 }, 1, 3, 0, 0, 1 },
        { "absolute, -32768 never beats a positive", Peak, true, { 10, -32768, 5 }, 0, 2, 1, 0, 0 },
        { "empty slice", Flank, true, {}, 0, 0, 0, 0, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Slice s = c.samples.isEmpty() ? Slice() : dstest::sliceOf(c.samples);
        const qint32 got = c.search == Peak ? findPeak(s, c.absolute, c.first, c.last, c.threshold, c.offset)
                                            : findFlank(s, c.absolute, c.first, c.last, c.threshold, c.offset);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(SampleSearch, SignedDispatchersIgnoreNothingButTheAbsoluteChoice)
{
    const Slice s = dstest::sliceOf({ 0, -900, 800 });
    EXPECT_EQ(findPeakSigned(s, 0, 2, 0, 0), 2);
    EXPECT_EQ(findPeak(s, true, 0, 2, 0, 0), 1);
    EXPECT_EQ(findFlankSigned(s, 0, 2, -500, 0), 1);
}

TEST(SampleSearch, LastValidIndexSkipsTheCodes)
{
    EXPECT_EQ(lastValidIndex(dstest::sliceOf({ 10, 20, 32753, 32754 })), 1);
    EXPECT_EQ(lastValidIndex(dstest::sliceOf({ 32755, 32753 })), -1);
    EXPECT_EQ(lastValidIndex(Slice()), -1);
    EXPECT_EQ(lastValidIndex(dstest::sliceOf({ -32752, 32755 })), 0);
}
