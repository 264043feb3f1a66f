#include "fade/color_codes.h"

namespace fade {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

}  // namespace

std::string ColorToHex(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    std::string hex;
    do {
        hex.insert(hex.begin(), kDigits[bits & 15]);
        bits >>= 4;
    } while (bits != 0);
    if (hex.size() < 6) {
        hex.insert(0, 6 - hex.size(), '0');
    }
    return hex;
}

Components SplitColorHex(ColorValue value) {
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

std::string HtmlColorHex(std::int16_t red, std::int16_t green, std::int16_t blue) {
    if (IsByte(red) && IsByte(green) && IsByte(blue)) {
        std::string hex(6, '0');
        WriteByteHex(hex.data(), red);
        WriteByteHex(hex.data() + 2, green);
        WriteByteHex(hex.data() + 4, blue);
        return hex;
    }
    // The components in swapped places, built with 32-bit wrap-around like the
    // platform's color arithmetic, then written like any color value.
    const auto swapped = static_cast<std::uint32_t>(blue) +
                         256u * static_cast<std::uint32_t>(green) +
                         65536u * static_cast<std::uint32_t>(red);
    return ColorToHex(static_cast<std::int32_t>(swapped));
}

}  // namespace fade
