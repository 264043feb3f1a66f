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
    // Converters that keep what they learn from line to line; windows that
    // reach only just past their occurrences have to grow often; blocks of
    // 16 bytes as well as the widest the processor has.
    SlangConverter converter;
    SlangConverter shortReach(7);
    SlangConverter shorterGrowth(9);
    SlangConverter narrow(16, false);
    for (int i = 0; i < 4000; ++i) {
        const std::string line = i % 2 == 0 ? RandomLine(random) : ChatLine(random);
        const std::string expected = RowByRow(line);
        ASSERT_EQ(ConvertToSlang(line), expected) << line;
        for (SlangConverter* c : {&converter, &shortReach, &shorterGrowth, &narrow}) {
            std::string out = "kept ";
            c->Append(out, line);
            ASSERT_EQ(out, "kept " + expected) << line;
        }
    }
}

TEST(ConvertToSlang, GivesTheSameAtEveryLengthAcrossTheBlocks) {
    // Every cut of a line puts its runs, its rows and its last byte at
    // another place in the blocks the text is looked at in (16 or 32
    // positions, and the bytes after its end): words cut short, rows that
    // end the text, "l" as its last byte.
    const std::string line =
        "hey you, are YOU leet? lol haxxorsthathave fishfear roflmao l Hello "
        "thisthatwithwork hackershacks meey am-do yo lamer elite L";
    SlangConverter wide;
    SlangConverter narrow(16, false);
    for (std::size_t size = 0; size <= line.size(); ++size) {
        const std::string text = line.substr(0, size);
        const std::string expected = RowByRow(text);
        for (SlangConverter* c : {&wide, &narrow}) {
            std::string out;
            c->Append(out, text);
            ASSERT_EQ(out, expected) << text;
        }
    }
}

TEST(ConvertToSlang, KeepsApartWordsThatDifferInOneLetter) {
    // The slang of short words is kept by their bytes: a word that differs
    // from one met before in a single letter or its case, wherever it is,
    // has slang of its own.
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
    // Runs far longer than a window, where what one row makes another finds.
    // "meey" becomes "mehey", then "mesup": the last row reaches past the
    // first one's occurrence, and a window of reach 7 has to grow for it.
    const std::string unit = "xxxxxxxxxxmeeyxxxxxxxxxxthatxxxxxxxxxxhACKERxxxxxxxxxxlamerxxxxxxxxx";
    std::string line;
    for (int i = 0; i < 40; ++i) {
        line += unit;
    }
    const std::string expected = RowByRow(line);
    EXPECT_NE(expected.find("mesup"), std::string::npos);
    EXPECT_NE(expected.find("dax"), std::string::npos);
    EXPECT_EQ(ConvertToSlang(line), expected);
    std::string shortReach;
    SlangConverter(7).Append(shortReach, line);
    EXPECT_EQ(shortReach, expected);
}

}  // namespace
}  // namespace effects
