#pragma once

#include <string>
#include <string_view>

namespace core {

// The text without its space characters (code 32); tabs and every other
// character stay.
std::string RemoveSpaces(std::string_view text);

}  // namespace core
