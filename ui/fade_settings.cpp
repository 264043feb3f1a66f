#include "ui/fade_settings.h"

#include "fade/fade_four.h"
#include "fade/fade_three.h"
#include "fade/fade_two.h"

namespace ui {

std::string FadeWithSettings(const FadeSettings& settings, std::string_view text, std::int16_t wavy,
                             platform::EventLoop& events) {
    const auto& c = settings.colors;
    switch (settings.count) {
        case 1:
            return fade::FadeTwoColors(c[0], c[1], text, wavy);
        case 2:
            return fade::FadeThreeColors(c[0], c[1], c[2], text, wavy);
        default:
            return fade::FadeFourColors(c[0], c[1], c[2], c[3], text, wavy, events);
    }
}

}  // namespace ui
