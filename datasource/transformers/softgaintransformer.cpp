#include "datasource/transformers/softgaintransformer.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZEL_GAIN_KERNEL 1
#endif

namespace zel {
namespace datasource {

SoftGainTransformer::SoftGainTransformer(QObject* parent)
    : Transformer(parent)
{
}

SoftGainTransformer::SoftGainTransformer(QObject* parent, const TransformerSettings& settings)
    : Transformer(parent, settings)
    , mGainFactor(std::pow(10.0, settings.softGain / 20.0))
{
    buildTable();
}

SoftGainTransformer::~SoftGainTransformer() = default;

const TransformerStepCreator* SoftGainTransformer::creator()
{
    static const TransformerStepCreatorT<SoftGainTransformer> instance;
    return &instance;
}

void SoftGainTransformer::setSettings(const TransformerSettings& settings)
{
    Transformer::setSettings(settings);
    mGainFactor = std::pow(10.0, settings.softGain / 20.0);
    buildTable();
}

qint16 SoftGainTransformer::gained(qint32 s, double factor, qint32 lo, qint32 hi)
{
    // Values outside the limits (the sample codes among them) stay.
    if (s > hi || s < lo)
        return qint16(s);
    // Clamped in double first: a large gain must not overflow the int.
    const double g = std::min(std::max(std::floor(double(s) * factor + 0.5), double(lo)), double(hi));
    return qint16(g);
}

namespace {
#if ZEL_GAIN_KERNEL
// The fixed-point form of the gain, g = floor((s * M + 2^(K-1)) / 2^K) with
// M = mh * 2^16 + ml, worked out in 16-bit lanes: the low limb's product
// only carries into the high one, so
// g = (s * mh + 2^(K-17) + mulhi(s, ml)) >> (K - 16) exactly, in 32 bits;
// it is narrowed with saturation and clamped to the limits. Each sample is
// paired with its own low-limb term, so that one multiply-add by (mh, 1)
// gives the 32-bit sum; pairing and narrowing both work within 128-bit
// lanes, which keeps the samples in their order.
using FixedGain = SoftGainTransformer::FixedGain;
using FixedKernel = void (*)(const qint16* in, qint16* out, quint32 n, const FixedGain& p, qint16 lo, qint16 hi);

// Sixteen samples at a time over the first n rounded down to a multiple of
// 16; values outside the limits stay. With ClampsKeepCodes they stay by
// the clamps alone, two operations fewer than a comparison and a blend:
// min(max(g, min(s, lo)), max(s, hi)) is the clamped g within the limits
// and s outside them wherever g lies on s's side of zero at least as far
// out as s (a gain of at least 1, limits around 0), which the exactness
// check confirms.
template <bool ClampsKeepCodes>
__attribute__((target("avx2"))) void gainFixedAvx2(
    const qint16* in, qint16* out, quint32 n, const FixedGain& p, qint16 lo, qint16 hi)
{
    const __m256i ml = _mm256_set1_epi16(p.ml);
    const __m256i round = _mm256_set1_epi16(p.round);
    const __m256i factor = _mm256_set1_epi32(qint32((1u << 16) | quint16(p.mh)));
    const __m128i shift = _mm_cvtsi32_si128(p.shift);
    const __m256i vlo = _mm256_set1_epi16(lo);
    const __m256i vhi = _mm256_set1_epi16(hi);
    const quint32 m = n & ~15u;
#pragma GCC unroll 4
    for (quint32 i = 0; i < m; i += 16) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        const __m256i d = _mm256_add_epi16(_mm256_mulhi_epi16(s, ml), round);
        const __m256i low = _mm256_sra_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(s, d), factor), shift);
        const __m256i high = _mm256_sra_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(s, d), factor), shift);
        const __m256i packed = _mm256_packs_epi32(low, high);
        __m256i result;
        if constexpr (ClampsKeepCodes) {
            result = _mm256_min_epi16(
                _mm256_max_epi16(packed, _mm256_min_epi16(s, vlo)), _mm256_max_epi16(s, vhi));
        } else {
            const __m256i g = _mm256_min_epi16(_mm256_max_epi16(packed, vlo), vhi);
            const __m256i outside = _mm256_or_si256(_mm256_cmpgt_epi16(s, vhi), _mm256_cmpgt_epi16(vlo, s));
            result = _mm256_blendv_epi8(g, s, outside);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), result);
    }
}

