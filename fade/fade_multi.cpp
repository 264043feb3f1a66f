#include "fade/fade_multi.h"

#include <algorithm>
#include <stdexcept>

#include "core/utf8.h"
#include "fade/deal.h"
#include "fade/fade_piece.h"
#include "fade/text_length.h"

namespace fade {

std::string FadeThroughColors(std::span<const Components> colors, std::string_view text,
                              std::int16_t wavy, platform::EventLoop& events) {
    std::string out;
    AppendFadeThroughColors(out, colors, text, wavy, events);
    return out;
}

void AppendFadeThroughColors(std::string& out, std::span<const Components> colors,
                             std::string_view text, std::int16_t wavy,
                             platform::EventLoop& events) {
    const std::int16_t length = TextLength16(text);
    const DealLengths lengths(length, colors.size() - 1, events);
    // A text with as many characters as bytes is all ASCII.
    const bool allAscii = text.size() == static_cast<std::size_t>(length);
    // Room for the whole fade at once, tags of six digits with a wavy tag
    // each, so that the pieces do not move it as they are appended.
    out.reserve(out.size() + text.size() + static_cast<std::size_t>(length) * 26);
    WavyCounter counter;
    // The pieces are consecutive runs of the text; the 1 that an empty text
    // leaves in the first length has no character.
    std::string_view rest = text;
    for (std::size_t j = 0; j < lengths.size() && !rest.empty(); ++j) {
        const auto chars = static_cast<std::size_t>(lengths[j]);
        const std::size_t size =
            allAscii ? std::min(chars, rest.size()) : core::ByteOffset(rest, chars);
        AppendFadePiece<float>(out, rest.substr(0, size), chars, colors[j], colors[j + 1], wavy,
                               counter);
        rest.remove_prefix(size);
    }
}

std::string FadeColors(std::int16_t count, std::span<const ColorValue> colors,
                       std::string_view text, std::int16_t wavy, platform::EventLoop& events,
                       platform::MessageBoxService& messages) {
    if (count < 1) {
        messages.Show("Error: Attempting to fade less than one color.");
        return std::string(text);
    }
    if (colors.size() < static_cast<std::size_t>(count)) {
        throw std::out_of_range("FadeColors: " + std::to_string(count) + " colors wanted, " +
                                std::to_string(colors.size()) + " given");
    }
    if (count == 1) {
        const Components color = SplitColorHex(colors[0]);
        return ColorTag(color.red, color.green, color.blue) + std::string(text);
    }
    return FadeThroughColors(SplitColors(colors.first(static_cast<std::size_t>(count))), text, wavy,
                             events);
}

std::string FadeFourColors(ColorValue color1, ColorValue color2, ColorValue color3,
                           ColorValue color4, std::string_view text, std::int16_t wavy,
                           platform::EventLoop& events) {
    const std::array values{color1, color2, color3, color4};
    return FadeThroughColors(SplitColors(values), text, wavy, events);
}

std::string FadeFourColorsByRgb(Components color1, Components color2, Components color3,
                                Components color4, std::string_view text, std::int16_t wavy,
                                platform::EventLoop& events) {
    const std::array colors{color1, color2, color3, color4};
    return FadeThroughColors(colors, text, wavy, events);
}

std::string FadeFiveColors(ColorValue color1, ColorValue color2, ColorValue color3,
                           ColorValue color4, ColorValue color5, std::string_view text,
                           std::int16_t wavy, platform::EventLoop& events) {
    const std::array values{color1, color2, color3, color4, color5};
    return FadeThroughColors(SplitColors(values), text, wavy, events);
}

std::string FadeFiveColorsByRgb(const std::array<Components, 5>& colors, std::string_view text,
                                std::int16_t wavy, platform::EventLoop& events) {
    return FadeThroughColors(colors, text, wavy, events);
}

std::string FadeTenColors(const std::array<ColorValue, 10>& colors, std::string_view text,
                          std::int16_t wavy, platform::EventLoop& events) {
    return FadeThroughColors(SplitColors(colors), text, wavy, events);
}

std::string FadeTenColorsByRgb(const std::array<Components, 10>& colors, std::string_view text,
                               std::int16_t wavy, platform::EventLoop& events) {
    return FadeThroughColors(colors, text, wavy, events);
}

}  // namespace fade
