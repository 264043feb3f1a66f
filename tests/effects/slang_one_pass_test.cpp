#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "effects/slang.h"

namespace effects {
namespace {

// The effect as it is defined: every row replaced in the whole text, in order.
std::string RowByRow(std::string_view text) {
    std::string result(text);
    for (const SlangRow& row : kSlangRows) {
        result = ReplaceIgnoringCase(result, row.find, row.replacement);
    }
    return result;
}

// Lines of random characters, mostly the letters the rows are made of, in
// either case, with long runs of letters between the other characters.
std::string RandomLine(std::mt19937& random) {
    static const std::vector<std::string> kPieces = {
        "a", "c", "d", "e", "f", "h", "i", "k", "l", "m", "o", "r", "s", "t", "u", "v",    "w",
        "y", "A", "E", "H", "L", "M", "O", "T", "Y", "b", "z", " ", "0", ",", "é", "\xC3", "\xFF"};
    std::uniform_int_distribution<std::size_t> length(0, 400);
    std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
    std::uniform_int_distribution<int> letterOnly(0, 9);
    std::string line;
    for (std::size_t n = length(random); line.size() < n;) {
        // Nine in ten pieces are among the first 28, letters.
        line += kPieces[letterOnly(random) != 0 ? piece(random) % 28 : piece(random)];
    }
    return line;
}

// Everyday chat, where many rows match, and words run together.
std::string ChatLine(std::mt19937& random) {
    static const std::vector<std::string> kWords = {
        "what", "do",    "you",  "have",   "are",   "am",       "me",    "Home",  "that",
        "this", "with",  "work", "your",   "lol",   "LOL",      "rofl",  "lmao",  "roflmao",
        "hi",   "hey",   "yo",   "hacker", "hacks", "lamer",    "elite", "leet",  "fish",
        "fear", "hello", "meh",  "chat",   "dat",   "Tidewell", "line",  "color", "whoa"};
    static const std::vector<std::string> kBetween = {" ", " ", " ", "", "", ", ", "! ", "?", "\t"};
    std::uniform_int_distribution<std::size_t> words(0, 60);
    std::uniform_int_distribution<std::size_t> word(0, kWords.size() - 1);
    std::uniform_int_distribution<std::size_t> between(0, kBetween.size() - 1);
    std::string line;
    for (std::size_t n = words(random); n > 0; --n) {
        line += kWords[word(random)];
        line += kBetween[between(random)];
    }
    return line;
}

TEST(ConvertToSlang, GivesWhatTheRowsOneAfterAnotherGive) {
    std::mt19937 random(21);
    // A converter that keeps its buffers from line to line.
    SlangConverter converter;
    for (int i = 0; i < 4000; ++i) {
        const std::string line = i % 2 == 0 ? RandomLine(random) : ChatLine(random);
        const std::string expected = RowByRow(line);
        ASSERT_EQ(ConvertToSlang(line), expected) << line;
        std::string out = "kept ";
        converter.Append(out, line);
        ASSERT_EQ(out, "kept " + expected) << line;
    }
}

TEST(ConvertToSlang, GivesTheSameAtEveryLength) {
    // Every cut of a line: words cut short, rows that end the text, "l" as
    // its last byte.
    const std::string line =
        "hey you, are YOU leet? lol haxxorsthathave fishfear roflmao l Hello "
        "thisthatwithwork hackershacks meey am-do yo lamer elite L";
    SlangConverter converter;
    for (std::size_t size = 0; size <= line.size(); ++size) {
        const std::string text = line.substr(0, size);
        std::string out;
        converter.Append(out, text);
        ASSERT_EQ(out, RowByRow(text)) << text;
    }
}

TEST(ConvertToSlang, KeepsApartWordsThatDifferInOneLetter) {
    // A word that differs from one met before in a single letter or its
    // case, wherever it is, has slang of its own.
    const std::string base = "meheymeheymeheymeheyme";
    SlangConverter converter;
    for (std::size_t size = 2; size <= base.size(); ++size) {
        for (std::size_t at = 0; at < size; ++at) {
            for (const char letter : {'x', static_cast<char>(base[at] - 'a' + 'A')}) {
                const std::string word = base.substr(0, size);
                std::string changed = word;
                changed[at] = letter;
                for (const std::string& text : {word, changed}) {
                    std::string out;
                    converter.Append(out, text + " " + text);
                    ASSERT_EQ(out, RowByRow(text + " " + text)) << text;
                }
            }
        }
    }
}

TEST(ConvertToSlang, FollowsReplacementsIntoLaterRowsAcrossALongRun) {
    // Long runs, where what one row makes another finds. "meey" becomes
    // "mehey", then "mesup": the last row reaches past the first one's
    // occurrence.
    const std::string unit = "xxxxxxxxxxmeeyxxxxxxxxxxthatxxxxxxxxxxhACKERxxxxxxxxxxlamerxxxxxxxxx";
    std::string line;
    for (int i = 0; i < 40; ++i) {
        line += unit;
    }
    const std::string expected = RowByRow(line);
    EXPECT_NE(expected.find("mesup"), std::string::npos);
    EXPECT_NE(expected.find("dax"), std::string::npos);
    EXPECT_EQ(ConvertToSlang(line), expected);
}

}  // namespace
}  // namespace effects
