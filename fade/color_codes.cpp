#include "fade/color_codes.h"

namespace fade {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

}  // namespace

std::vector<Components> SplitColors(std::span<const ColorValue> values) {
    std::vector<Components> colors;
    colors.reserve(values.size());
    for (const ColorValue value : values) {
        colors.push_back(SplitColorHex(value));
    }
    return colors;
}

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