// Thirty-two at a time, over the first n rounded down to a multiple of 32.
// GCC 12 warns about the undefined pass-through operands of its own
// intrinsics.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
__attribute__((target("avx512f,avx512bw"))) void gainFixedAvx512(
    const qint16* in, qint16* out, quint32 n, const FixedGain& p, qint16 lo, qint16 hi)
{
    const __m512i ml = _mm512_set1_epi16(p.ml);
    const __m512i round = _mm512_set1_epi16(p.round);
    const __m512i factor = _mm512_set1_epi32(qint32((1u << 16) | quint16(p.mh)));
    const __m128i shift = _mm_cvtsi32_si128(p.shift);
    const __m512i vlo = _mm512_set1_epi16(lo);
    const __m512i vhi = _mm512_set1_epi16(hi);
    // Within the limits exactly when s - lo, unsigned, is at most hi - lo.
    const __m512i range = _mm512_set1_epi16(qint16(quint16(hi - lo)));
    const quint32 m = n & ~31u;
    // Unrolled: the loop is bound by the vector units, and a longer body
    // keeps more of them busy per iteration.
#pragma GCC unroll 4
    for (quint32 i = 0; i < m; i += 32) {
        const __m512i s = _mm512_loadu_si512(in + i);
        const __m512i d = _mm512_add_epi16(_mm512_mulhi_epi16(s, ml), round);
        const __m512i low = _mm512_sra_epi32(_mm512_madd_epi16(_mm512_unpacklo_epi16(s, d), factor), shift);
        const __m512i high = _mm512_sra_epi32(_mm512_madd_epi16(_mm512_unpackhi_epi16(s, d), factor), shift);
        const __mmask32 inside = _mm512_cmple_epu16_mask(_mm512_sub_epi16(s, vlo), range);
        const __m512i g = _mm512_max_epi16(_mm512_packs_epi32(low, high), vlo);
        _mm512_storeu_si512(out + i, _mm512_mask_min_epi16(s, inside, g, vhi));
    }
}
#pragma GCC diagnostic pop

// The widest fixed-point kernel this processor runs and how many samples it
// leaves to the table (n modulo its width). AVX-512 keeps the values
// outside the limits by a mask either way.
FixedKernel fixedKernel(bool clampsKeepCodes, quint32* width)
{
    static const bool wide = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    static const bool avx2 = __builtin_cpu_supports("avx2");
    *width = wide ? 32 : 16;
    if (wide)
        return gainFixedAvx512;
    if (!avx2)
        return nullptr;
    return clampsKeepCodes ? gainFixedAvx2<true> : gainFixedAvx2<false>;
}

// The table's arithmetic over the first n samples rounded down to a
// multiple of 16, in double as the table (no fused multiply-add, which would
// round differently): the product plus 0.5, clamped to the limits and
// floored (AVX2 clamps in double, so that its conversion never overflows;
// AVX-512 clamps the floored value in 16 bits); values outside the limits
// stay.
using GainKernel = void (*)(const qint16* in, qint16* out, quint32 n, double factor, qint16 lo, qint16 hi);

__attribute__((target("avx2"))) void gainAvx2(
    const qint16* in, qint16* out, quint32 n, double factor, qint16 lo, qint16 hi)
{
    const __m256d f = _mm256_set1_pd(factor);
    const __m256d half = _mm256_set1_pd(0.5);
    const __m256d dlo = _mm256_set1_pd(lo);
    const __m256d dhi = _mm256_set1_pd(hi);
    const __m128i vlo = _mm_set1_epi16(lo);
    const __m128i vhi = _mm_set1_epi16(hi);
    const quint32 m = n & ~15u;
    for (quint32 i = 0; i < m; i += 8) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m256i s32 = _mm256_cvtepi16_epi32(s);
        __m256d a = _mm256_cvtepi32_pd(_mm256_castsi256_si128(s32));
        __m256d b = _mm256_cvtepi32_pd(_mm256_extracti128_si256(s32, 1));
        a = _mm256_floor_pd(_mm256_min_pd(_mm256_max_pd(_mm256_add_pd(_mm256_mul_pd(a, f), half), dlo), dhi));
        b = _mm256_floor_pd(_mm256_min_pd(_mm256_max_pd(_mm256_add_pd(_mm256_mul_pd(b, f), half), dlo), dhi));
        const __m128i g = _mm_packs_epi32(_mm256_cvttpd_epi32(a), _mm256_cvttpd_epi32(b));
        const __m128i outside = _mm_or_si128(_mm_cmpgt_epi16(s, vhi), _mm_cmpgt_epi16(vlo, s));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_blendv_epi8(g, s, outside));
    }
}

