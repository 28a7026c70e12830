#include "datasource/slice/samplesearch.h"

#include "datasource/slice/samplecodes.h"
#include "datasource/slice/slice.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zel {
namespace datasource {

namespace {
struct Window
{
    quint32 a = 0;
    quint32 b = 0;
};

// The part of the shifted window [first + offset, last + offset] that lies
// on the slice; false when nothing of it does, or the window is reversed.
bool window(quint32 count, quint32 first, quint32 last, quint32 offset, Window* w)
{
    if (first > last || count == 0)
        return false;
    const quint64 a = quint64(first) + offset;
    if (a >= count)
        return false;
    w->a = quint32(a);
    w->b = quint32(std::min<quint64>(quint64(last) + offset, count - 1));
    return true;
}

qint32 unshift(quint32 i, quint32 offset) { return qint32(qint64(i) - qint64(offset)); }

// Reductions of s[a..b] (inclusive), eight samples at a time: the searches
// below find the extreme first and then its first position, which gives
// what a single strict left-to-right walk gives.
enum class Reduce { Max, Min, Magnitude };

// The codes above SAMPLE_MAX (no data, no interface, filtered) have no
// amplitude: a search reads them as a value that wins nothing, never as the
// largest echo of the window. The raw beams of a frame have no codes (a value
// past full scale is a saturated sample): largestMagnitude reads them all.
template <Reduce kind> constexpr qint16 neutral()
{
    return kind == Reduce::Max ? qint16(-32768) : kind == Reduce::Min ? qint16(32767) : qint16(0);
}

inline bool hasAmplitude(qint16 v) { return v >= -SAMPLE_MAX && v <= SAMPLE_MAX; }

#if defined(__SSE2__)
template <Reduce kind, bool skipCodes>
inline __m128i combine(__m128i acc, __m128i v)
{
    if (kind == Reduce::Magnitude && skipCodes) {
        // A code's magnitude is above SAMPLE_MAX (or -32768, which wins
        // nothing): it reads as 0, the neutral magnitude.
        const __m128i m = _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v));
        return _mm_max_epi16(acc, _mm_andnot_si128(_mm_cmpgt_epi16(m, _mm_set1_epi16(SAMPLE_MAX)), m));
    }
    if (skipCodes) {
        const __m128i outside = _mm_or_si128(
            _mm_cmpgt_epi16(v, _mm_set1_epi16(SAMPLE_MAX)), _mm_cmplt_epi16(v, _mm_set1_epi16(-SAMPLE_MAX)));
        v = _mm_or_si128(_mm_andnot_si128(outside, v), _mm_and_si128(outside, _mm_set1_epi16(neutral<kind>())));
    }
    if (kind == Reduce::Max)
        return _mm_max_epi16(acc, v);
    if (kind == Reduce::Min)
        return _mm_min_epi16(acc, v);
    // magnitude16: the wrapping negation leaves -32768 as it is.
    return _mm_max_epi16(acc, _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)));
}
#endif

template <Reduce kind, bool skipCodes>
inline qint16 one(qint16 acc, qint16 v)
{
    if (skipCodes && !hasAmplitude(v))
        v = neutral<kind>();
    if (kind == Reduce::Max)
        return std::max(acc, v);
    if (kind == Reduce::Min)
        return std::min(acc, v);
    return std::max(acc, magnitude16(v));
}

