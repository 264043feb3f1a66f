#include "preview/hex_number.h"

#include <gtest/gtest.h>

namespace preview {
namespace {

TEST(HexToNumber, ReadsTheLastEightCharactersOfEitherCase) {
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"ff", 255},
        {"FF", 255},
        {"", 0},
        {"10", 16},
        {"G1", 1},  // a character that is no digit counts as 0
        {"zz", 0},
        {"é1", 1},
        {"1FFFFFFFF", 4294967295.0f},  // read as "FFFFFFFF", held as a float
        {"123456789", static_cast<float>(0x23456789)},
        {"7fffff", 8388607},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexToNumber(c.text), c.value) << c.text;
    }
}

TEST(HexToNumber, LongTextsOfAnyBytesGiveTheirLastEightDigits) {
    std::string text(100000, '\xFF');
    text += "00000010";
    EXPECT_EQ(HexToNumber(text), 16);
}

TEST(HexDigitValue, KnowsOnlyUpperCaseDigits) {
    const struct {
        const char* text;
        std::int16_t value;
    } cases[] = {
        {"0", 0}, {"9", 9}, {"A", 10}, {"F", 15}, {"a", 0},
        {"f", 0}, {"G", 0}, {"", 0},   {"10", 0}, {"\xC3\x89", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexDigitValue(c.text), c.value) << c.text;
    }
}

}  // namespace
}  // namespace preview
