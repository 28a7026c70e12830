/*
 * Computes CRC-32 sums with zlib, and folds longer inputs where the processor allows it. Sums over
 * bytes go through crc32Append, which counts them, hands the largest multiple of 16 to the
 * function picked by folder() and leaves the rest to zlib. fold and foldWide reduce the data to
 * four 128-bit remainders and share finishFold for the last step.
 */
#include "dorvutils/crc32.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// Elsewhere the name stays undefined, which #if reads as 0, and zlib does the whole sum.
#define ZEL_CRC_FOLDING 1
#endif

namespace zel {

namespace {

#if ZEL_CRC_FOLDING
// Folding by carry-less multiplication (the method of Intel's "Fast CRC
// Computation for Generic Polynomials Using PCLMULQDQ"): the recording
// journal sums every frame it writes, and zlib's table walk took as long as
// writing the frame. The constants are x^k mod P for the reflected
// polynomial; the state in and out is the inverted CRC, as zlib keeps it.
alignas(16) const std::uint64_t kFold512[] = {0x0154442bd4ULL, 0x01c6e41596ULL};
// The alignment is required by _mm_load_si128; the data itself is read with unaligned loads.
alignas(16) const std::uint64_t kFold128[] = {0x01751997d0ULL, 0x00ccaa009eULL};
alignas(16) const std::uint64_t kFold64[] = {0x0163cd6124ULL, 0x0000000000ULL};
alignas(16) const std::uint64_t kBarrett[] = {0x01db710641ULL, 0x01f7011641ULL};

// From four 128-bit remainders 64 bytes apart through the last 16-byte
// blocks to the 32-bit CRC.
__attribute__((target("pclmul,sse4.1"))) std::uint32_t finishFold(
    __m128i x1, __m128i x2, __m128i x3, __m128i x4, const unsigned char* buf, std::size_t len)
{
    // Each step multiplies both halves of the remainder by their constants and xors in the next 16
    // bytes: first x2, then x3 and x4, until one remainder stands for all four.
    __m128i x0 = _mm_load_si128(reinterpret_cast<const __m128i*>(kFold128));
    __m128i x5 = _mm_clmulepi64_si128(x1, x0, 0x00);
    x1 = _mm_clmulepi64_si128(x1, x0, 0x11);
    x1 = _mm_xor_si128(_mm_xor_si128(x1, x2), x5);
    x5 = _mm_clmulepi64_si128(x1, x0, 0x00);
    x1 = _mm_clmulepi64_si128(x1, x0, 0x11);
    x1 = _mm_xor_si128(_mm_xor_si128(x1, x3), x5);
    x5 = _mm_clmulepi64_si128(x1, x0, 0x00);
    x1 = _mm_clmulepi64_si128(x1, x0, 0x11);
    x1 = _mm_xor_si128(_mm_xor_si128(x1, x4), x5);
    // At most three blocks are left, since both callers stop below 64 bytes.
    for (; len >= 16; buf += 16, len -= 16) {
        x2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf));
        x5 = _mm_clmulepi64_si128(x1, x0, 0x00);
        x1 = _mm_clmulepi64_si128(x1, x0, 0x11);
        x1 = _mm_xor_si128(_mm_xor_si128(x1, x2), x5);
    }
    // 128 bits to 64, then Barrett's reduction to 32.
    x2 = _mm_clmulepi64_si128(x1, x0, 0x10);
    // Masks the low 32 bits of each 64-bit half, so that only those enter the multiplications.
    x3 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
    x0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kFold64));
    x2 = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, x3), x0, 0x00), x2);
    x0 = _mm_load_si128(reinterpret_cast<const __m128i*>(kBarrett));
    x2 = _mm_and_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, x3), x0, 0x10), x3);
    x2 = _mm_clmulepi64_si128(x2, x0, 0x00);
    x1 = _mm_xor_si128(x1, x2);
    return std::uint32_t(_mm_extract_epi32(x1, 1));
}

// len: at least 64 and a multiple of 16.
__attribute__((target("pclmul,sse4.1"))) std::uint32_t fold(
    const unsigned char* buf, std::size_t len, std::uint32_t state)
{
    // The target attribute allows instructions the processor may lack, so this function must be
    // reached only through folder().
    __m128i x1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf));
    __m128i x2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + 16));
    __m128i x3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + 32));
    __m128i x4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + 48));
    // The state enters with the first four bytes; this is how a sum continues an earlier one.
    x1 = _mm_xor_si128(x1, _mm_cvtsi32_si128(int(state)));
    const __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(kFold512));
    // One round moves all four lanes 64 bytes on. With len = 176, the first 64 bytes fill the
    // lanes, one round takes 64 more and finishFold gets the last 48.
    for (buf += 64, len -= 64; len >= 64; buf += 64, len -= 64) {
        const __m128i l1 = _mm_clmulepi64_si128(x1, k, 0x00);
        const __m128i l2 = _mm_clmulepi64_si128(x2, k, 0x00);
        const __m128i l3 = _mm_clmulepi64_si128(x3, k, 0x00);
        const __m128i l4 = _mm_clmulepi64_si128(x4, k, 0x00);
        x1 = _mm_clmulepi64_si128(x1, k, 0x11);
        x2 = _mm_clmulepi64_si128(x2, k, 0x11);
        x3 = _mm_clmulepi64_si128(x3, k, 0x11);
        x4 = _mm_clmulepi64_si128(x4, k, 0x11);
        x1 = _mm_xor_si128(_mm_xor_si128(x1, l1), _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf)));
        x2 = _mm_xor_si128(_mm_xor_si128(x2, l2), _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + 16)));
        x3 = _mm_xor_si128(_mm_xor_si128(x3, l3), _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + 32)));
        x4 = _mm_xor_si128(_mm_xor_si128(x4, l4), _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + 48)));
    }
    return finishFold(x1, x2, x3, x4, buf, len);
}

