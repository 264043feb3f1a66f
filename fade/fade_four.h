#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fade/color_codes.h"
#include "platform/event_loop.h"

namespace fade {

// Fades the text through four colors in single precision, the text dealt
// into three pieces (a remainder goes to the first pieces). Pending events
// run once per round of the dealing. A text over 32,767 characters throws
// std::overflow_error.
std::string FadeFourColors(ColorValue color1, ColorValue color2, ColorValue color3,
                           ColorValue color4, std::string_view text, std::int16_t wavy,
                           platform::EventLoop& events);

std::string FadeFourColorsByRgb(Components color1, Components color2, Components color3,
                                Components color4, std::string_view text, std::int16_t wavy,
                                platform::EventLoop& events);

}  // namespace fade
