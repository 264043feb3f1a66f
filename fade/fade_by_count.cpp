#include "fade/fade_by_count.h"

#include <stdexcept>

#include "fade/fade_four.h"
#include "fade/fade_three.h"
#include "fade/fade_two.h"

namespace fade {

std::string FadeByColorCount(std::span<const Components> colors, std::string_view text,
                             std::int16_t wavy, platform::EventLoop& events) {
    const auto& c = colors;
    switch (c.size()) {
        case 2:
            return FadeTwoColorsByRgb(c[0], c[1], text, wavy);
        case 3:
            return FadeThreeColorsByRgb(c[0], c[1], c[2], text, wavy);
        case 4:
            return FadeFourColorsByRgb(c[0], c[1], c[2], c[3], text, wavy, events);
        default:
            throw std::out_of_range("no fade of its own for " + std::to_string(c.size()) +
                                    " colors");
    }
}

}  // namespace fade
