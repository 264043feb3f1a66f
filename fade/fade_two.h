#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fade/color_codes.h"

namespace fade {

// Fades the text from color1 to color2 in double precision: character k of n
// carries k/n of the way, so the last character has color2 exactly. A text
// over 32,767 characters throws std::overflow_error, like the other fades.
std::string FadeTwoColors(ColorValue color1, ColorValue color2, std::string_view text,
                          std::int16_t wavy);

std::string FadeTwoColorsByRgb(Components color1, Components color2, std::string_view text,
                               std::int16_t wavy);
// FadeTwoColorsByRgb(color1, color2, text, wavy) appended to `out`.
void AppendFadeTwoColorsByRgb(std::string& out, Components color1, Components color2,
                              std::string_view text, std::int16_t wavy);

}  // namespace fade
