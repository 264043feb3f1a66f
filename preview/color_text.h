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
// itself, the components read from the value's hex digits by position (red
// the last two, green the third and fourth, blue the first two), negative
// values' eight digits included. Of a value above &HFFFFFF only the three low
// bytes are read.
std::int32_t InvertColor(std::int32_t color);

}  // namespace preview
