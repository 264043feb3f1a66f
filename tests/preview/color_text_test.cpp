#include "preview/color_text.h"

#include <gtest/gtest.h>

namespace preview {
namespace {

TEST(HtmlColorToValue, PutsRedInTheLowByte) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"#ff8000", 33023},
        {"#FF8000", 33023},
        {"ff8000", 33023},
        {"#000000", 0},
        {"#FFFFFF", 16777215},
        {"#0000ff", 16711680},
        {"#12345678", 0x785634},  // the last six digits
        // A character that is no digit ends the number, read blue first:
        // "0080GG" is 0x80.
        {"#GG8000", 128},
        {"#80GG00", 0},
        // Short texts are filled with zeros on the right.
        {"#FF", 255},
        {"#", 0},
        {"", 0},
        {"ff80", 0x80FF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HtmlColorToValue(c.text), c.value) << c.text;
    }
}

TEST(InvertColor, IsTheComplementOfTheColorBytes) {
    EXPECT_EQ(InvertColor(0), 16777215);
    EXPECT_EQ(InvertColor(16777215), 0);
    EXPECT_EQ(InvertColor(33023), 16744192);
    for (std::int32_t v = 0; v <= 0xFFFFFF; v += 0x10203) {
        EXPECT_EQ(InvertColor(v), 0xFFFFFF - v) << v;
    }
    // Above the color range only the three color bytes count.
    EXPECT_EQ(InvertColor(0x1000000), 0xFFFFFF);
    EXPECT_EQ(InvertColor(0x7F123456), 0xEDCBA9);
    // A negative value's eight digits are read by position: "FF123456" gives
    // red 0x56, green 0x12 and blue 0xFF.
    EXPECT_EQ(InvertColor(-1), 0);
    EXPECT_EQ(InvertColor(static_cast<std::int32_t>(0xFF123456)), 0x00EDA9);
    EXPECT_EQ(InvertColor(static_cast<std::int32_t>(0x80000012)), 0x7FFFED);
}

}  // namespace
}  // namespace preview
