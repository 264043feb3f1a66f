#pragma once

// The colors the tests fade with, and worked examples of the fades, run
// through the engine (tests/fade) and through the command line (tests/cli),
// so that both give the same HTML.
#include <string_view>
#include <vector>

#include "fade/color_codes.h"

namespace fade::examples {

// Color values (red in the low byte) the tests fade with.
inline constexpr ColorValue kBlack = 0x000000;
inline constexpr ColorValue kRed = 0x0000FF;
inline constexpr ColorValue kGreen = 0x00FF00;
inline constexpr ColorValue kBlue = 0xFF0000;
inline constexpr ColorValue kWhite = 0xFFFFFF;
// The main window's four colors at start: black and three blues.
inline constexpr ColorValue kBlue128 = 0x800000;
inline constexpr ColorValue kBlue192 = 0xC00000;
inline constexpr ColorValue kBlue255 = 0xFF0000;

// The fade an example goes through: the two-, three- and four-color fades,
// or the general fade of any number of colors.
enum class Fade { kTwo, kThree, kFour, kGeneral };

struct FadeExample {
    Fade fade;
    std::vector<ColorValue> colors;
    bool wavy;
    std::string_view text;
    std::string_view html;
};

inline const std::vector<FadeExample>& FadeExamples() {
    static const std::vector<FadeExample> examples = {
        {Fade::kTwo, {0x0000FF, 0xFF0000}, false, "x", "<Font Color=#0000FF>x"},
        {Fade::kTwo,
         {0x000000, 0x0000FF},
         false,
         "abcd",
         "<Font Color=#400000>a<Font Color=#800000>b<Font Color=#BF0000>c<Font Color=#FF0000>d"},
        {Fade::kTwo,
         {0x000000, 0x0000FF},
         true,
         "abcd",
         "<Font Color=#400000><sup>a<Font Color=#800000></sup>b<Font Color=#BF0000><sub>c<Font "
         "Color=#FF0000></sub>d"},
        // 0.5 rounds to the even 0.
        {Fade::kTwo,
         {0x000000, 0x000001},
         false,
         "ab",
         "<Font Color=#000000>a<Font Color=#010000>b"},
        // Nothing is escaped.
        {Fade::kTwo,
         {0x000000, 0x0000FF},
         false,
         "a<b",
         "<Font Color=#550000>a<Font Color=#AA0000><<Font Color=#FF0000>b"},
        {Fade::kTwo,
         {0xFF0000, 0x000000},
         false,
         "abc",
         "<Font Color=#0000AA>a<Font Color=#000055>b<Font Color=#000000>c"},
        // Double precision: 7 * (29/14) lies just above 14.5.
        {Fade::kTwo,
         {0x000000, 0x00001D},
         false,
         "--------------",
         "<Font Color=#020000>-<Font Color=#040000>-<Font Color=#060000>-<Font "
         "Color=#080000>-<Font Color=#0A0000>-<Font Color=#0C0000>-<Font Color=#0F0000>-<Font "
         "Color=#110000>-<Font Color=#130000>-<Font Color=#150000>-<Font Color=#170000>-<Font "
         "Color=#190000>-<Font Color=#1B0000>-<Font Color=#1D0000>-"},
        {Fade::kThree, {0x0000FF, 0x00FF00, 0xFF0000}, true, "a", "<Font Color=#0000FF><sup>a"},
        {Fade::kThree,
         {0x0000FF, 0x00FF00, 0xFF0000},
         false,
         "ab",
         "<Font Color=#00FF00>a<Font Color=#0000FF>b"},
        // Five characters are cut 2 and 3.
        {Fade::kThree,
         {0x0000FF, 0x00FF00, 0xFF0000},
         true,
         "abcde",
         "<Font Color=#808000><sup>a<Font Color=#00FF00></sup>b<Font Color=#00AA55><sub>c<Font "
         "Color=#0055AA></sub>d<Font Color=#0000FF><sup>e"},
        {Fade::kThree,
         {0x0000FF, 0x00FF00, 0xFF0000},
         false,
         "abcdefg",
         "<Font Color=#BF4000>a<Font Color=#808000>b<Font Color=#40BF00>c<Font "
         "Color=#00FF00>d<Font Color=#00AA55>e<Font Color=#0055AA>f<Font Color=#0000FF>g"},
        {Fade::kThree,
         {0x000000, 0x0000FF, 0x000000},
         false,
         "abcdef",
         "<Font Color=#550000>a<Font Color=#AA0000>b<Font Color=#FF0000>c<Font "
         "Color=#AA0000>d<Font Color=#550000>e<Font Color=#000000>f"},
        {Fade::kFour,
         {0x000000, 0x0000FF, 0x00FF00, 0xFF0000},
         false,
         "abc",
         "<Font Color=#FF0000>a<Font Color=#00FF00>b<Font Color=#0000FF>c"},
        {Fade::kFour,
         {0x000000, 0x0000FF, 0x00FF00, 0xFF0000},
         false,
         "abcd",
         "<Font Color=#800000>a<Font Color=#FF0000>b<Font Color=#00FF00>c<Font "
         "Color=#0000FF>d"},
        {Fade::kFour,
         {0x000000, 0x0000FF, 0x00FF00, 0xFF0000},
         true,
         "abcdefg",
         "<Font Color=#550000><sup>a<Font Color=#AA0000></sup>b<Font Color=#FF0000><sub>c<Font "
         "Color=#808000></sub>d<Font Color=#00FF00><sup>e<Font Color=#008080></sup>f<Font "
         "Color=#0000FF><sub>g"},
        {Fade::kGeneral,
         {0x000000, 0x0000FF},
         false,
         "abcd",
         "<Font Color=#400000>a<Font Color=#800000>b<Font Color=#BF0000>c<Font Color=#FF0000>d"},
        // Five characters are cut 3 and 2.
        {Fade::kGeneral,
         {0x0000FF, 0x00FF00, 0xFF0000},
         false,
         "abcde",
         "<Font Color=#AA5500>a<Font Color=#55AA00>b<Font Color=#00FF00>c<Font "
         "Color=#008080>d<Font Color=#0000FF>e"},
        {Fade::kGeneral,
         {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF},
         true,
         "abcdefgh",
         "<Font Color=#800000><sup>a<Font Color=#FF0000></sup>b<Font Color=#808000><sub>c<Font "
         "Color=#00FF00></sub>d<Font Color=#008080><sup>e<Font Color=#0000FF></sup>f<Font "
         "Color=#8080FF><sub>g<Font Color=#FFFFFF></sub>h"},
        // Single precision: 7 * (29/14) is 14.5, which rounds to the even 14.
        {Fade::kGeneral,
         {0x000000, 0x00001D},
         false,
         "--------------",
         "<Font Color=#020000>-<Font Color=#040000>-<Font Color=#060000>-<Font "
         "Color=#080000>-<Font Color=#0A0000>-<Font Color=#0C0000>-<Font Color=#0E0000>-<Font "
         "Color=#110000>-<Font Color=#130000>-<Font Color=#150000>-<Font Color=#170000>-<Font "
         "Color=#190000>-<Font Color=#1B0000>-<Font Color=#1D0000>-"},
    };
    return examples;
}

}  // namespace fade::examples
