#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/round.h"
#include "fade/color_codes.h"

// The scalar model of a fade piece: each component as a line through the
// characters, and the words in which the color tags are put together.
namespace fade {

// One component along a piece of m characters.
template <typename Real>
class Channel {
  public:
    Channel() = default;
    Channel(std::int16_t from, std::int16_t to, std::int32_t length)
        : start_(static_cast<Real>(from)),
          step_(static_cast<Real>(to - from) / static_cast<Real>(length)),
          length_(length),
          constant_(from == to) {}

    // The component of character k. Each operation is rounded to Real on its
    // own: the product is stored before the sum, and -ffp-contract=off keeps
    // the two apart.
    std::int16_t At(std::int32_t k) const {
        const Real product = static_cast<Real>(k) * step_;
        const Real sum = start_ + product;
        return static_cast<std::int16_t>(core::RoundToInt32(sum));
    }

    // Whether every character has the first one's component. The step of
    // two different components is never 0, as a piece has at most 32,767
    // characters; the test does not wait for the division.
    bool IsConstant() const { return constant_; }
    // The component of every character of a constant line.
    std::int16_t ConstantValue() const { return static_cast<std::int16_t>(start_); }

    Real start() const { return start_; }
    Real step() const { return step_; }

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
    bool constant_;
};

// The bytes as one little-endian word.
template <typename Word>
constexpr Word LittleEndianWord(std::string_view bytes) {
    Word word = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) {
        word = static_cast<Word>(word << 8 | static_cast<unsigned char>(bytes[i]));
    }
    return word;
}

// A color tag "<Font Color=#RRGGBB>" is written as two stores: its first 16
// bytes, "<Font Color=#" and three more, then 8 bytes from its 13th, the
// digits, ">" and the byte after the tag (the character, or a byte that what
// follows overwrites). The 8 bytes are two digit words, "RRGG" and "BB>"
// with the byte after the tag on top.
inline constexpr std::uint64_t kTagHeadLow = LittleEndianWord<std::uint64_t>("<Font Co");
inline constexpr std::uint64_t kTagHeadHigh = LittleEndianWord<std::uint64_t>("lor=#");
// The offset of the digits in the tag.
inline constexpr std::int32_t kTagDigits = 13;

// What the digit words hold before any component is put in.
inline constexpr std::uint32_t kFirstBase = 0;
inline constexpr std::uint32_t kSecondBase = std::uint32_t{'>'} << 16;

// A component's two digits, the first in the low byte, go into the first or
// the second word, shifted left by `shift` bits.
struct Placement {
    bool second;
    int shift;
};
inline constexpr Placement kPlacements[3] = {{false, 0}, {false, 16}, {true, 0}};

// The digits that each byte value of a component puts into the two words.
struct DigitBits {
    std::array<std::uint32_t, 256> first;
    std::array<std::uint32_t, 256> second;
};

inline constexpr auto kDigitBits = [] {
    std::array<DigitBits, 3> bits{};
    for (std::size_t c = 0; c < 3; ++c) {
        for (std::size_t v = 0; v < 256; ++v) {
            const std::uint32_t pair = static_cast<unsigned char>(kByteHex[v][0]) |
                                       static_cast<unsigned char>(kByteHex[v][1]) << 8;
            const std::uint32_t placed = pair << kPlacements[c].shift;
            bits[c].first[v] = kPlacements[c].second ? 0 : placed;
            bits[c].second[v] = kPlacements[c].second ? placed : 0;
        }
    }
    return bits;
}();

// Characters whose tags are worked out together, before any is written.
inline constexpr std::int32_t kBatch = 64;

// The digit words of the tags of a batch of characters.
struct TagWords {
    alignas(16) std::uint32_t first[kBatch];
    alignas(16) std::uint32_t second[kBatch];
};

}  // namespace fade