// Sixteen at a time; the conversion floors by its own rounding mode. GCC 12
// warns about the undefined pass-through operands of its own intrinsics.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
__attribute__((target("avx512f,avx512bw,avx512vl,avx512dq"))) void gainAvx512(
    const qint16* in, qint16* out, quint32 n, double factor, qint16 lo, qint16 hi)
{
    const __m512d f = _mm512_set1_pd(factor);
    const __m512d half = _mm512_set1_pd(0.5);
    const __m256i vlo = _mm256_set1_epi16(lo);
    const __m256i vhi = _mm256_set1_epi16(hi);
    for (quint32 i = 0; i + 16 <= n; i += 16) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        const __m512i s32 = _mm512_cvtepi16_epi32(s);
        __m512d a = _mm512_cvtepi32_pd(_mm512_castsi512_si256(s32));
        __m512d b = _mm512_cvtepi32_pd(_mm512_extracti64x4_epi64(s32, 1));
        a = _mm512_add_pd(_mm512_mul_pd(a, f), half);
        b = _mm512_add_pd(_mm512_mul_pd(b, f), half);
        // Floored, narrowed with saturation and clamped in 16 bits: the
        // same as clamping in double first, since the limits are whole
        // 16-bit numbers (a product beyond 32 bits fails the table check).
        const __m256i ia = _mm512_cvt_roundpd_epi32(a, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
        const __m256i ib = _mm512_cvt_roundpd_epi32(b, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
        const __m256i g = _mm256_min_epi16(
            _mm256_max_epi16(_mm512_cvtsepi32_epi16(_mm512_inserti64x4(_mm512_castsi256_si512(ia), ib, 1)), vlo),
            vhi);
        const __mmask16 outside = _mm256_cmpgt_epi16_mask(s, vhi) | _mm256_cmpgt_epi16_mask(vlo, s);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_mask_blend_epi16(outside, g, s));
    }
}
#pragma GCC diagnostic pop

// The widest kernel this processor runs, none without AVX2.
GainKernel gainKernel()
{
    static const GainKernel kernel = [] () -> GainKernel {
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
            && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq"))
            return gainAvx512;
        if (__builtin_cpu_supports("avx2"))
            return gainAvx2;
        return nullptr;
    }();
    return kernel;
}
#endif
} // namespace

void SoftGainTransformer::buildTable()
{
    mKernel = Kernel::Table;
    mClampsKeepCodes = false;
    if (mSettings.softGain == 0.0) {
        mTable.clear();
        return;
    }
    mTable.resize(65536);
    for (qint32 s = -32768; s <= 32767; ++s)
        mTable[quint16(qint16(s))] = gained(s, mGainFactor, mSettings.minAmplitude, mSettings.maxAmplitude);
    chooseKernel();
}

