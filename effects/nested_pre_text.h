#pragma once

#include <string>
#include <string_view>

namespace effects {

// Wraps the text in blue font tags and nested "<pre><html>" pairs, in a
// pattern that repeats every three characters: the first of each group sits
// inside three pairs, the second inside none, the third inside one.
std::string NestedPreText(std::string_view text);

}  // namespace effects
