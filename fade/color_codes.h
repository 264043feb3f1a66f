#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fade {

// A color value holds red + 256 * green + 65536 * blue (&H00BBGGRR).
using ColorValue = std::int32_t;

// Red, green and blue, each 0..255 for the colors the program uses.
struct Components {
    std::int16_t red = 0;
    std::int16_t green = 0;
    std::int16_t blue = 0;

    friend bool operator==(const Components&, const Components&) = default;
};

// Whether a component lies in 0..255, where it takes two hex digits.
constexpr bool IsByte(std::int16_t component) {
    return component >= 0 && component <= 255;
}

// The value's two's-complement bit pattern in upper-case hex, padded with
// zeros to six digits; longer texts come back whole.
std::string ColorToHex(std::int32_t value);

// Reads the components back out of ColorToHex's text: red from the last two
// digits, green from the two before them, blue from the first two. For values
// above &HFFFFFF those positions no longer match the value's bytes.
// (Inline: every fade starts with it, and a call would hand the components
// back through memory.)
inline Components SplitColorHex(ColorValue value) {
    // ColorToHex writes one digit per four bits, at least six digits: the
    // pair of digits at position p of an n-digit text is the byte that lies
    // 4 * (n - 2 - p) bits up in the value.
    const auto bits = static_cast<std::uint32_t>(value);
    const int digits = bits >> 28 != 0 ? 8 : bits >> 24 != 0 ? 7 : 6;
    const auto pairAt = [&](int position) {
        return static_cast<std::int16_t>(bits >> 4 * (digits - 2 - position) & 0xFF);
    };
    return {pairAt(digits - 2), pairAt(2), pairAt(0)};
}

// SplitColorHex of each color value, in order.
std::vector<Components> SplitColors(std::span<const ColorValue> values);

// Six upper-case digits in HTML order: red, green, blue.
std::string HtmlColorHex(std::int16_t red, std::int16_t green, std::int16_t blue);

// Two upper-case hex digits for every byte value.
inline constexpr auto kByteHex = [] {
    constexpr char digits[] = "0123456789ABCDEF";
    std::array<std::array<char, 2>, 256> pairs{};
    for (std::size_t i = 0; i < 256; ++i) {
        pairs[i] = {digits[i >> 4], digits[i & 15]};
    }
    return pairs;
}();

// Writes the two hex digits of a component in 0..255.
inline void WriteByteHex(char* out, std::int16_t byte) {
    const auto& pair = kByteHex[static_cast<std::uint8_t>(byte)];
    out[0] = pair[0];
    out[1] = pair[1];
}

}  // namespace fade