void SoftGainTransformer::chooseKernel()
{
#if ZEL_GAIN_KERNEL
    // A kernel is used only when it gives the table's value for every
    // sample (limits outside 16 bits or a factor the double product cannot
    // hold keep the table).
    const qint32 lo = mSettings.minAmplitude;
    const qint32 hi = mSettings.maxAmplitude;
    if (lo < -32768 || hi > 32767 || lo > hi || !(mGainFactor > 0.0) || !(mGainFactor < 65536.0))
        return;
    QVector<qint16> all(65536);
    QVector<qint16> out(65536);
    for (qint32 s = -32768; s <= 32767; ++s)
        all[s + 32768] = qint16(s);
    const auto exact = [&]() {
        for (qint32 s = -32768; s <= 32767; ++s) {
            if (out[s + 32768] != mTable[quint16(qint16(s))])
                return false;
        }
        return true;
    };
    quint32 width = 0;
    // The widest K with mh in 15 bits, then one less (its rounding term can
    // overflow 16 bits for the lowest sample); for each the nearest M, then
    // its neighbours, as the double product's own rounding may side with
    // either. The kernel that keeps the values outside the limits by its
    // clamps is tried first.
    int widest = 31;
    while (widest > 17 && std::ldexp(mGainFactor, widest) >= 2147418112.0)
        --widest;
    FixedKernel tried = nullptr;
    for (const bool clampsKeepCodes : { true, false }) {
        const FixedKernel fixed = fixedKernel(clampsKeepCodes, &width);
        if (!fixed || fixed == tried || !(mGainFactor < 16384.0))
            break;
        tried = fixed;
        for (int k = widest; k >= widest - 1 && k >= 17; --k) {
            const qint64 nearest = std::llround(std::ldexp(mGainFactor, k));
            for (const qint64 m : { nearest, nearest - 1, nearest + 1 }) {
                FixedGain p;
                p.ml = qint16(quint16(quint64(m) & 0xffffu));
                const qint64 mh = (m - p.ml) >> 16;
                if (mh <= 0 || mh > 32767)
                    continue;
                p.mh = qint16(mh);
                p.round = qint16(1 << (k - 17));
                p.shift = k - 16;
                fixed(all.constData(), out.data(), 65536, p, qint16(lo), qint16(hi));
                if (exact()) {
                    mFixed = p;
                    mClampsKeepCodes = clampsKeepCodes;
                    mKernel = Kernel::FixedPoint;
                    return;
                }
            }
        }
    }
    if (!gainKernel())
        return;
    gainKernel()(all.constData(), out.data(), 65536, mGainFactor, qint16(lo), qint16(hi));
    if (exact())
        mKernel = Kernel::Double;
#endif
}

void SoftGainTransformer::apply(const qint16* in, qint16* out, quint32 n) const
{
    quint32 i = 0;
#if ZEL_GAIN_KERNEL
    const qint16 lo = qint16(mSettings.minAmplitude);
    const qint16 hi = qint16(mSettings.maxAmplitude);
    if (mKernel == Kernel::FixedPoint) {
        quint32 width = 0;
        fixedKernel(mClampsKeepCodes, &width)(in, out, n, mFixed, lo, hi);
        i = n - n % width;
    } else if (mKernel == Kernel::Double) {
        gainKernel()(in, out, n, mGainFactor, lo, hi);
        i = n & ~15u;
    }
#endif
    const qint16* table = mTable.constData();
    for (; i < n; ++i)
        out[i] = table[quint16(in[i])];
}

void SoftGainTransformer::input(const Slice& slice)
{
    if (mSettings.softGain == 0.0 || slice.isNull()) {
        emit output(slice);
        return;
    }
    if (mTable.size() != 65536)
        buildTable();
    // One pass from the input's samples into an owned buffer: the input
    // (often a frame's own bytes) is read once and never copied first.
    qint16* out = nullptr;
    const Slice result = outputFor(slice, &out);
    apply(slice.samples(), out, result.sampleQty());
    emit output(result);
}

Slice SoftGainTransformer::outputFor(const Slice& slice, qint16** samples)
{
    for (Slice& spare : mSpares) {
        if ((*samples = spare.reuseAs(slice)))
            return spare;
    }
    // Every kept buffer is still held (or of another size): a new one
    // takes the place of the oldest, which its holders let go in time.
    Slice& spare = mSpares[mNextSpare];
    mNextSpare = (mNextSpare + 1) % SpareQty;
    spare = slice;
    *samples = spare.dataForOverwrite();
    return spare;
}

void SoftGainTransformer::reset()
{
    Transformer::reset();
    for (Slice& spare : mSpares)
        spare = Slice();
}

} // namespace datasource
} // namespace zel
