#include "fade/fade_batch_sse2.h"

#include <array>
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
// the low byte, the two bytes above them zero (a lane outside 0..255 gives
// bytes of no meaning).
__m128i HexDigitPairs(__m128i values) {
    const __m128i digits = _mm_or_si128(
        _mm_srli_epi32(values, 4), _mm_slli_epi32(_mm_and_si128(values, _mm_set1_epi32(15)), 8));
    const __m128i letters =
        _mm_and_si128(_mm_cmpgt_epi8(digits, _mm_set1_epi8(9)), _mm_set1_epi8('A' - '0' - 10));
    return _mm_add_epi8(_mm_add_epi8(digits, _mm_set1_epi32(0x3030)), letters);
}

// Writes at p the segments of the first `count` (1 to 4) of four characters
// of one byte each, the bytes of `chars` from the lowest, the digit words of
// their tags in the lanes of `first` and `second`: each segment the 16 bytes
// that start every tag, then its last 8, the digits, ">" and the character,
// over the last three of the 16. No byte past the segments is written.
inline void WriteSegments(char* p, std::int32_t count, std::uint32_t chars, __m128i first,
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

// WriteByteSegments with the digit words of the group of four from i taken
// from words(i), a pair of vectors, called once for each group in turn.
template <typename Words>
char* WriteGroups(char* p, const char* text, std::int32_t n, Words words) {
    std::int32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint32_t bytes = 0;
        std::memcpy(&bytes, text + i, 4);
        const auto [first, second] = words(i);
        WriteSegments(p, 4, bytes, first, second);
        p += 4 * kByteSegmentSize;
    }
    // The last one to three characters: only their bytes of the text are
    // read, and only their segments written.
    const std::int32_t rest = n - i;
    if (rest > 0) {
        std::uint32_t bytes = 0;
        for (std::int32_t j = rest; j-- > 0;) {
            bytes = bytes << 8 | static_cast<unsigned char>(text[i + j]);
        }
        const auto [first, second] = words(i);
        const auto size = static_cast<std::size_t>(rest * kByteSegmentSize);
        WriteSegments(p, rest, bytes, first, second);
        p += size;
    }
    return p;
}

// The digit pairs of a component: its line, four characters at a time.
template <typename Real>
__m128i PairsAt4(const Channel<Real>& channel, __m128i k) {
    return HexDigitPairs(At4(channel.start(), channel.step(), k));
}

// WriteFadedByteSegments where the components in `Changing` (bit c for
// component c) change, the others never.
template <unsigned Changing, typename Real>
char* WriteFaded(char* p, const char* text, std::int32_t m, const Channel<Real> (&channels)[3],
                 std::uint32_t firstBase, std::uint32_t secondBase) {
    static_assert(kPlacements[0].shift == 0 && !kPlacements[0].second);
    static_assert(kPlacements[1].shift == 16 && !kPlacements[1].second);
    static_assert(kPlacements[2].shift == 0 && kPlacements[2].second);
    const Channel<Real> red = channels[0];
    const Channel<Real> green = channels[1];
    const Channel<Real> blue = channels[2];
    const __m128i firstBases = _mm_set1_epi32(static_cast<int>(firstBase));
    const __m128i secondBases = _mm_set1_epi32(static_cast<int>(secondBase));
    __m128i k = _mm_setr_epi32(1, 2, 3, 4);
    return WriteGroups(p, text, m, [&](std::int32_t) {
        __m128i first = firstBases;
        __m128i second = secondBases;
        if constexpr ((Changing & 1) != 0) {
            first = _mm_or_si128(first, PairsAt4(red, k));
        }
        if constexpr ((Changing & 2) != 0) {
            first = _mm_or_si128(first, _mm_slli_epi32(PairsAt4(green, k), 16));
        }
        if constexpr ((Changing & 4) != 0) {
            second = _mm_or_si128(second, PairsAt4(blue, k));
        }
        k = _mm_add_epi32(k, _mm_set1_epi32(4));
        return std::pair{first, second};
    });
}

}  // namespace

