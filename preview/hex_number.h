#pragma once

#include <cstdint>
#include <string_view>

namespace preview {

// The value of a text of hexadecimal digits of either case, as a float; only
// the last eight characters count, and a character that is no digit counts
// as 0. An empty text gives 0.
float HexToNumber(std::string_view text);

// The value of one upper-case hexadecimal digit "0".."9", "A".."F"; anything
// else, lower-case digits and longer texts included, gives 0.
std::int16_t HexDigitValue(std::string_view character);

}  // namespace preview
