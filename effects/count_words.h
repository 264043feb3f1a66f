#pragma once

#include <cstdint>
#include <string_view>

namespace effects {

// Counts the words of a text as one plus the number of blanks, double quotes
// and line feeds that are followed by an English letter (a-z in either case).
// Texts of any length are counted; a count past 32767 does not fit the
// 16-bit result and throws std::overflow_error.
std::int16_t CountWords(std::string_view text);

}  // namespace effects
