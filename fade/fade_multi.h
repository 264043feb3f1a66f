#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "fade/color_codes.h"
#include "platform/event_loop.h"
#include "platform/message_box.h"

namespace fade {

// Fades the text through the colors in order, in single precision: the text
// is dealt into one piece fewer than there are colors (at least two colors),
// and piece j fades from color j to color j + 1. Pending events run once per
// round of the dealing. A text over 32,767 characters throws
// std::overflow_error.
std::string FadeThroughColors(std::span<const Components> colors, std::string_view text,
                              std::int16_t wavy, platform::EventLoop& events);
// FadeThroughColors(colors, text, wavy, events) appended to `out`.
void AppendFadeThroughColors(std::string& out, std::span<const Components> colors,
                             std::string_view text, std::int16_t wavy, platform::EventLoop& events);

// Fades through the first `count` colors of the list. Fewer than one color
// shows "Error: Attempting to fade less than one color." and gives the text
// back unchanged; one color puts a single color tag in front of the text. A
// list shorter than the count throws std::out_of_range.
std::string FadeColors(std::int16_t count, std::span<const ColorValue> colors,
                       std::string_view text, std::int16_t wavy, platform::EventLoop& events,
                       platform::MessageBoxService& messages);

// The four-color fade of the chat box: the text dealt into three pieces, a
// remainder going to the first pieces.
std::string FadeFourColors(ColorValue color1, ColorValue color2, ColorValue color3,
                           ColorValue color4, std::string_view text, std::int16_t wavy,
                           platform::EventLoop& events);

std::string FadeFourColorsByRgb(Components color1, Components color2, Components color3,
                                Components color4, std::string_view text, std::int16_t wavy,
                                platform::EventLoop& events);

std::string FadeFiveColors(ColorValue color1, ColorValue color2, ColorValue color3,
                           ColorValue color4, ColorValue color5, std::string_view text,
                           std::int16_t wavy, platform::EventLoop& events);

std::string FadeFiveColorsByRgb(const std::array<Components, 5>& colors, std::string_view text,
                                std::int16_t wavy, platform::EventLoop& events);

std::string FadeTenColors(const std::array<ColorValue, 10>& colors, std::string_view text,
                          std::int16_t wavy, platform::EventLoop& events);

std::string FadeTenColorsByRgb(const std::array<Components, 10>& colors, std::string_view text,
                               std::int16_t wavy, platform::EventLoop& events);

}  // namespace fade
