#include <gtest/gtest.h>

#include <string>

#include "effects/look_alike.h"
#include "effects/slang.h"
#include "platform/codepage.h"

namespace effects {
namespace {

TEST(AccentLetters, ReplacesTheTableLettersAndNothingElse) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Bob", "ßõb"},
        {"two", "†vvõ"},
        {"jaw", ",jâvv"},
        {"2000", "2ØØØ"},
        {"", ""},
        // Every letter and digit once: pins all 25 rows and the characters
        // that have none.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ÃßÇÐËFGHÍJKLMÑÕPQRŠTÛVVVXÝZ"},
        {"abcdefghijklmnopqrstuvwxyz", "âbçdëfghî,jklmñõpqrš†üvvvxÿz"},
        {"0123456789", "Ø123456789"},
        // Characters outside the table pass through whole, stray bytes too.
        {"é€ ,.!\t", "é€ ,.!\t"},
        {"a\xC3z", "â\xC3z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AccentLetters(c.text), c.expected) << c.text;
    }
}

TEST(AccentLetters, EveryReplacementSurvivesTheChatCodePage) {
    const std::string all = AccentLetters("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0");
    EXPECT_EQ(platform::FromCodePage(platform::ToCodePage(all)), all);
}

TEST(ConvertToSlang, AppliesTheRowsInOrder) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"your", "jo0r"},       // "you" goes first, so "your" never matches
        {"that", "dax"},        // "that" -> "dat", then "dat" -> "dax"
        {"hacker", "haqer"},    // "hack" before "hacker"
        {"hacks", "haqs"},      // "hack" before "hacks"
        {"roflmao", "hehmao"},  // "rofl" before "roflmao"
        {"lamer", "ibeer"},     // "am" before "lamer", then "l"
        {"hello", "heiio"},
        {"Home", "Homeh"},  // the text keeps its case around a match
        {"HELLO", "HEiiO"},
        {"You are", "jo0 be"},  // the replacement goes in as written
        {"what do you have", "what d0 jo0 has"},
        {"fish", "phish"},
        {"fear", "phear"},
        {"elite leet", "ieet ieet"},
        {"this work", "dis werk"},
        {"hey yo", "sup y0"},
        {"LOL rofl LMAO", "heh heh heh"},
        {"THAT wOrK", "dax werk"},  // rows match whatever the case of the line
        {"éyou\xFF"
         "are",
         "éjo0\xFF"
         "be"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertToSlang(c.text), c.expected) << c.text;
    }
}

TEST(ReplaceIgnoringCase, ReplacesEveryOccurrenceOnce) {
    const struct {
        const char* text;
        const char* find;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"AbcABC", "abc", "z", "zz"},
        {"aXa", "x", "xx", "axxa"},  // the inserted text is not searched again
        {"nothing here", "zz", "y", "nothing here"},
        {"", "a", "b", ""},
        {"aaa", "aa", "b", "ba"},  // left to right, occurrences do not overlap
        {"abb", "ab", "a", "ab"},  // the search goes on behind the replacement
        // One pass always ends, even where searching again would grow forever.
        {"aAB", "ab", "bbaa", "abbaa"},
        {"xAaY", "a", "", "xY"},
        {"ÉCOLE école", "école", "x", "x x"},  // Windows-1252 letters have case too
        {"Straße STRASSE", "ss", "_", "Straße STRA_E"},
        {"ПРИВЕТ мир, Привет", "привет", "Hi", "Hi мир, Hi"},  // and every other letter
        {"ＡＢ ａｂ", "ａＢ", "-", "- -"},
        // Around letters whose other case is longer or shorter in bytes.
        {"ȺB ⱥb \u2126x", "ⱥb", "[]", "[] [] \u2126x"},
        {"a\u2126b ωB", "ωb", "-", "a- -"},
        // No other character passes for an ASCII letter.
        {"\u212A k İ i", "k", "x", "\u212A x İ i"},
        // A stray byte never matches inside a whole character.
        {"é", "\xC3", "x", "é"},
        {"é", "\xA9", "x", "é"},
        {"\xC3-", "\xC3", "x", "x-"},
        // An empty text to find occurs nowhere: the scan would never end.
        {"abc", "", "x", "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaceIgnoringCase(c.text, c.find, c.replacement), c.expected)
            << c.text << " / " << c.find;
    }
}

}  // namespace
}  // namespace effects
