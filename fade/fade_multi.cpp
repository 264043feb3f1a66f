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

namespace {

// The lines of the pieces that are worked out before any piece is written,
// so that their divisions overlap each other and the sizing of the result;
// the lines of any further piece are worked out as it is written.
constexpr std::size_t kPreparedPieces = 9;

// AppendFadeThroughColors where every component of every color lies in
// 0..255, so that every tag has six digits: the whole result is sized at
// once, and the pieces are written one after the other into it.
void AppendSixDigitFade(std::string& out, std::span<const Components> colors, std::string_view text,
                        std::int16_t length, const DealLengths& lengths, std::int16_t wavy) {
    const bool allAscii = text.size() == static_cast<std::size_t>(length);
    Channel<float> prepared[kPreparedPieces][3];
    // Only pieces with characters: a text shorter than the number of pieces
    // leaves the last lengths 0, and an empty text writes no piece at all.
    const std::size_t preparedPieces =
        std::min({lengths.size(), kPreparedPieces, static_cast<std::size_t>(length)});
    for (std::size_t j = 0; j < preparedPieces; ++j) {
        const auto m = static_cast<std::int32_t>(lengths[j]);
        prepared[j][0] = {colors[j].red, colors[j + 1].red, m};
        prepared[j][1] = {colors[j].green, colors[j + 1].green, m};
        prepared[j][2] = {colors[j].blue, colors[j + 1].blue, m};
    }
    WavyCounter counter;
    const std::size_t oldSize = out.size();
    out.resize(oldSize +
               SixDigitFadeSize(static_cast<std::size_t>(length), text.size(), wavy, counter));
    char* p = out.data() + oldSize;
    // The pieces are consecutive runs of the text; the 1 that an empty text
    // leaves in the first length has no character.
    std::string_view rest = text;
    for (std::size_t j = 0; j < lengths.size() && !rest.empty(); ++j) {
        const auto chars = static_cast<std::size_t>(lengths[j]);
        // A text with as many characters as bytes is all ASCII.
        const std::size_t size =
            allAscii ? std::min(chars, rest.size()) : core::ByteOffset(rest, chars);
        const std::string_view piece = rest.substr(0, size);
        p = j < preparedPieces
                ? WriteFadePiece<float>(p, piece, static_cast<std::int32_t>(chars), prepared[j],
                                        wavy, counter)
                : WriteFadePiece<float>(p, piece, chars, colors[j], colors[j + 1], wavy, counter);
        rest.remove_prefix(size);
    }
}

}  // namespace

void AppendFadeThroughColors(std::string& out, std::span<const Components> colors,
                             std::string_view text, std::int16_t wavy,
                             platform::EventLoop& events) {
    const std::int16_t length = TextLength16(text);
    const DealLengths lengths(length, colors.size() - 1, events);
    if (std::all_of(colors.begin(), colors.end(),
                    [](const Components& c) { return AllBytes(c, c); })) {
        AppendSixDigitFade(out, colors, text, length, lengths, wavy);
        return;
    }
    const bool allAscii = text.size() == static_cast<std::size_t>(length);
    out.reserve(out.size() + text.size() +
                static_cast<std::size_t>(length) * (wavy == kWavyOn ? 26 : 20));
    WavyCounter counter;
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
