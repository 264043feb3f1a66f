#include "fade/fade_batch_sse2.h"

#if defined(__SSE2__)

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace fade {

namespace {

static_assert(std::endian::native == std::endian::little);

// The bytes as one little-endian word.
constexpr std::uint64_t LittleEndianWord(std::string_view bytes) {
    std::uint64_t word = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) {
        word = word << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return word;
}

// A segment "<Font Color=#RRGGBB>c" is written as two stores: its first 16
// bytes, "<Font Color=#" and three more, then 8 bytes from its 13th, the
// digits, ">" and the character, over the last three of the 16.
constexpr std::uint64_t kTagHeadLow = LittleEndianWord("<Font Co");
constexpr std::uint64_t kTagHeadHigh = LittleEndianWord("lor=#");
constexpr std::int32_t kTagDigits = 13;

// At(k) for the four characters whose numbers are the lanes of k. The
// vector operations round each lane exactly as the scalar ones do, and the
// conversion rounds half to even in the default rounding mode.
__m128i At4(const Channel<float>& channel, __m128i k) {
    const __m128 product = _mm_mul_ps(_mm_cvtepi32_ps(k), _mm_set1_ps(channel.step()));
    return _mm_cvtps_epi32(_mm_add_ps(_mm_set1_ps(channel.start()), product));
}

__m128i At4(const Channel<double>& channel, __m128i k) {
    const __m128d steps = _mm_set1_pd(channel.step());
    const __m128d starts = _mm_set1_pd(channel.start());
    const __m128d low = _mm_add_pd(starts, _mm_mul_pd(_mm_cvtepi32_pd(k), steps));
    const __m128d high =
        _mm_add_pd(starts, _mm_mul_pd(_mm_cvtepi32_pd(_mm_srli_si128(k, 8)), steps));
    return _mm_unpacklo_epi64(_mm_cvtpd_epi32(low), _mm_cvtpd_epi32(high));
}

// Two upper-case hex digits of the value (0..255) in each lane, the first in
// the low byte, the two bytes above them zero.
__m128i HexDigitPairs(__m128i values) {
    const __m128i digits = _mm_or_si128(
        _mm_srli_epi32(values, 4), _mm_slli_epi32(_mm_and_si128(values, _mm_set1_epi32(15)), 8));
    const __m128i letters =
        _mm_and_si128(_mm_cmpgt_epi8(digits, _mm_set1_epi8(9)), _mm_set1_epi8('A' - '0' - 10));
    return _mm_add_epi8(_mm_add_epi8(digits, _mm_set1_epi32(0x3030)), letters);
}

// Writes at p the segments of the first `count` (1 to 4) of four characters,
// the bytes of `chars` from the lowest, their digits "RRGG" in the lanes of
// `first` and "BB>" in those of `second`. No byte past the segments is
// written.
void WriteSegments(char* p, std::int32_t count, std::uint32_t chars, __m128i first,
                   __m128i second) {
    const __m128i head =
        _mm_set_epi64x(static_cast<long long>(kTagHeadHigh), static_cast<long long>(kTagHeadLow));
    const __m128i zero = _mm_setzero_si128();
    // Each character in the top byte of its lane.
    const __m128i characters = _mm_unpacklo_epi16(
        zero, _mm_unpacklo_epi8(zero, _mm_cvtsi32_si128(static_cast<std::int32_t>(chars))));
    const __m128i seconds = _mm_or_si128(second, characters);
    // The 8 bytes from the digits on of characters 0 and 1, then 2 and 3.
    const __m128i digits01 = _mm_unpacklo_epi32(first, seconds);
    const __m128i digits23 = _mm_unpackhi_epi32(first, seconds);
    constexpr std::int32_t s = kByteSegmentSize;
    constexpr std::int32_t d = kTagDigits;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), head);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p + d), digits01);
    if (count > 1) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + s), head);
        _mm_storeh_pd(reinterpret_cast<double*>(p + s + d), _mm_castsi128_pd(digits01));
    }
    if (count > 2) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 2 * s), head);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 2 * s + d), digits23);
    }
    if (count > 3) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 3 * s), head);
        _mm_storeh_pd(reinterpret_cast<double*>(p + 3 * s + d), _mm_castsi128_pd(digits23));
    }
}

}  // namespace

template <typename Real>
char* WriteByteSegments(char* p, const char* text, std::int32_t m,
                        const Channel<Real> (&channels)[3]) {
    // Copies, which the stores through p cannot change as far as the
    // compiler knows, so they stay in registers.
    const Channel<Real> red = channels[0];
    const Channel<Real> green = channels[1];
    const Channel<Real> blue = channels[2];
    const __m128i closing = _mm_set1_epi32(std::int32_t{'>'} << 16);
    __m128i k = _mm_setr_epi32(1, 2, 3, 4);
    for (std::int32_t i = 0; i < m; i += 4) {
        const __m128i first = _mm_or_si128(HexDigitPairs(At4(red, k)),
                                           _mm_slli_epi32(HexDigitPairs(At4(green, k)), 16));
        const __m128i second = _mm_or_si128(HexDigitPairs(At4(blue, k)), closing);
        // Only the characters of the text are read: the last group may have
        // one to three.
        const std::int32_t count = std::min(4, m - i);
        std::uint32_t chars = 0;
        if (count == 4) {
            std::memcpy(&chars, text + i, 4);
        } else {
            std::memcpy(&chars, text + i, static_cast<std::size_t>(count));
        }
        WriteSegments(p, count, chars, first, second);
        p += count * kByteSegmentSize;
        k = _mm_add_epi32(k, _mm_set1_epi32(4));
    }
    return p;
}

template char* WriteByteSegments<float>(char*, const char*, std::int32_t,
                                        const Channel<float> (&)[3]);
template char* WriteByteSegments<double>(char*, const char*, std::int32_t,
                                         const Channel<double> (&)[3]);

}  // namespace fade

#endif
