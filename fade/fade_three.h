#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fade/color_codes.h"

namespace fade {

// Fades the first half of the text from color1 to color2 and the rest from
// color2 to color3, in single precision. The first half is n/2 characters
// rounded half to even, so for odd n it is sometimes the shorter half.
// A text over 32,767 characters throws std::overflow_error.
std::string FadeThreeColors(ColorValue color1, ColorValue color2, ColorValue color3,
                            std::string_view text, std::int16_t wavy);

std::string FadeThreeColorsByRgb(Components color1, Components color2, Components color3,
                                 std::string_view text, std::int16_t wavy);
// FadeThreeColorsByRgb(color1, color2, color3, text, wavy) appended to `out`.
void AppendFadeThreeColorsByRgb(std::string& out, Components color1, Components color2,
                                Components color3, std::string_view text, std::int16_t wavy);

}  // namespace fade
