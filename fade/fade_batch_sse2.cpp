#include "fade/fade_batch_sse2.h"

#include <cstring>
#include <utility>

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

// Writes at p the segments of four characters of one byte each, the lanes
// of `chars`, the digit words of their tags in the lanes of `first` and
// `second`. Each segment is one store of "<Font Color=#RRG" and one of
// "GBB>" with the character; the second runs three bytes into the next
// segment, which is written after it, so 87 bytes are written.
inline void WriteFourSegments(char* p, __m128i chars, __m128i first, __m128i second) {
    const __m128i head = _mm_set1_epi64x(static_cast<long long>(kTagHead));
    const __m128i lorEquals = _mm_set1_epi32(static_cast<int>(kTagLorEquals));
    // "lor=" and the first digit word of characters 0 and 1, then 2 and 3.
    const __m128i middle01 = _mm_unpacklo_epi32(lorEquals, first);
    const __m128i middle23 = _mm_unpackhi_epi32(lorEquals, first);
    // The second digit word and the character, of characters 0 and 1, then 2 and 3.
    const __m128i tail01 = _mm_unpacklo_epi32(second, chars);
    const __m128i tail23 = _mm_unpackhi_epi32(second, chars);
    constexpr std::int32_t s = kByteSegmentSize;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_unpacklo_epi64(head, middle01));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 16), tail01);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + s), _mm_unpackhi_epi64(head, middle01));
    _mm_storeh_pd(reinterpret_cast<double*>(p + s + 16), _mm_castsi128_pd(tail01));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 2 * s), _mm_unpacklo_epi64(head, middle23));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 2 * s + 16), tail23);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 3 * s), _mm_unpackhi_epi64(head, middle23));
    _mm_storeh_pd(reinterpret_cast<double*>(p + 3 * s + 16), _mm_castsi128_pd(tail23));
}

constexpr std::ptrdiff_t kFourSegmentsWritten = 4 * kByteSegmentSize + 3;

// Four bytes of text, each in a lane of its own.
__m128i CharLanes(std::uint32_t bytes) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_unpacklo_epi16(
        _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<std::int32_t>(bytes)), zero), zero);
}

// WriteByteSegments with the digit words of the group of four from i taken
// from words(i), a pair of vectors, called once for each group in turn.
template <typename Words>
char* WriteGroups(char* p, const char* bufferEnd, const char* text, std::int32_t n, Words words) {
    std::int32_t i = 0;
    for (; i + 4 <= n && bufferEnd - p >= kFourSegmentsWritten; i += 4) {
        std::uint32_t bytes = 0;
        std::memcpy(&bytes, text + i, 4);
        const auto [first, second] = words(i);
        WriteFourSegments(p, CharLanes(bytes), first, second);
        p += 4 * kByteSegmentSize;
    }
    // The last one to four characters (the loop ends early only where the
    // buffer holds no more than four segments): only their bytes of the text
    // are read, and where the buffer ends too soon the group is put together
    // aside and copied.
    const std::int32_t rest = n - i;
    if (rest > 0) {
        std::uint32_t bytes = 0;
        for (std::int32_t j = rest; j-- > 0;) {
            bytes = bytes << 8 | static_cast<unsigned char>(text[i + j]);
        }
        const auto [first, second] = words(i);
        const auto size = static_cast<std::size_t>(rest * kByteSegmentSize);
        if (bufferEnd - p >= kFourSegmentsWritten) {
            WriteFourSegments(p, CharLanes(bytes), first, second);
        } else {
            char aside[kFourSegmentsWritten];
            WriteFourSegments(aside, CharLanes(bytes), first, second);
            std::memcpy(p, aside, size);
        }
        p += size;
    }
    return p;
}

// The digits of a changing component: its line and where they go in the
// two words.
template <typename Real>
struct Varying {
    Real start;
    Real step;
    Placement placement;
};

// WriteFadedByteSegments for N changing components.
template <int N, typename Real>
char* WriteFaded(char* p, const char* bufferEnd, const char* text, std::int32_t m,
                 const Varying<Real>* varying, std::uint32_t firstBase, std::uint32_t secondBase) {
    Real starts[N > 0 ? N : 1];
    Real steps[N > 0 ? N : 1];
    __m128i intoFirst[N > 0 ? N : 1];
    __m128i intoSecond[N > 0 ? N : 1];
    for (int j = 0; j < N; ++j) {
        starts[j] = varying[j].start;
        steps[j] = varying[j].step;
        intoFirst[j] = _mm_cvtsi32_si128(varying[j].placement.intoFirst);
        intoSecond[j] = _mm_cvtsi32_si128(varying[j].placement.intoSecond);
    }
    const __m128i firstBases = _mm_set1_epi32(static_cast<int>(firstBase));
    const __m128i secondBases = _mm_set1_epi32(static_cast<int>(secondBase));
    __m128i k = _mm_setr_epi32(1, 2, 3, 4);
    return WriteGroups(p, bufferEnd, text, m, [&](std::int32_t) {
        __m128i first = firstBases;
        __m128i second = secondBases;
        for (int j = 0; j < N; ++j) {
            const __m128i pairs = HexDigitPairs(At4(starts[j], steps[j], k));
            first = _mm_or_si128(first, _mm_sll_epi32(pairs, intoFirst[j]));
            second = _mm_or_si128(second, _mm_srl_epi32(_mm_slli_epi32(pairs, 16), intoSecond[j]));
        }
        k = _mm_add_epi32(k, _mm_set1_epi32(4));
        return std::pair{first, second};
    });
}

}  // namespace

