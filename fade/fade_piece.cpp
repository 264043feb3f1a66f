#include "fade/fade_piece.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

#include "core/round.h"
#include "core/utf8.h"

namespace fade {

namespace {

constexpr std::string_view kWavyTags[] = {"<sup>", "</sup>", "<sub>", "</sub>"};

// The color tag with its six digits and ">".
constexpr std::size_t kColorTagSize = kColorTagOpen.size() + 7;

// One component along a piece of m characters.
template <typename Real>
class Channel {
  public:
    Channel(std::int16_t from, std::int16_t to, std::int32_t length)
        : start_(static_cast<Real>(from)),
          step_(static_cast<Real>(to - from) / static_cast<Real>(length)),
          length_(length) {}

    // The component of character k. Each operation is rounded to Real on its
    // own: the product is stored before the sum, and -ffp-contract=off keeps
    // the two apart.
    std::int16_t At(std::int32_t k) const {
        const Real product = static_cast<Real>(k) * step_;
        const Real sum = start_ + product;
        return static_cast<std::int16_t>(core::RoundToInt32(sum));
    }

    bool IsConstant() const { return step_ == 0; }

#if defined(__SSE2__)
    // Whether the component changes every few characters, so that computing
    // it for each character costs less than finding where it changes.
    bool ChangesOften() const {
        return step_ * 8 >= Real(1) || step_ * 8 <= Real(-1);
    }

    // At(k) for the four characters whose numbers are the lanes of k. The
    // vector operations round each lane exactly as the scalar ones do, and
    // the conversion rounds half to even in the default rounding mode.
    __m128i At4(__m128i k) const {
        if constexpr (std::is_same_v<Real, float>) {
            const __m128 product = _mm_mul_ps(_mm_cvtepi32_ps(k), _mm_set1_ps(step_));
            return _mm_cvtps_epi32(_mm_add_ps(_mm_set1_ps(start_), product));
        } else {
            const __m128d step = _mm_set1_pd(step_);
            const __m128d start = _mm_set1_pd(start_);
            const __m128d low = _mm_add_pd(start, _mm_mul_pd(_mm_cvtepi32_pd(k), step));
            const __m128d high =
                _mm_add_pd(start, _mm_mul_pd(_mm_cvtepi32_pd(_mm_srli_si128(k, 8)), step));
            return _mm_unpacklo_epi64(_mm_cvtpd_epi32(low), _mm_cvtpd_epi32(high));
        }
    }
#else
    bool ChangesOften() const {
        return false;
    }
#endif

    // The first character after k whose component may differ from `value`,
    // character k's, or length + 1. Rounding is monotonic, so At(k) is
    // monotonic in k and a component runs unchanged from one change to the
    // next. The change is guessed from where the line crosses the next half,
    // then moved to the exact character by At itself.
    std::int32_t NextChange(std::int32_t k, std::int16_t value) const {
        const double half = value + (step_ > 0 ? 0.5 : -0.5);
        const double guess = (half - static_cast<double>(start_)) / static_cast<double>(step_);
        std::int32_t j = guess < k + 1      ? k + 1
                         : guess >= length_ ? length_ + 1
                                            : static_cast<std::int32_t>(guess) + 1;
        while (j <= length_ && At(j) == value) {
            ++j;
        }
        while (j > k + 1 && At(j - 1) != value) {
            --j;
        }
        return j;
    }

