#include "fade/fade_by_count.h"

#include <stdexcept>

#include "fade/fade_multi.h"
#include "fade/fade_three.h"
#include "fade/fade_two.h"

namespace fade {

std::string FadeByColorCount(std::span<const Components> colors, std::string_view text,
                             std::int16_t wavy, platform::EventLoop& events) {
    std::string out;
    AppendFadeByColorCount(out, colors, text, wavy, events);
    return out;
}

void AppendFadeByColorCount(std::string& out, std::span<const Components> colors,
                            std::string_view text, std::int16_t wavy, platform::EventLoop& events) {
    const auto& c = colors;
    switch (c.size()) {
        case 2:
            return AppendFadeTwoColorsByRgb(out, c[0], c[1], text, wavy);
        case 3:
            return AppendFadeThreeColorsByRgb(out, c[0], c[1], c[2], text, wavy);
        case 4:
            // The four-color fade is the general fade through four colors.
            return AppendFadeThroughColors(out, c, text, wavy, events);
        default:
            throw std::out_of_range("no fade of its own for " + std::to_string(c.size()) +
                                    " colors");
    }
}

}  // namespace fade
