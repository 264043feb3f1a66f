#include "fade/color_codes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fade {
namespace {

TEST(ColorToHex, PadsToSixDigitsAndKeepsLongerTexts) {
    const struct {
        std::int32_t value;
        const char* hex;
    } cases[] = {
        {0, "000000"},          {5, "000005"},    {0x800000, "800000"},     {0xFFFFFF, "FFFFFF"},
        {0x1000000, "1000000"}, {-1, "FFFFFFFF"}, {0x7FFFFFFF, "7FFFFFFF"}, {0xABC, "000ABC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorToHex(c.value), c.hex) << c.value;
    }
}

TEST(SplitColorHex, ReadsComponentsFromTheHexText) {
    const struct {
        std::int32_t value;
        Components expected;
    } cases[] = {
        {0x0000FF, {255, 0, 0}},
        {0xC00000, {0, 0, 192}},
        {0x123456, {86, 52, 18}},
        // Beyond six digits the same character positions are read.
        {0x1000000, {0, 0, 16}},
        {static_cast<std::int32_t>(0x8000000F), {15, 0, 128}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitColorHex(c.value), c.expected) << std::hex << c.value;
    }
}

// The components are read from the digit positions of ColorToHex's text,
// whatever its length: six, seven or eight digits, and every value around the
// lengths' edges.
TEST(SplitColorHex, AgreesWithTheDigitsOfColorToHex) {
    const auto fromText = [](std::int32_t value) {
        const std::string hex = ColorToHex(value);
        const auto read = [&](std::size_t pos) {
            return static_cast<std::int16_t>(std::stoi(hex.substr(pos, 2), nullptr, 16));
        };
        return Components{read(hex.size() - 2), read(2), read(0)};
    };
    std::vector<std::int32_t> values;
    for (const std::uint32_t edge : {0x0u, 0xFFFFFFu, 0x1000000u, 0xFFFFFFFu, 0x10000000u,
                                     0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        for (std::uint32_t d = 0; d < 3; ++d) {
            values.push_back(static_cast<std::int32_t>(edge + d));
            values.push_back(static_cast<std::int32_t>(edge - d));
        }
    }
    std::uint32_t bits = 12345;
    for (int i = 0; i < 2000; ++i) {
        bits = bits * 1103515245u + 12345u;
        values.push_back(static_cast<std::int32_t>(bits >> (i % 9)));
    }
    for (const std::int32_t v : values) {
        EXPECT_EQ(SplitColorHex(v), fromText(v)) << std::hex << v;
    }
}

TEST(HtmlColorHex, WritesRedGreenBlue) {
    EXPECT_EQ(HtmlColorHex(255, 0, 0), "FF0000");
    EXPECT_EQ(HtmlColorHex(0, 0, 5), "000005");
    EXPECT_EQ(HtmlColorHex(255, 128, 0), "FF8000");
}

TEST(HtmlColorHex, OfSplitColorIsTheHtmlCodeOfTheSameColor) {
    for (std::int32_t v : {0x0000FF, 0xFF0000, 0x123456, 0x00FF00, 0xFFFFFF, 0}) {
        const Components c = SplitColorHex(v);
        const std::string html = HtmlColorHex(c.red, c.green, c.blue);
        const std::string hex = ColorToHex(v);  // BBGGRR
        EXPECT_EQ(html, hex.substr(4, 2) + hex.substr(2, 2) + hex.substr(0, 2));
    }
}

}  // namespace
}  // namespace fade
