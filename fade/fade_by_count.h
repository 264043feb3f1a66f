#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "fade/color_codes.h"
#include "platform/event_loop.h"

namespace fade {

// Fades the text with the fade made for the number of colors: two colors
// with the two-color fade, three with the three-color fade, four with the
// four-color fade. Any other number throws std::out_of_range: the general
// fade (FadeThroughColors) serves those.
std::string FadeByColorCount(std::span<const Components> colors, std::string_view text,
                             std::int16_t wavy, platform::EventLoop& events);
// FadeByColorCount(colors, text, wavy, events) appended to `out`.
void AppendFadeByColorCount(std::string& out, std::span<const Components> colors,
                            std::string_view text, std::int16_t wavy, platform::EventLoop& events);

}  // namespace fade
