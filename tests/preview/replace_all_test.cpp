#include "preview/replace_all.h"

#include <gtest/gtest.h>

#include "platform/fake/event_loop.h"

namespace preview {
namespace {

TEST(ReplaceAll, ReplacesAndSearchesAgainFromTheFront) {
    const struct {
        const char* text;
        const char* find;
        const char* replacement;
        const char* expected;
        int replacements;
    } cases[] = {
        {"abc", "x", "y", "abc", 0},
        {"", "a", "b", "", 0},
        {"a\rb\r", "\r", "+chr13+", "a+chr13+b+chr13+", 2},
        {"abb", "ab", "a", "a", 2},  // "a" and the next "b" form "ab" again
        {"aab", "ab", "b", "b", 2},  // a new occurrence just before the last one
        {"aaa", "aa", "b", "ba", 1},
        {"xéyé", "é", "e", "xeye", 2},
        {"ab", "ab", "", "", 1},
        // Never ending by searching again: the occurrences are replaced once each.
        {"aba", "a", "aa", "aabaa", 2},
        {"ab", "ab", "xaby", "xaby", 1},
        // An empty text to find is found nowhere.
        {"abc", "", "x", "abc", 0},
    };
    for (const auto& c : cases) {
        platform::fake::EventLoop events;
        EXPECT_EQ(ReplaceAll(c.text, c.find, c.replacement, events), c.expected) << c.text;
        EXPECT_EQ(events.passes(), c.replacements) << c.text;
    }
}

TEST(ReplaceAll, MatchesWholeCharactersOnly) {
    platform::fake::EventLoop events;
    // The byte A9 is the second half of "é", and a character of its own only
    // where it stands alone.
    EXPECT_EQ(ReplaceAll("é", "\xA9", "x", events), "é");
    EXPECT_EQ(ReplaceAll("a\xA9\xA9", "\xA9", "x", events), "axx");
    // Ill-formed bytes that are left alone come back as they were.
    EXPECT_EQ(ReplaceAll("\xFF\xC3r\xC3", "r", "", events), "\xFF\xC3\xC3");
}

TEST(ReplaceAll, LetsEventsRunBeforeEachReplacement) {
    platform::fake::EventLoop events;
    int ran = 0;
    events.Post([&] { ++ran; });
    EXPECT_EQ(ReplaceAll("a\r", "\r", "-", events), "a-");
    EXPECT_EQ(ran, 1);
}

TEST(ReplaceAll, StopsSearchingAgainOnceTheTextPassesALine) {
    // Each replacement forms a new occurrence one character longer than the
    // last: "aab" -> "abbaa" -> "bbaabaa"... the "a"s pile up behind the "b"s.
    platform::fake::EventLoop events;
    const std::string grown = ReplaceAll("aab", "ab", "bbaa", events);
    EXPECT_GT(grown.size(), 32767u);
    EXPECT_LE(grown.size(), 32767u + 2);
    const std::size_t firstA = grown.find('a');
    EXPECT_EQ(grown.find_first_not_of('b'), firstA);
    // Only the last occurrence formed is left: once "ab" it is not replaced.
    EXPECT_EQ(grown.find("ab"), grown.rfind("ab"));
    // Every replacement adds two characters to the three of the text.
    EXPECT_EQ(events.passes(), (static_cast<int>(grown.size()) - 3) / 2);
}

// Searching again is bounded by the text's length alone: a short text whose
// replacements keep their length is processed to the end, however many it
// takes ("ab" -> "ba" sorts the text, 182 * 182 of them here).
TEST(ReplaceAll, AShortTextIsProcessedFullyWhateverTheNumberOfReplacements) {
    platform::fake::EventLoop events;
    const std::string text = std::string(182, 'a') + std::string(182, 'b');
    EXPECT_EQ(ReplaceAll(text, "ab", "ba", events), std::string(182, 'b') + std::string(182, 'a'));
    EXPECT_EQ(events.passes(), 182 * 182);
}

TEST(ReplaceAll, ReplacesEachOfManyOccurrencesInALongText) {
    platform::fake::EventLoop events;
    const std::string text(200000, '\r');
    const std::string result = ReplaceAll(text, "\r", "+chr13+", events);
    EXPECT_EQ(result.size(), 7 * text.size());
    EXPECT_EQ(events.passes(), 200000);
}

}  // namespace
}  // namespace preview