  private:
    Real start_;
    Real step_;
    std::int32_t length_;
};

// The color tag "<Font Color=#RRGGBB>" is stored as "<Font Co", "lor=" and
// two words that hold the digits, "#RRG" and "GBB>". A component's two
// digits, the first in the low byte, are shifted left into the first word
// by `intoFirst` bits, and left by 16 then right by `intoSecond` bits into
// the second; 32 leaves nothing.
struct Placement {
    int intoFirst;
    int intoSecond;
};
constexpr Placement kPlacements[3] = {{8, 32}, {24, 24}, {32, 8}};

// The digits that each byte value of a component puts into the two words.
struct DigitBits {
    std::array<std::uint32_t, 256> first;
    std::array<std::uint32_t, 256> second;
};

constexpr auto kDigitBits = [] {
    std::array<DigitBits, 3> bits{};
    for (std::size_t c = 0; c < 3; ++c) {
        for (std::size_t v = 0; v < 256; ++v) {
            const std::uint64_t pair = static_cast<unsigned char>(kByteHex[v][0]) |
                                       static_cast<unsigned char>(kByteHex[v][1]) << 8;
            bits[c].first[v] = static_cast<std::uint32_t>(pair << kPlacements[c].intoFirst);
            bits[c].second[v] =
                static_cast<std::uint32_t>((pair << 16) >> kPlacements[c].intoSecond);
        }
    }
    return bits;
}();

// Characters whose tags are worked out together, before any is written.
constexpr std::int32_t kBatch = 64;

// The digit words of the tags of a batch of characters.
struct TagWords {
    alignas(16) std::uint32_t first[kBatch];
    alignas(16) std::uint32_t second[kBatch];
};

#if defined(__SSE2__)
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
#endif

// Adds component c's digits to the tags of the batch of n characters from
// k0. `value` and `change` carry the component from batch to batch: the
// value of the last character worked out, and where it may change next.
template <typename Real>
void AddComponent(const Channel<Real>& channel, std::size_t c, std::int32_t k0, std::int32_t n,
                  std::int16_t& value, std::int32_t& change, TagWords& words) {
#if defined(__SSE2__)
    if (channel.ChangesOften()) {
        const __m128i intoFirst = _mm_cvtsi32_si128(kPlacements[c].intoFirst);
        const __m128i intoSecond = _mm_cvtsi32_si128(kPlacements[c].intoSecond);
        __m128i k = _mm_setr_epi32(k0, k0 + 1, k0 + 2, k0 + 3);
        // Whole groups of four: the lanes past the batch's end are not read.
        for (std::int32_t i = 0; i < n; i += 4) {
            const __m128i pairs = HexDigitPairs(channel.At4(k));
            auto* first = reinterpret_cast<__m128i*>(words.first + i);
            auto* second = reinterpret_cast<__m128i*>(words.second + i);
            _mm_store_si128(first,
                            _mm_or_si128(_mm_load_si128(first), _mm_sll_epi32(pairs, intoFirst)));
            _mm_store_si128(second,
                            _mm_or_si128(_mm_load_si128(second),
                                         _mm_srl_epi32(_mm_slli_epi32(pairs, 16), intoSecond)));
            k = _mm_add_epi32(k, _mm_set1_epi32(4));
        }
        return;
    }
#endif
    const DigitBits& bits = kDigitBits[c];
    for (std::int32_t i = 0; i < n;) {
        if (k0 + i == change) {
            value = channel.At(change);
            change = channel.NextChange(change, value);
        }
        const std::int32_t runEnd = std::min(change - k0, n);
        const std::uint32_t first = bits.first[static_cast<std::uint8_t>(value)];
        const std::uint32_t second = bits.second[static_cast<std::uint8_t>(value)];
        for (; i < runEnd; ++i) {
            words.first[i] |= first;
            words.second[i] |= second;
        }
    }
}

bool AllBytes(Components a, Components b) {
    return IsByte(a.red) && IsByte(a.green) && IsByte(a.blue) && IsByte(b.red) && IsByte(b.green) &&
           IsByte(b.blue);
}

std::string_view NextWavyTag(WavyCounter& counter) {
    counter.value = static_cast<std::int16_t>(counter.value >= 4 ? 1 : counter.value + 1);
    return kWavyTags[counter.value - 1];
}

// Bytes of the wavy tags that the next `count` characters get: "<sup>" and
// "<sub>" have five, the closing tags six, and the counter alternates between
// the two kinds, starting from wherever it stands.
std::size_t WavyTagBytes(std::size_t count, WavyCounter counter) {
    const std::size_t closing = counter.value % 2 == 0 ? count / 2 : (count + 1) / 2;
    return count * 5 + closing;
}

// Components outside 0..255 (only the ByRgb fades can be given them) may
// need more than six digits: each segment is built on its own.
template <typename Real>
void AppendWideSegments(std::string& out, std::string_view piece, std::int32_t charCount,
                        const Channel<Real> (&channels)[3], bool wavyOn, WavyCounter& counter) {
    std::size_t pos = 0;
    for (std::int32_t k = 1; k <= charCount; ++k) {
        const std::size_t size = core::CharSize(piece, pos);
        out += ColorTag(channels[0].At(k), channels[1].At(k), channels[2].At(k));
        if (wavyOn) {
            out += NextWavyTag(counter);
        }
        out += piece.substr(pos, size);
        pos += size;
    }
}

}  // namespace

std::string ColorTag(std::int16_t red, std::int16_t green, std::int16_t blue) {
    std::string tag(kColorTagOpen);
    tag += HtmlColorHex(red, green, blue);
    tag += '>';
    return tag;
}

template <typename Real>
void AppendFadePiece(std::string& out, std::string_view piece, std::size_t charCount,
                     Components start, Components end, std::int16_t wavy, WavyCounter& counter) {
    if (charCount == 0) {
        return;
    }
    const auto m = static_cast<std::int32_t>(charCount);
    const Channel<Real> channels[3] = {
        {start.red, end.red, m}, {start.green, end.green, m}, {start.blue, end.blue, m}};
    const bool wavyOn = wavy == kWavyOn;
    if (!AllBytes(start, end)) {
        AppendWideSegments(out, piece, m, channels, wavyOn, counter);
        return;
    }

    // Every component lies between two bytes, so every color has six digits
    // and the size of the result is known before it is written.
    const std::size_t oldSize = out.size();
    std::size_t size = oldSize + charCount * kColorTagSize + piece.size();
    if (wavyOn) {
        size += WavyTagBytes(charCount, counter);
    }
    out.resize(size);
    char* p = out.data() + oldSize;
    const char* text = piece.data();

    static_assert(std::endian::native == std::endian::little);
    std::uint64_t head = 0;
    std::uint32_t lorEquals = 0;
    std::memcpy(&head, kColorTagOpen.data(), 8);
    std::memcpy(&lorEquals, kColorTagOpen.data() + 8, 4);
    std::uint32_t firstBase = '#';
    std::uint32_t secondBase = std::uint32_t{'>'} << 24;
    // A component that never changes is part of every tag from the start.
    bool varies[3] = {};
    for (std::size_t c = 0; c < 3; ++c) {
        varies[c] = !channels[c].IsConstant();
        if (!varies[c]) {
            const auto v = static_cast<std::uint8_t>(channels[c].At(1));
            firstBase |= kDigitBits[c].first[v];
            secondBase |= kDigitBits[c].second[v];
        }
    }
    std::int16_t values[3] = {};
    std::int32_t changes[3] = {1, 1, 1};
    // Writes the segments of the next n characters, the digit words of the
    // i-th of them coming from first(i) and second(i).
    const auto writeSegments = [&](std::int32_t n, auto first, auto second) {
        for (std::int32_t i = 0; i < n; ++i) {
            std::memcpy(p, &head, 8);
            const std::uint64_t middle = lorEquals | std::uint64_t{first(i)} << 32;
            std::memcpy(p + 8, &middle, 8);
            const std::uint32_t last = second(i);
            std::memcpy(p + 16, &last, 4);
            p += kColorTagSize;
            if (wavyOn) {
                const std::string_view wavyTag = NextWavyTag(counter);
                std::memcpy(p, wavyTag.data(), wavyTag.size());
                p += wavyTag.size();
            }
            if (static_cast<unsigned char>(*text) < 0x80) {
                *p++ = *text++;
            } else {
                const std::size_t bytes =
                    core::MultiByteCharSize(piece, static_cast<std::size_t>(text - piece.data()));
                std::memcpy(p, text, bytes);
                p += bytes;
                text += bytes;
            }
        }
    };
    const bool anyOften = std::any_of(std::begin(channels), std::end(channels),
                                      [](const Channel<Real>& c) { return c.ChangesOften(); });
    if (!anyOften) {
        // Every tag holds from one change of a component to the next.
        for (std::int32_t k = 1; k <= m;) {
            std::uint32_t first = firstBase;
            std::uint32_t second = secondBase;
            std::int32_t next = m + 1;
            for (std::size_t c = 0; c < 3; ++c) {
                if (varies[c]) {
                    if (changes[c] == k) {
                        values[c] = channels[c].At(k);
                        changes[c] = channels[c].NextChange(k, values[c]);
                    }
                    first |= kDigitBits[c].first[static_cast<std::uint8_t>(values[c])];
                    second |= kDigitBits[c].second[static_cast<std::uint8_t>(values[c])];
                    next = std::min(next, changes[c]);
                }
            }
            writeSegments(
                next - k, [first](std::int32_t) { return first; },
                [second](std::int32_t) { return second; });
            k = next;
        }
        return;
    }
    TagWords words;
    for (std::int32_t k0 = 1; k0 <= m; k0 += kBatch) {
        const std::int32_t n = std::min(kBatch, m - k0 + 1);
        // Whole groups of four, as the components are worked out.
        const std::int32_t groups = (n + 3) / 4 * 4;
        std::fill_n(words.first, groups, firstBase);
        std::fill_n(words.second, groups, secondBase);
        for (std::size_t c = 0; c < 3; ++c) {
            if (varies[c]) {
                AddComponent(channels[c], c, k0, n, values[c], changes[c], words);
            }
        }
        writeSegments(
            n, [&words](std::int32_t i) { return words.first[i]; },
            [&words](std::int32_t i) { return words.second[i]; });
    }
}

template <typename Real>
std::string FadePiece(std::string_view piece, Components start, Components end, std::int16_t wavy,
                      WavyCounter& counter) {
    std::string out;
    AppendFadePiece<Real>(out, piece, core::CharCount(piece), start, end, wavy, counter);
    return out;
}

template void AppendFadePiece<float>(std::string&, std::string_view, std::size_t, Components,
                                     Components, std::int16_t, WavyCounter&);
template void AppendFadePiece<double>(std::string&, std::string_view, std::size_t, Components,
                                      Components, std::int16_t, WavyCounter&);
template std::string FadePiece<float>(std::string_view, Components, Components, std::int16_t,
                                      WavyCounter&);
template std::string FadePiece<double>(std::string_view, Components, Components, std::int16_t,
                                       WavyCounter&);

}  // namespace fade
