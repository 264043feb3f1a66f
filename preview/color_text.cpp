#include "preview/color_text.h"

#include <string>

#include "core/hex_digit.h"
#include "core/utf8.h"
#include "fade/color_codes.h"

namespace preview {

namespace {

// Reads hexadecimal digits of either case up to the first other character.
double ReadHexPrefix(std::string_view digits) {
    double value = 0;
    for (const char c : digits) {
        const auto digit = core::ParseHexDigitAnyCase(c);
        if (!digit) {
            break;
        }
        value = value * 16 + *digit;
    }
    return value;
}

}  // namespace

double HtmlColorToValue(std::string_view text) {
    std::string_view digits = text;
    if (digits.starts_with('#')) {
        digits.remove_prefix(1);
        const std::size_t count = core::CharCount(digits);
        digits = core::CharSubstr(digits, count > 6 ? count - 6 : 0, 6);
    }
    std::string rgb(digits);
    const std::size_t count = core::CharCount(rgb);
    if (count < 6) {
        rgb.append(6 - count, '0');
    }
    const std::string_view red = core::CharSubstr(rgb, 0, 2);
    const std::string_view green = core::CharSubstr(rgb, 2, 2);
    const std::string_view blue = core::CharSubstr(rgb, core::CharCount(rgb) - 2, 2);
    // The digits in the value's own order, blue first, read as one number.
    return ReadHexPrefix(std::string(blue) + std::string(green) + std::string(red));
}

std::int32_t InvertColor(std::int32_t color) {
    const fade::Components c = fade::SplitColorHex(color > 0xFFFFFF ? color & 0xFFFFFF : color);
    return (255 - c.red) + 256 * (255 - c.green) + 65536 * (255 - c.blue);
}

}  // namespace preview