// The same four lanes in one 512-bit register. GCC 12 warns about the
// undefined pass-through operands of its own intrinsics.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
__attribute__((target("avx512f,avx512vl,vpclmulqdq,pclmul,sse4.1"))) std::uint32_t foldWide(
    const unsigned char* buf, std::size_t len, std::uint32_t state)
{
    // Zero extension keeps the state out of the other three lanes.
    __m512i x = _mm512_xor_si512(_mm512_loadu_si512(buf), _mm512_zextsi128_si512(_mm_cvtsi32_si128(int(state))));
    const __m512i k = _mm512_broadcast_i32x4(_mm_load_si128(reinterpret_cast<const __m128i*>(kFold512)));
    for (buf += 64, len -= 64; len >= 64; buf += 64, len -= 64) {
        const __m512i lo = _mm512_clmulepi64_epi128(x, k, 0x00);
        const __m512i hi = _mm512_clmulepi64_epi128(x, k, 0x11);
        x = _mm512_ternarylogic_epi64(lo, hi, _mm512_loadu_si512(buf), 0x96); // three-way xor
    }
    // Lane 0 holds the earliest bytes, so the lanes match x1 to x4 of fold.
    return finishFold(_mm512_extracti32x4_epi32(x, 0), _mm512_extracti32x4_epi32(x, 1),
        _mm512_extracti32x4_epi32(x, 2), _mm512_extracti32x4_epi32(x, 3), buf, len);
}
#pragma GCC diagnostic pop

using Folder = std::uint32_t (*)(const unsigned char*, std::size_t, std::uint32_t);

// The widest folding this processor runs, none without PCLMULQDQ.
Folder folder()
{
    // Chosen once, on the first call. The wide variant asks for pclmul and sse4.1 too because it
    // ends in finishFold.
    static const Folder chosen = []() -> Folder {
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl")
            && __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("pclmul")
            && __builtin_cpu_supports("sse4.1"))
            return foldWide;
        if (__builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1"))
            return fold;
        return nullptr;
    }();
    return chosen;
}
#endif

// A plain tally that orders no other memory, so relaxed access is enough.
std::atomic<quint64> sBytesSummed { 0 };

// zlib takes lengths of 32 bits.
constexpr std::size_t kPiece = std::size_t(1) << 30;

} // namespace

quint32 crc32(const char* data, int length)
{
    return crc32Append(0, data, length);
}

quint32 crc32(const QByteArray& bytes)
{
    return crc32Append(0, bytes.constData(), bytes.size());
}

// Continues crc, the finished sum of the bytes before: appending B to the sum of A gives the sum
// of A followed by B. Null or empty input returns crc unchanged and is not counted.
quint32 crc32Append(quint32 crc, const char* data, qint64 length)
{
    if (!data || length <= 0)
        return crc;
    sBytesSummed.fetch_add(quint64(length), std::memory_order_relaxed);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    std::size_t left = std::size_t(length);
    uLong sum = crc;
#if ZEL_CRC_FOLDING
    if (left >= 64) {
        if (const Folder f = folder()) {
            // Rounds down to a multiple of 16: of 100 bytes, 96 are folded and zlib sums the last
            // 4.
            const std::size_t folded = left & ~std::size_t(15);
            // The folding works on the inverted sum, so it is inverted on the way in and out.
            sum = ~f(bytes, folded, ~std::uint32_t(sum)) & 0xFFFFFFFFu;
            bytes += folded;
            left -= folded;
        }
    }
#endif
    while (left > 0) {
        const std::size_t piece = std::min(left, kPiece);
        // The leading :: reaches zlib's function, which the zel functions of the same name would
        // hide.
        sum = ::crc32(sum, bytes, uInt(piece));
        bytes += piece;
        left -= piece;
    }
    return quint32(sum);
}

quint32 crc32Combine(quint32 crcA, quint32 crcB, qint64 lengthB)
{
    // Gives the sum of A followed by B without reading the bytes again or adding to the tally.
    // crcB must have been started from 0, and lengthB is B's length in bytes.
    return quint32(::crc32_combine(crcA, crcB, z_off_t(lengthB)));
}

quint64 crc32BytesSummed()
{
    // Covers folded and zlib bytes alike, since crc32Append counts before it chooses a path.
    return sBytesSummed.load(std::memory_order_relaxed);
}

} // namespace zel
