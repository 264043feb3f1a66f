#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fade/color_codes.h"

namespace fade {

// One color as the command line writes it: "#RRGGBB" (HTML order) or "&H"
// and one to eight hex digits (a color value, red in the low byte).
std::optional<ColorValue> ParseColor(std::string_view text);

// Colors separated by commas. Throws std::invalid_argument naming the first
// color that does not parse.
std::vector<ColorValue> ParseColorList(std::string_view list);

// The colors of a fade through two to ten colors, split into components.
// Throws std::invalid_argument naming a color that does not parse or a
// count outside 2..10.
std::vector<Components> ParseFadeColors(std::string_view list);

}  // namespace fade
