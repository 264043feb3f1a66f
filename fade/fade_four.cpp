#include "fade/fade_four.h"

#include <array>

#include "fade/fade_multi.h"

namespace fade {

std::string FadeFourColors(ColorValue color1, ColorValue color2, ColorValue color3,
                           ColorValue color4, std::string_view text, std::int16_t wavy,
                           platform::EventLoop& events) {
    return FadeFourColorsByRgb(SplitColorHex(color1), SplitColorHex(color2), SplitColorHex(color3),
                               SplitColorHex(color4), text, wavy, events);
}

std::string FadeFourColorsByRgb(Components color1, Components color2, Components color3,
                                Components color4, std::string_view text, std::int16_t wavy,
                                platform::EventLoop& events) {
    const std::array colors{color1, color2, color3, color4};
    return FadeThroughColors(colors, text, wavy, events);
}

}  // namespace fade
