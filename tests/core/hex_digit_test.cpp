#include "core/hex_digit.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(ParseHexDigitAnyCase, ReadsDigitsOfEitherCaseAndNothingElse) {
    const struct {
        char c;
        std::optional<int> value;
    } cases[] = {
        {'0', 0},  {'9', 9},  {'A', 10}, {'F', 15}, {'a', 10}, {'f', 15},    {'G', {}},  {'g', {}},
        {'/', {}}, {':', {}}, {'@', {}}, {'`', {}}, {' ', {}}, {'\xC3', {}}, {'\0', {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseHexDigitAnyCase(c.c), c.value) << static_cast<int>(c.c);
    }
}

}  // namespace
}  // namespace core
