#include "views/draw/cursors/curvereachtable.h"

#include "datasource/slice/samplecodes.h"

#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr qint16 kNoneAbove = std::numeric_limits<qint16>::max();

} // namespace

void CurveReachTable::build(quint64 revision, int lowestRow, int bound, const double* row0, const double* lowRow,
    const QList<int>& sections, double sectionFactor)
{
    const size_t n = size_t(qMax(0, bound));
    mBelow.assign(n, kNoneAbove);
    mCurve.assign(n, 0.0);
    // The factor is the product of a section's factors in their order, as
    // the search always raised it.
    int nextSection = 0;
    double factor = 1.0;
    for (int k = 0; k < int(n); ++k) {
        while (nextSection < sections.size() && sections.at(nextSection) <= k) {
            factor *= sectionFactor;
            ++nextSection;
        }
        if (!(row0[k] > 0.0) || lowRow[k] < 0.0)
            continue;
        mCurve[size_t(k)] = factor * row0[k];
        // The screen codes' rounding of the level: a level past the largest
        // code (or none at all) is reached by no sample.
        const double level = lowRow[k] * factor * 32752 * 0.005;
        if (level < double(kNoneAbove) + 0.5)
            mBelow[size_t(k)] = qint16(qRound(level) - 1);
    }
    mRevision = revision;
    mLowestRow = lowestRow;
    mBound = bound;
}

CurveReachTable::Result CurveReachTable::search(const qint16* samples, int first, int last) const
{
    Result r;
    const qint16* below = mBelow.data() + first;
    const double* curve = mCurve.data() + first;
    const int n = last - first;
    int runStart = 0;
    bool inRun = false;
    const auto step = [&](int i) {
        const int a = samples[i];
        // The codes above full scale have no amplitude: they reach nothing.
        if (a <= below[i] || a > zel::datasource::SAMPLE_MAX) {
            inRun = false;
            return;
        }
        if (!inRun) {
            inRun = true;
            runStart = i;
        }
        const double ratio = a / curve[i];
        if (ratio > r.ratio) {
            r.ratio = ratio;
            r.curve = curve[i];
            r.peak = first + i;
            r.flank = first + runStart;
        }
    };
    int i = 0;
#if defined(__SSE2__)
    // Most samples stand below the lowest curve: eight at a time are passed
    // over until one reaches it.
    for (; i + 8 <= n; i += 8) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below + i));
        if (_mm_movemask_epi8(_mm_cmpgt_epi16(s, b)) == 0) {
            inRun = false;
            continue;
        }
        for (int j = i; j < i + 8; ++j)
            step(j);
    }
#endif
    for (; i < n; ++i)
        step(i);
    r.found = r.ratio > 0.0;
    return r;
}
