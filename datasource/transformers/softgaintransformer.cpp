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
    mKernelExact = false;
    if (mSettings.softGain == 0.0) {
        mTable.clear();
        return;
    }
    mTable.resize(65536);
    for (qint32 s = -32768; s <= 32767; ++s)
        mTable[quint16(qint16(s))] = gained(s, mGainFactor, mSettings.minAmplitude, mSettings.maxAmplitude);
#if ZEL_GAIN_KERNEL
    // The kernel is used only when it gives the table's value for every
    // sample (limits outside 16 bits or a factor the double product cannot
    // hold keep the table).
    const qint32 lo = mSettings.minAmplitude;
    const qint32 hi = mSettings.maxAmplitude;
    if (!gainKernel() || lo < -32768 || hi > 32767 || !(mGainFactor < 65536.0))
        return;
    QVector<qint16> all(65536);
    QVector<qint16> out(65536);
    for (qint32 s = -32768; s <= 32767; ++s)
        all[s + 32768] = qint16(s);
    gainKernel()(all.constData(), out.data(), 65536, mGainFactor, qint16(lo), qint16(hi));
    for (qint32 s = -32768; s <= 32767; ++s) {
        if (out[s + 32768] != mTable[quint16(qint16(s))])
            return;
    }
    mKernelExact = true;
#endif
}

void SoftGainTransformer::apply(const qint16* in, qint16* out, quint32 n) const
{
#if ZEL_GAIN_KERNEL
    quint32 i = 0;
    if (mKernelExact) {
        gainKernel()(in, out, n, mGainFactor, qint16(mSettings.minAmplitude), qint16(mSettings.maxAmplitude));
        i = n & ~15u;
    }
#else
    quint32 i = 0;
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
    // One pass from the input's samples into a new owned buffer: the input
    // (often a frame's own bytes) is read once and never copied first.
    Slice result = slice;
    qint16* out = result.dataForOverwrite();
    apply(slice.samples(), out, result.sampleQty());
    emit output(result);
}

} // namespace datasource
} // namespace zel
