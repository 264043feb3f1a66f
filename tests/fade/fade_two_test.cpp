#include "fade/fade_two.h"

#include <gtest/gtest.h>

#include "fade/fade_piece.h"

namespace fade {
namespace {

struct TwoColorCase {
    ColorValue from;
    ColorValue to;
    const char* text;
    std::int16_t wavy;
    const char* expected;
};

// More examples, shared with the command line, are in fade_examples.h.
TEST(FadeTwoColors, Table) {
    const TwoColorCase cases[] = {
        {0x0000FF, 0xFF0000, "", -1, ""},
        {0x123456, 0x123456, "ab", 0, "<Font Color=#563412>a<Font Color=#563412>b"},
        // Only -1 turns the wavy tags on.
        {0x000000, 0x0000FF, "ab", 1, "<Font Color=#800000>a<Font Color=#FF0000>b"},
        // The counter starts again with every call and cycles after four.
        {0x000000, 0x000000, "abcdef", -1,
         "<Font Color=#000000><sup>a<Font Color=#000000></sup>b<Font Color=#000000><sub>c"
         "<Font Color=#000000></sub>d<Font Color=#000000><sup>e<Font Color=#000000></sup>f"},
        // A character is a code point, whatever its UTF-8 length.
        {0x000000, 0x0000FF, "é€", 0, "<Font Color=#800000>é<Font Color=#FF0000>€"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FadeTwoColors(c.from, c.to, c.text, c.wavy), c.expected) << c.text;
    }
}

TEST(FadePiece, PrecisionDecidesExactHalves) {
    // Red 0 to 29 over 14 characters: 7 * (29/14) is 14.5 in single precision
    // and just above it in double.
    const std::string text(14, 'x');
    WavyCounter counter;
    const std::string inDouble = FadePiece<double>(text, {0, 0, 0}, {29, 0, 0}, 0, counter);
    const std::string inSingle = FadePiece<float>(text, {0, 0, 0}, {29, 0, 0}, 0, counter);
    const std::size_t seventh = 6 * 21;
    EXPECT_EQ(inDouble.substr(seventh, 21), "<Font Color=#0F0000>x");
    EXPECT_EQ(inSingle.substr(seventh, 21), "<Font Color=#0E0000>x");
    EXPECT_EQ(FadeTwoColors(0, 0x1D, text, 0), inDouble);
}

TEST(FadePiece, EmptyPieceLeavesTheCounterAlone) {
    WavyCounter counter{3};
    EXPECT_EQ(FadePiece<float>("", {0, 0, 0}, {9, 9, 9}, -1, counter), "");
    EXPECT_EQ(counter.value, 3);
    EXPECT_EQ(FadePiece<float>("ab", {0, 0, 0}, {0, 0, 0}, -1, counter),
              "<Font Color=#000000></sub>a<Font Color=#000000><sup>b");
    EXPECT_EQ(counter.value, 1);
}

}  // namespace
}  // namespace fade
