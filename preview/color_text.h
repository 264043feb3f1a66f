#pragma once

#include <cstdint>
#include <string_view>

namespace preview {

// The color value of an HTML color text: "#" and six hexadecimal digits of
// either case, or the six digits alone, red first. A digit that is no
// hexadecimal digit ends the number, which then has the value of the digits
// before it. Fewer than six digits are filled up with zeros on the right
// ("#FF" is red); of more than six after a "#" the last six count.
double HtmlColorToValue(std::string_view text);

// The complementary color: every one of red, green and blue becomes 255 minus
// itself. Only the color's three low bytes are read; a value above &HFFFFFF
// or below 0 gives the complement of those bytes.
std::int32_t InvertColor(std::int32_t color);

}  // namespace preview
