#include "fade/fade_batch_sse2.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fade {

#if defined(__SSE2__)

namespace {

// At(k) for the four characters whose numbers are the lanes of k. The
// vector operations round each lane exactly as the scalar ones do, and the
// conversion rounds half to even in the default rounding mode.
// (Start and step are taken by value: the caller's stores into the tag
// words could otherwise change them, as far as the compiler knows.)
__m128i At4(float start, float step, __m128i k) {
    const __m128 product = _mm_mul_ps(_mm_cvtepi32_ps(k), _mm_set1_ps(step));
    return _mm_cvtps_epi32(_mm_add_ps(_mm_set1_ps(start), product));
}

__m128i At4(double start, double step, __m128i k) {
    const __m128d steps = _mm_set1_pd(step);
    const __m128d starts = _mm_set1_pd(start);
    const __m128d low = _mm_add_pd(starts, _mm_mul_pd(_mm_cvtepi32_pd(k), steps));
    const __m128d high =
        _mm_add_pd(starts, _mm_mul_pd(_mm_cvtepi32_pd(_mm_srli_si128(k, 8)), steps));
    return _mm_unpacklo_epi64(_mm_cvtpd_epi32(low), _mm_cvtpd_epi32(high));
}

// Two upper-case hex digits of the value (0..255) in each lane, the first in
// the low byte.
__m128i HexDigitPairs(__m128i values) {
    const __m128i nibble = _mm_set1_epi32(15);
    const __m128i digits = _mm_or_si128(_mm_and_si128(_mm_srli_epi32(values, 4), nibble),
                                        _mm_slli_epi32(_mm_and_si128(values, nibble), 8));
    const __m128i letters =
        _mm_and_si128(_mm_cmpgt_epi8(digits, _mm_set1_epi8(9)), _mm_set1_epi8('A' - '0' - 10));
    const __m128i ascii = _mm_add_epi8(_mm_add_epi8(digits, _mm_set1_epi8('0')), letters);
    return _mm_and_si128(ascii, _mm_set1_epi32(0xFFFF));
}

}  // namespace

void FillTagWords(TagWords& words, std::int32_t count, std::uint32_t firstBase,
                  std::uint32_t secondBase) {
    const __m128i first = _mm_set1_epi32(static_cast<int>(firstBase));
    const __m128i second = _mm_set1_epi32(static_cast<int>(secondBase));
    for (std::int32_t i = 0; i < count; i += 4) {
        _mm_store_si128(reinterpret_cast<__m128i*>(words.first + i), first);
        _mm_store_si128(reinterpret_cast<__m128i*>(words.second + i), second);
    }
}

template <typename Real>
void AddComponentBatch(const Channel<Real>& channel, std::size_t c, std::int32_t k0, std::int32_t n,
                       TagWords& words) {
    const __m128i intoFirst = _mm_cvtsi32_si128(kPlacements[c].intoFirst);
    const __m128i intoSecond = _mm_cvtsi32_si128(kPlacements[c].intoSecond);
    const Real start = channel.start();
    const Real step = channel.step();
    __m128i k = _mm_setr_epi32(k0, k0 + 1, k0 + 2, k0 + 3);
    // Whole groups of four: the lanes past the batch's end are not read.
    for (std::int32_t i = 0; i < n; i += 4) {
        const __m128i pairs = HexDigitPairs(At4(start, step, k));
        auto* first = reinterpret_cast<__m128i*>(words.first + i);
        auto* second = reinterpret_cast<__m128i*>(words.second + i);
        _mm_store_si128(first,
                        _mm_or_si128(_mm_load_si128(first), _mm_sll_epi32(pairs, intoFirst)));
        _mm_store_si128(second, _mm_or_si128(_mm_load_si128(second),
                                             _mm_srl_epi32(_mm_slli_epi32(pairs, 16), intoSecond)));
        k = _mm_add_epi32(k, _mm_set1_epi32(4));
    }
}

#else

void FillTagWords(TagWords& words, std::int32_t count, std::uint32_t firstBase,
                  std::uint32_t secondBase) {
    for (std::int32_t i = 0; i < count; ++i) {
        words.first[i] = firstBase;
        words.second[i] = secondBase;
    }
}

template <typename Real>
void AddComponentBatch(const Channel<Real>& channel, std::size_t c, std::int32_t k0, std::int32_t n,
                       TagWords& words) {
    for (std::int32_t i = 0; i < n; ++i) {
        const auto value = static_cast<std::uint8_t>(channel.At(k0 + i));
        words.first[i] |= kDigitBits[c].first[value];
        words.second[i] |= kDigitBits[c].second[value];
    }
}

#endif

template void AddComponentBatch<float>(const Channel<float>&, std::size_t, std::int32_t,
                                       std::int32_t, TagWords&);
template void AddComponentBatch<double>(const Channel<double>&, std::size_t, std::int32_t,
                                        std::int32_t, TagWords&);

}  // namespace fade
