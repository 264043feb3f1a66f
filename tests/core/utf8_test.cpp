#include "core/utf8.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(Utf8, CountsCodePointsAndIllFormedBytesAsOneCharacterEach) {
    const struct {
        std::string text;
        std::size_t chars;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"é€😀", 3},
        {"\xFF", 1},          // never valid
        {"\xC3", 1},          // truncated sequence
        {"\xC0\xAF", 2},      // overlong form of "/"
        {"\xED\xA0\x80", 3},  // surrogate
        {"a\xE2\x82", 3},     // truncated at the end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharCount(c.text), c.chars) << c.text;
        std::string joined;
        for (auto ch : SplitChars(c.text)) {
            joined += ch;
        }
        EXPECT_EQ(joined, c.text);
    }
}

TEST(Utf8, IsAsciiFindsAHighByteAnywhere) {
    const std::string ascii(21, 'a');
    EXPECT_TRUE(IsAscii(""));
    EXPECT_TRUE(IsAscii(ascii));
    // In the word-wide scan, in its tail, and in a text shorter than a word.
    for (std::size_t pos = 0; pos < ascii.size(); ++pos) {
        std::string text = ascii;
        text[pos] = '\x80';
        EXPECT_FALSE(IsAscii(text)) << pos;
        EXPECT_FALSE(IsAscii(std::string_view(text).substr(pos, 3))) << pos;
    }
}

TEST(Utf8, SubstringsCountCharacters) {
    const std::string text = "aé€b";
    EXPECT_EQ(CharSubstr(text, 1, 2), "é€");
    EXPECT_EQ(CharSubstr(text, 3, 10), "b");
    EXPECT_EQ(CharSubstr(text, 9, 1), "");
    EXPECT_EQ(ByteOffset(text, 2), 3u);
}

}  // namespace
}  // namespace core
