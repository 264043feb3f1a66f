#include "fade/color_list.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/hex_digit.h"

namespace fade {

namespace {

std::optional<std::uint32_t> ParseHexDigits(std::string_view digits) {
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (char c : digits) {
        const auto digit = core::ParseHexDigitAnyCase(c);
        if (!digit) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint32_t>(*digit);
    }
    return value;
}

}  // namespace

std::optional<ColorValue> ParseColor(std::string_view text) {
    if (text.size() == 7 && text[0] == '#') {
        const auto rgb = ParseHexDigits(text.substr(1));
        if (!rgb) {
            return std::nullopt;
        }
        const std::uint32_t red = *rgb >> 16;
        const std::uint32_t green = (*rgb >> 8) & 0xFF;
        const std::uint32_t blue = *rgb & 0xFF;
        return static_cast<ColorValue>(red + 256 * green + 65536 * blue);
    }
    if (text.size() > 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
        const auto value = ParseHexDigits(text.substr(2));
        if (!value) {
            return std::nullopt;
        }
        return static_cast<ColorValue>(*value);
    }
    return std::nullopt;
}

std::vector<ColorValue> ParseColorList(std::string_view list) {
    std::vector<ColorValue> colors;
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = list.find(',', begin);
        const std::string_view item =
            list.substr(begin, comma == std::string_view::npos ? list.npos : comma - begin);
        const auto color = ParseColor(item);
        if (!color) {
            throw std::invalid_argument("'" + std::string(item) +
                                        "' is not a color: write #RRGGBB or &H followed by up "
                                        "to eight hex digits (&H00BBGGRR)");
        }
        colors.push_back(*color);
        if (comma == std::string_view::npos) {
            return colors;
        }
        begin = comma + 1;
    }
}

std::vector<Components> ParseFadeColors(std::string_view list) {
    const std::vector<ColorValue> values = ParseColorList(list);
    if (values.size() < 2 || values.size() > 10) {
        throw std::invalid_argument("give two to ten colors, not " + std::to_string(values.size()));
    }
    return SplitColors(values);
}

}  // namespace fade