#if defined(__SSE2__)
// The largest and the smallest sample of s[a..b], sixteen samples a turn:
// a window whose samples all lie within +-SAMPLE_MAX holds no code.
inline void sampleRange(const qint16* s, quint32 a, quint32 b, qint16* hi, qint16* lo)
{
    __m128i top = _mm_set1_epi16(-32768);
    __m128i top2 = top;
    __m128i bottom = _mm_set1_epi16(32767);
    __m128i bottom2 = bottom;
    quint32 i = a;
    for (; i + 16 <= b + 1; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 8));
        top = _mm_max_epi16(top, v);
        bottom = _mm_min_epi16(bottom, v);
        top2 = _mm_max_epi16(top2, v2);
        bottom2 = _mm_min_epi16(bottom2, v2);
    }
    top = _mm_max_epi16(top, top2);
    bottom = _mm_min_epi16(bottom, bottom2);
    alignas(16) qint16 tops[8];
    alignas(16) qint16 bottoms[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(tops), top);
    _mm_store_si128(reinterpret_cast<__m128i*>(bottoms), bottom);
    qint16 h = tops[0];
    qint16 l = bottoms[0];
    for (int k = 1; k < 8; ++k) {
        h = std::max(h, tops[k]);
        l = std::min(l, bottoms[k]);
    }
    for (; i <= b; ++i) {
        h = std::max(h, s[i]);
        l = std::min(l, s[i]);
    }
    *hi = h;
    *lo = l;
}
#endif

template <Reduce kind, bool skipCodes = true>
qint16 reduce(const qint16* s, quint32 a, quint32 b, qint16 start)
{
    qint16 result = start;
    quint32 i = a;
#if defined(__SSE2__)
    if (skipCodes && b - a + 1 >= 16) {
        // Most windows hold no code: their largest and smallest samples say
        // so, and give the extreme without skipping sample by sample.
        qint16 hi = 0;
        qint16 lo = 0;
        sampleRange(s, a, b, &hi, &lo);
        if (hi <= SAMPLE_MAX && lo >= -SAMPLE_MAX) {
            const qint16 extreme = kind == Reduce::Max ? hi
                : kind == Reduce::Min                  ? lo
                                                       : std::max(hi, qint16(-lo));
            return one<kind, false>(start, extreme);
        }
    }
    if (b - a + 1 >= 16) {
        // Two accumulators, sixteen samples a turn: the extreme is the same
        // in any order, and the two chains overlap.
        __m128i acc = _mm_set1_epi16(start);
        __m128i acc2 = acc;
        for (; i + 16 <= b + 1; i += 16) {
            acc = combine<kind, skipCodes>(acc, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
            acc2 = combine<kind, skipCodes>(acc2, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 8)));
        }
        for (; i + 8 <= b + 1; i += 8)
            acc = combine<kind, skipCodes>(acc, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
        acc = kind == Reduce::Min ? _mm_min_epi16(acc, acc2) : _mm_max_epi16(acc, acc2);
        alignas(16) qint16 lanes[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), acc);
        for (qint16 lane : lanes)
            result = one<kind, skipCodes>(result, lane);
    }
#endif
    for (; i <= b; ++i)
        result = one<kind, skipCodes>(result, s[i]);
    return result;
}

// The first index of s[a..b] that holds `value` (whose magnitude, as
// magnitude16 gives it, is `value` with ofMagnitude), eight samples at a
// time; b + 1 when none does. The searches find their extreme first, then
// this.
template <bool ofMagnitude> inline quint32 firstIndexOf(const qint16* s, quint32 a, quint32 b, qint16 value)
{
    quint32 i = a;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(value);
    // Sixteen samples a turn while none matches; the eight-sample walk
    // below then finds the first that does.
    for (; i + 16 <= b + 1; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 8));
        if (ofMagnitude) {
            v = _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v));
            v2 = _mm_max_epi16(v2, _mm_sub_epi16(_mm_setzero_si128(), v2));
        }
        if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, wanted), _mm_cmpeq_epi16(v2, wanted))) != 0)
            break;
    }
    for (; i + 8 <= b + 1; i += 8) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        // The wrapping negation leaves -32768 as it is, as magnitude16 does.
        if (ofMagnitude)
            v = _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v));
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(v, wanted));
        if (mask != 0)
            return i + quint32(__builtin_ctz(unsigned(mask))) / 2;
    }
