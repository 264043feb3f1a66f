#pragma once

#include <cstdint>
#include <string_view>

namespace fade {

// Lengths are 16-bit counts: the longest text a fade takes.
inline constexpr std::size_t kMaxTextLength = 32767;

// The number of characters of the text as a 16-bit count; a longer text
// throws std::overflow_error.
std::int16_t TextLength16(std::string_view text);

}  // namespace fade