template <typename Real>
char* WriteFadedByteSegments(char* p, const char* bufferEnd, const char* text, std::int32_t m,
                             const Channel<Real> (&channels)[3]) {
    std::uint32_t firstBase = '#';
    std::uint32_t secondBase = std::uint32_t{'>'} << 24;
    Varying<Real> varying[3];
    int count = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        if (channels[c].IsConstant()) {
            const auto v = static_cast<std::uint8_t>(channels[c].At(1));
            firstBase |= kDigitBits[c].first[v];
            secondBase |= kDigitBits[c].second[v];
        } else {
            varying[count++] = {channels[c].start(), channels[c].step(), kPlacements[c]};
        }
    }
    switch (count) {
        case 0:
            return WriteFaded<0>(p, bufferEnd, text, m, varying, firstBase, secondBase);
        case 1:
            return WriteFaded<1>(p, bufferEnd, text, m, varying, firstBase, secondBase);
        case 2:
            return WriteFaded<2>(p, bufferEnd, text, m, varying, firstBase, secondBase);
        default:
            return WriteFaded<3>(p, bufferEnd, text, m, varying, firstBase, secondBase);
    }
}

char* WriteByteSegments(char* p, const char* bufferEnd, const char* text, std::int32_t n,
                        const TagWords& words) {
    return WriteGroups(p, bufferEnd, text, n, [&words](std::int32_t i) {
        return std::pair{_mm_load_si128(reinterpret_cast<const __m128i*>(words.first + i)),
                         _mm_load_si128(reinterpret_cast<const __m128i*>(words.second + i))};
    });
}

char* WriteByteSegments(char* p, const char* bufferEnd, const char* text, std::int32_t n,
                        std::uint32_t first, std::uint32_t second) {
    const auto words = std::pair{_mm_set1_epi32(static_cast<int>(first)),
                                 _mm_set1_epi32(static_cast<int>(second))};
    return WriteGroups(p, bufferEnd, text, n, [&words](std::int32_t) { return words; });
}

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

namespace {

char* WriteByteSegment(char* p, char character, std::uint32_t first, std::uint32_t second) {
    std::memcpy(p, &kTagHead, 8);
    std::memcpy(p + 8, &kTagLorEquals, 4);
    std::memcpy(p + 12, &first, 4);
    std::memcpy(p + 16, &second, 4);
    p[20] = character;
    return p + kByteSegmentSize;
}

}  // namespace

char* WriteByteSegments(char* p, const char*, const char* text, std::int32_t n,
                        const TagWords& words) {
    for (std::int32_t i = 0; i < n; ++i) {
        p = WriteByteSegment(p, text[i], words.first[i], words.second[i]);
    }
    return p;
}

char* WriteByteSegments(char* p, const char*, const char* text, std::int32_t n, std::uint32_t first,
                        std::uint32_t second) {
    for (std::int32_t i = 0; i < n; ++i) {
        p = WriteByteSegment(p, text[i], first, second);
    }
    return p;
}

void FillTagWords(TagWords& words, std::int32_t count, std::uint32_t firstBase,
                  std::uint32_t secondBase) {
    for (std::int32_t i = 0; i < count; ++i) {
        words.first[i] = firstBase;
        words.second[i] = secondBase;
    }
}

template <typename Real>
char* WriteFadedByteSegments(char* p, const char*, const char* text, std::int32_t m,
                             const Channel<Real> (&channels)[3]) {
    for (std::int32_t k = 1; k <= m; ++k) {
        std::uint32_t first = '#';
        std::uint32_t second = std::uint32_t{'>'} << 24;
        for (std::size_t c = 0; c < 3; ++c) {
            const auto value = static_cast<std::uint8_t>(channels[c].At(k));
            first |= kDigitBits[c].first[value];
            second |= kDigitBits[c].second[value];
        }
        p = WriteByteSegment(p, text[k - 1], first, second);
    }
    return p;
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

template char* WriteFadedByteSegments<float>(char*, const char*, const char*, std::int32_t,
                                             const Channel<float> (&)[3]);
template char* WriteFadedByteSegments<double>(char*, const char*, const char*, std::int32_t,
                                              const Channel<double> (&)[3]);
template void AddComponentBatch<float>(const Channel<float>&, std::size_t, std::int32_t,
                                       std::int32_t, TagWords&);
template void AddComponentBatch<double>(const Channel<double>&, std::size_t, std::int32_t,
                                        std::int32_t, TagWords&);

}  // namespace fade
