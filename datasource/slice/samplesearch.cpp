#include "datasource/slice/samplesearch.h"

#include "datasource/slice/samplecodes.h"
#include "datasource/slice/slice.h"

#include <algorithm>

namespace zel {
namespace datasource {

namespace {
struct Window
{
    quint32 a = 0;
    quint32 b = 0;
};

// strictLast: the window's unshifted last sample must lie inside the slice
// (maximum and falling-flank searches); otherwise it may equal the count.
bool window(quint32 count, quint32 first, quint32 last, quint32 offset, bool strictLast, Window* w)
{
    if (first > last || count == 0)
        return false;
    if (strictLast ? last >= count : last > count)
        return false;
    const quint64 m = count - 1;
    w->a = quint32(std::min<quint64>(quint64(first) + offset, m));
    w->b = quint32(std::min<quint64>(quint64(last) + offset, m));
    return true;
}

qint32 unshift(quint32 i, quint32 offset) { return qint32(qint64(i) - qint64(offset)); }

qint32 maximumSearch(const qint16* s, quint32 count, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    Window w;
    // Kept as it always was: an invalid window answers 0, not -1.
    if (!window(count, first, last, offset, true, &w))
        return 0;
    qint16 best = -SAMPLE_MAX;
    quint32 index = 0;
    for (quint32 i = w.a; i <= w.b; ++i) {
        if (s[i] > best) {
            best = s[i];
            index = i;
        }
    }
    return best < threshold ? -1 : unshift(index, offset);
}

qint32 minimumSearch(const qint16* s, quint32 count, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    Window w;
    if (!window(count, first, last, offset, false, &w))
        return -1;
    qint16 best = SAMPLE_MAX;
    quint32 index = 0;
    for (quint32 i = w.a; i <= w.b; ++i) {
        if (s[i] < best) {
            best = s[i];
            index = i;
        }
    }
    return best > threshold ? -1 : unshift(index, offset);
}

qint32 absolutePeakSearch(
    const qint16* s, quint32 count, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    Window w;
    if (!window(count, first, last, offset, false, &w))
        return -1;
    qint16 best = 0;
    quint32 index = w.a;
    for (quint32 i = w.a; i <= w.b; ++i) {
        const qint16 m = magnitude16(s[i]);
        if (m > best) {
            best = m;
            index = i;
        }
    }
    return best < magnitude16(threshold) ? -1 : unshift(index, offset);
}

enum class Flank { Rising, Falling, Absolute };

qint32 flankSearch(Flank kind, const qint16* s, quint32 count, quint32 first, quint32 last, qint16 threshold,
    quint32 offset)
{
    Window w;
    if (!window(count, first, last, offset, kind == Flank::Falling, &w) || w.b < w.a)
        return -1;
    const qint16 level = magnitude16(threshold);
    for (quint32 i = w.a; i <= w.b; ++i) {
        const bool met = kind == Flank::Rising ? s[i] >= threshold
            : kind == Flank::Falling           ? s[i] <= threshold
                                               : magnitude16(s[i]) >= level;
        if (met)
            return unshift(i, offset);
    }
    return -1;
}
} // namespace

qint32 findPeakSigned(const qint16* samples, quint32 count, quint32 first, quint32 last, qint16 threshold,
    quint32 offset)
{
    if (!samples)
        count = 0;
    return threshold < 0 ? minimumSearch(samples, count, first, last, threshold, offset)
                         : maximumSearch(samples, count, first, last, threshold, offset);
}

qint32 findFlankSigned(const qint16* samples, quint32 count, quint32 first, quint32 last, qint16 threshold,
    quint32 offset)
{
    if (!samples)
        count = 0;
    return flankSearch(threshold < 0 ? Flank::Falling : Flank::Rising, samples, count, first, last, threshold,
        offset);
}

qint32 findPeak(const qint16* samples, quint32 count, bool absolute, quint32 first, quint32 last,
    qint16 threshold, quint32 offset)
{
    if (!absolute)
        return findPeakSigned(samples, count, first, last, threshold, offset);
    return absolutePeakSearch(samples, samples ? count : 0, first, last, threshold, offset);
}

qint32 findFlank(const qint16* samples, quint32 count, bool absolute, quint32 first, quint32 last,
    qint16 threshold, quint32 offset)
{
    if (!absolute)
        return findFlankSigned(samples, count, first, last, threshold, offset);
    return flankSearch(Flank::Absolute, samples, samples ? count : 0, first, last, threshold, offset);
}

qint32 findPeak(const Slice& slice, bool absolute, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    return findPeak(slice.samples(), slice.sampleQty(), absolute, first, last, threshold, offset);
}

qint32 findFlank(const Slice& slice, bool absolute, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    return findFlank(slice.samples(), slice.sampleQty(), absolute, first, last, threshold, offset);
}

qint32 findPeakSigned(const Slice& slice, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    return findPeakSigned(slice.samples(), slice.sampleQty(), first, last, threshold, offset);
}

qint32 findFlankSigned(const Slice& slice, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    return findFlankSigned(slice.samples(), slice.sampleQty(), first, last, threshold, offset);
}

qint32 lastValidIndex(const Slice& slice)
{
    const qint16* s = slice.samples();
    for (qint64 i = qint64(slice.sampleQty()) - 1; i >= 0; --i) {
        if (magnitude16(s[i]) <= SAMPLE_MAX)
            return qint32(i);
    }
    return -1;
}

} // namespace datasource
} // namespace zel