#endif
    for (; i <= b; ++i) {
        if ((ofMagnitude ? magnitude16(s[i]) : s[i]) == value)
            return i;
    }
    return b + 1;
}

qint32 maximumSearch(const qint16* s, quint32 count, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    Window w;
    if (!window(count, first, last, offset, &w))
        return -1;
    qint16 best = -SAMPLE_MAX;
    quint32 index = 0;
    const qint16 top = reduce<Reduce::Max>(s, w.a, w.b, best);
    if (top > best) {
        best = top;
        index = firstIndexOf<false>(s, w.a, w.b, top);
    }
    return best < threshold ? -1 : unshift(index, offset);
}

qint32 minimumSearch(const qint16* s, quint32 count, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    Window w;
    if (!window(count, first, last, offset, &w))
        return -1;
    qint16 best = SAMPLE_MAX;
    quint32 index = 0;
    const qint16 bottom = reduce<Reduce::Min>(s, w.a, w.b, best);
    if (bottom < best) {
        best = bottom;
        index = firstIndexOf<false>(s, w.a, w.b, bottom);
    }
    return best > threshold ? -1 : unshift(index, offset);
}

qint32 absolutePeakSearch(
    const qint16* s, quint32 count, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    Window w;
    if (!window(count, first, last, offset, &w))
        return -1;
    qint16 best = 0;
    quint32 index = w.a;
    const qint16 top = reduce<Reduce::Magnitude>(s, w.a, w.b, best);
    if (top > best) {
        best = top;
        index = firstIndexOf<true>(s, w.a, w.b, top);
    }
    return best < magnitude16(threshold) ? -1 : unshift(index, offset);
}

enum class Flank { Rising, Falling, Absolute };

qint32 flankSearch(Flank kind, const qint16* s, quint32 count, quint32 first, quint32 last, qint16 threshold,
    quint32 offset)
{
    Window w;
    if (!window(count, first, last, offset, &w))
        return -1;
    const qint16 level = magnitude16(threshold);
    quint32 i = w.a;
#if defined(__SSE2__)
    // Eight samples a compare: a lane misses when it is a code or does not
    // meet the level; the first lane that does not miss is the flank.
    const __m128i top = _mm_set1_epi16(SAMPLE_MAX);
    const __m128i bottom = _mm_set1_epi16(-SAMPLE_MAX);
    const __m128i bound = _mm_set1_epi16(kind == Flank::Absolute ? level : threshold);
    for (; i + 8 <= w.b + 1; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i codes = _mm_or_si128(_mm_cmpgt_epi16(v, top), _mm_cmplt_epi16(v, bottom));
        __m128i unmet;
        if (kind == Flank::Rising)
            unmet = _mm_cmplt_epi16(v, bound);
        else if (kind == Flank::Falling)
            unmet = _mm_cmpgt_epi16(v, bound);
        else // the wrapping negation leaves -32768, a code, as magnitude16 does
            unmet = _mm_cmplt_epi16(_mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)), bound);
        const unsigned met = ~unsigned(_mm_movemask_epi8(_mm_or_si128(codes, unmet))) & 0xFFFFu;
        if (met != 0)
            return unshift(i + quint32(__builtin_ctz(met)) / 2, offset);
    }
#endif
    for (; i <= w.b; ++i) {
        if (!hasAmplitude(s[i]))
            continue;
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

SampleWindow windowOnBeam(double first, double last, quint32 count)
{
    SampleWindow w;
    // Also refuses a number that is not one.
    if (!(first <= last))
        return w;
    const double a = std::max(0.0, std::floor(first));
    const double b = std::min(double(count) - 1.0, std::floor(last));
    if (!(a <= b))
        return w;
    w.first = quint32(a);
    w.last = quint32(b);
    return w;
}

qint16 largestMagnitude(const qint16* samples, quint32 count)
{
    return samples && count ? reduce<Reduce::Magnitude, false>(samples, 0, count - 1, 0) : 0;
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
