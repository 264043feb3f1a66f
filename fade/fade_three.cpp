#include "fade/fade_three.h"

#include "core/round.h"
#include "core/utf8.h"
#include "fade/fade_piece.h"
#include "fade/text_length.h"

namespace fade {

std::string FadeThreeColors(ColorValue color1, ColorValue color2, ColorValue color3,
                            std::string_view text, std::int16_t wavy) {
    return FadeThreeColorsByRgb(SplitColorHex(color1), SplitColorHex(color2), SplitColorHex(color3),
                                text, wavy);
}

std::string FadeThreeColorsByRgb(Components color1, Components color2, Components color3,
                                 std::string_view text, std::int16_t wavy) {
    std::string out;
    AppendFadeThreeColorsByRgb(out, color1, color2, color3, text, wavy);
    return out;
}

void AppendFadeThreeColorsByRgb(std::string& out, Components color1, Components color2,
                                Components color3, std::string_view text, std::int16_t wavy) {
    const auto length = static_cast<std::size_t>(TextLength16(text));
    const auto half =
        static_cast<std::size_t>(core::RoundHalfEven(static_cast<double>(length) / 2.0));
    const std::size_t split = core::ByteOffset(text, half);

    WavyCounter counter;
    AppendFadePiece<float>(out, text.substr(0, split), half, color1, color2, wavy, counter);
    AppendFadePiece<float>(out, text.substr(split), length - half, color2, color3, wavy, counter);
}

}  // namespace fade