template <typename Real>
char* WriteFadedByteSegments(char* p, const char* text, std::int32_t m,
                             const Channel<Real> (&channels)[3]) {
    std::uint32_t firstBase = kFirstBase;
    std::uint32_t secondBase = kSecondBase;
    unsigned changing = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        if (channels[c].IsConstant()) {
            const auto v = static_cast<std::uint8_t>(channels[c].ConstantValue());
            firstBase |= kDigitBits[c].first[v];
            secondBase |= kDigitBits[c].second[v];
        } else {
            changing |= 1u << c;
        }
    }
    // WriteFaded for each set of changing components.
    using Writer = char* (*)(char*, const char*, std::int32_t, const Channel<Real>(&)[3],
                             std::uint32_t, std::uint32_t);
    static constexpr auto kWriters =
        []<unsigned... Changing>(std::integer_sequence<unsigned, Changing...>) {
        return std::array<Writer, 8>{&WriteFaded<Changing, Real>...};
    }
    (std::make_integer_sequence<unsigned, 8>{});
    return kWriters[changing](p, text, m, channels, firstBase, secondBase);
}

char* WriteByteSegments(char* p, const char* text, std::int32_t n, const TagWords& words) {
    return WriteGroups(p, text, n, [&words](std::int32_t i) {
        return std::pair{_mm_load_si128(reinterpret_cast<const __m128i*>(words.first + i)),
                         _mm_load_si128(reinterpret_cast<const __m128i*>(words.second + i))};
    });
}

char* WriteByteSegments(char* p, const char* text, std::int32_t n, std::uint32_t first,
                        std::uint32_t second) {
    const auto words = std::pair{_mm_set1_epi32(static_cast<int>(first)),
                                 _mm_set1_epi32(static_cast<int>(second))};
    return WriteGroups(p, text, n, [&words](std::int32_t) { return words; });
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
    const __m128i shift = _mm_cvtsi32_si128(kPlacements[c].shift);
    std::uint32_t* const target = kPlacements[c].second ? words.second : words.first;
    __m128i k = _mm_setr_epi32(k0, k0 + 1, k0 + 2, k0 + 3);
    // Whole groups of four: the lanes past the batch's end are not read.
    for (std::int32_t i = 0; i < n; i += 4) {
        const __m128i pairs = PairsAt4(channel, k);
        auto* word = reinterpret_cast<__m128i*>(target + i);
        _mm_store_si128(word, _mm_or_si128(_mm_load_si128(word), _mm_sll_epi32(pairs, shift)));
        k = _mm_add_epi32(k, _mm_set1_epi32(4));
    }
}

#else

namespace {

char* WriteByteSegment(char* p, char character, std::uint32_t first, std::uint32_t second) {
    std::memcpy(p, &kTagHeadLow, 8);
    std::memcpy(p + 8, &kTagHeadHigh, 8);
    std::memcpy(p + kTagDigits, &first, 4);
    std::memcpy(p + kTagDigits + 4, &second, 3);
    p[kTagDigits + 7] = character;
    return p + kByteSegmentSize;
}

}  // namespace

char* WriteByteSegments(char* p, const char* text, std::int32_t n, const TagWords& words) {
    for (std::int32_t i = 0; i < n; ++i) {
        p = WriteByteSegment(p, text[i], words.first[i], words.second[i]);
    }
    return p;
}

char* WriteByteSegments(char* p, const char* text, std::int32_t n, std::uint32_t first,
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
char* WriteFadedByteSegments(char* p, const char* text, std::int32_t m,
                             const Channel<Real> (&channels)[3]) {
    for (std::int32_t k = 1; k <= m; ++k) {
        std::uint32_t first = kFirstBase;
        std::uint32_t second = kSecondBase;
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

template char* WriteFadedByteSegments<float>(char*, const char*, std::int32_t,
                                             const Channel<float> (&)[3]);
template char* WriteFadedByteSegments<double>(char*, const char*, std::int32_t,
                                              const Channel<double> (&)[3]);
template void AddComponentBatch<float>(const Channel<float>&, std::size_t, std::int32_t,
                                       std::int32_t, TagWords&);
template void AddComponentBatch<double>(const Channel<double>&, std::size_t, std::int32_t,
                                        std::int32_t, TagWords&);

}  // namespace fade
