#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fade/color_codes.h"

namespace fade {

// The wavy flag: -1 turns the wavy tags on, every other value leaves them off.
inline constexpr std::int16_t kWavyOn = -1;
inline constexpr std::int16_t kWavyOff = 0;

// The tag that sets the color of what follows it: "<Font Color=#RRGGBB>",
// the components written as HtmlColorHex writes them.
inline constexpr std::string_view kColorTagOpen = "<Font Color=#";
std::string ColorTag(std::int16_t red, std::int16_t green, std::int16_t blue);

// The wavy counter of one fade call. It starts at 0 and runs on across the
// pieces of the call: 1 "<sup>", 2 "</sup>", 3 "<sub>", 4 "</sub>", then 1 again.
struct WavyCounter {
    std::int16_t value = 0;
};

// Fades one run of characters from `start` to `end`: one segment per
// character, "<Font Color=#RRGGBB>", the wavy tag when the flag is on, then
// the character. Character k of m carries start + k * (end - start) / m, every
// operation rounded to Real (float or double), the result rounded half to even.
template <typename Real>
std::string FadePiece(std::string_view piece, Components start, Components end, std::int16_t wavy,
                      WavyCounter& counter);

// FadePiece appended to `out`, for a piece whose character count the caller
// already knows.
template <typename Real>
void AppendFadePiece(std::string& out, std::string_view piece, std::size_t charCount,
                     Components start, Components end, std::int16_t wavy, WavyCounter& counter);

}  // namespace fade
