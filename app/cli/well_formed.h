#pragma once

#include <string>
#include <string_view>

namespace cli {

// The text with each ill-formed UTF-8 sequence replaced by U+FFFD: one for
// every maximal subpart (the longest start of a well-formed sequence, or a
// single byte that starts none), as Unicode recommends. Returns the text
// itself when it is well-formed, and otherwise the replaced text, held in
// `storage`.
std::string_view WellFormed(std::string_view text, std::string& storage);

}  // namespace cli
