#include "fade/fade_two.h"

#include "fade/fade_piece.h"
#include "fade/text_length.h"

namespace fade {

std::string FadeTwoColors(ColorValue color1, ColorValue color2, std::string_view text,
                          std::int16_t wavy) {
    return FadeTwoColorsByRgb(SplitColorHex(color1), SplitColorHex(color2), text, wavy);
}

std::string FadeTwoColorsByRgb(Components color1, Components color2, std::string_view text,
                               std::int16_t wavy) {
    std::string out;
    AppendFadeTwoColorsByRgb(out, color1, color2, text, wavy);
    return out;
}

void AppendFadeTwoColorsByRgb(std::string& out, Components color1, Components color2,
                              std::string_view text, std::int16_t wavy) {
    const auto length = static_cast<std::size_t>(TextLength16(text));
    WavyCounter counter;
    AppendFadePiece<double>(out, text, length, color1, color2, wavy, counter);
}

}  // namespace fade
