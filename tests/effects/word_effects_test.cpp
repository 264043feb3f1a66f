#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "effects/count_words.h"
#include "effects/flip_words.h"
#include "effects/nested_pre_text.h"

namespace effects {
namespace {

TEST(FlipWordLetters, FlipsEveryBlankSeparatedWord) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"hello world", "ohlle dwlro "},
        {"I am here", "I ma ehre "},
        {"ab", "ba "},
        {"test", "ttse "},
        {"a  b", "a  b "},  // an empty word between two blanks stays empty
        {"end ", "den "},   // a closing blank is not doubled
        {" x", " x "},
        {"a\tb c", "ba\t c "},  // a tab belongs to the word
        {"çava", "açva "},      // characters, not bytes
        {"", ""},               // no word to close
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FlipWordLetters(c.text), c.expected) << c.text;
    }
}

constexpr const char* kBlue = "<FONT COLOR=\"#0000FF\">";
const std::string kOpen = "<pre><html>";
const std::string kClose = "</html></pre>";

// One group of three places, written out as the tags stand around them.
std::string Group(const std::string& first, const std::string& second, const std::string& third) {
    return kBlue + kOpen + kOpen + kOpen + first + kClose + kClose + kClose + kBlue + second +
           kBlue + kOpen + third + kClose;
}

TEST(NestedPreText, WrapsEachGroupOfThreeCharacters) {
    EXPECT_EQ(NestedPreText(""), "");
    EXPECT_EQ(NestedPreText("ab"),
              std::string(kBlue) +
                  "<pre><html><pre><html><pre><html>a</html></pre></html></pre></html></pre>" +
                  kBlue + "b" + kBlue + "<pre><html></html></pre>");
    EXPECT_EQ(NestedPreText("abcd"), Group("a", "b", "c") + Group("d", "", ""));
    EXPECT_EQ(NestedPreText("é€x"), Group("é", "€", "x"));
}

TEST(CountWords, CountsSeparatorsFollowedByALetter) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"", 1},
        {"hello", 1},
        {"hello world", 2},
        {"hello  world", 2},  // the first blank is followed by a blank
        {" hello", 2},        // a leading blank before a letter counts
        {"\"hi\" there", 3},  // a double quote before a letter counts like a blank
        {"one\ntwo\nThree", 3},
        {"123 456", 1},  // digits are not letters
        {"end ", 1},
        {"a\tb", 1},  // a tab is no separator
        {"a éb", 1},  // only the English letters count
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountWords(c.text), c.expected) << c.text;
    }
}

TEST(CountWords, CountsLongTextsWhileTheCountFits) {
    EXPECT_EQ(CountWords(std::string(40000, 'x') + " y"), 2);

    std::string words = "a";
    for (int i = 1; i < 32767; ++i) {
        words += " a";
    }
    EXPECT_EQ(CountWords(words), 32767);
    EXPECT_THROW(CountWords(words + " a"), std::overflow_error);
}

}  // namespace
}  // namespace effects
