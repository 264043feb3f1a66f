#pragma once

#include <string>
#include <string_view>

namespace effects {

// Replaces letters (and the digit zero) by accented or similar-looking
// characters, one character at a time; every other character stays.
std::string AccentLetters(std::string_view text);

}  // namespace effects
