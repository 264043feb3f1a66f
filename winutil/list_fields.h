#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace winutil {

// Splits the text of a list file into its fields. A field ends at a comma or
// at the end of a line ("\r\n", "\n" or "\r"); blanks ahead of it are skipped.
// A field that begins with a double quote runs to the next double quote on
// its line, commas included, without the quotes; what follows the closing
// quote up to the next comma joins the field. Blanks at the end of a field
// stay, and an empty line is an empty field, so a saved list that holds no
// commas or quotes reads back item for item.
std::vector<std::string> ReadListFields(std::string_view text);

}  // namespace winutil
