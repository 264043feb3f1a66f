#pragma once

#include <string_view>

namespace client {

// Whether the whole text matches the pattern, character for character: "*"
// stands for any run of characters, "?" for any one character, "#" for any
// one digit, a list in square brackets for any one of its characters (a
// range written "a-z", the list negated by a leading "!"), and every other
// character for itself. Letter case counts; callers upper-case both sides.
// A "[" without its "]" stands for itself.
bool Like(std::string_view text, std::string_view pattern);

}  // namespace client
