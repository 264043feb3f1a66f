#pragma once

#include <string>
#include <string_view>

namespace effects {

// Rewrites every blank-separated word as its last character, its first
// character, then its middle characters backwards. Every word is closed by a
// blank, so the result ends with one; an empty text stays empty.
std::string FlipWordLetters(std::string_view text);

}  // namespace effects
