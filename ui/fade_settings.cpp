#include "ui/fade_settings.h"

#include <span>

#include "fade/fade_by_count.h"

namespace ui {

std::string FadeWithSettings(const FadeSettings& settings, std::string_view text, std::int16_t wavy,
                             platform::EventLoop& events) {
    // A count of 1 or 2 fades through two or three colors, any other all four.
    const std::size_t colors = settings.count == 1 || settings.count == 2
                                   ? static_cast<std::size_t>(settings.count) + 1
                                   : settings.colors.size();
    return fade::FadeByColorCount(fade::SplitColors(std::span(settings.colors).first(colors)), text,
                                  wavy, events);
}

}  // namespace ui
