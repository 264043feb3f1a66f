#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "fade/color_codes.h"
#include "platform/event_loop.h"

namespace ui {

// The fade the main window's controls select, read from them when needed.
struct FadeSettings {
    std::array<fade::ColorValue, 4> colors{};  // the back colors of the four labels
    std::int16_t count = 3;                    // colors minus one: 1, 2 or 3
};

// Fades the text with two, three or four of the colors, as the count says;
// the wavy flag comes from the caller, which reads it where it applies.
std::string FadeWithSettings(const FadeSettings& settings, std::string_view text, std::int16_t wavy,
                             platform::EventLoop& events);

}  // namespace ui
