#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fade/color_codes.h"

namespace cli {

// One color as the command line writes it: "#RRGGBB" (HTML order) or "&H"
// and one to eight hex digits (a color value, red in the low byte).
std::optional<fade::ColorValue> ParseColor(std::string_view text);

// Colors separated by commas. Throws std::invalid_argument naming the first
// color that does not parse.
std::vector<fade::ColorValue> ParseColorList(std::string_view list);

}  // namespace cli
