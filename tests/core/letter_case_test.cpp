#include "core/letter_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utf8.h"
#include "platform/codepage.h"

namespace core {
namespace {

// Case as it was when only Windows-1252 letters had one: the ASCII letters,
// À-Þ but ×, and these four pairs.
constexpr struct {
    char32_t upper;
    char32_t lower;
} kWesternPairs[] = {{U'Š', U'š'}, {U'Œ', U'œ'}, {U'Ž', U'ž'}, {U'Ÿ', U'ÿ'}};

char32_t WesternLower(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    for (const auto& pair : kWesternPairs) {
        if (c == pair.upper) {
            return pair.lower;
        }
    }
    return c;
}

char32_t WesternUpper(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    for (const auto& pair : kWesternPairs) {
        if (c == pair.lower) {
            return pair.upper;
        }
    }
    return c;
}

TEST(LetterCase, EveryWindows1252CharacterChangesCaseAsItAlwaysDid) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        const std::string c = platform::FromCodePage(std::string(1, static_cast<char>(byte)));
        const char32_t code = DecodeChar(c, 0);
        EXPECT_EQ(LowerCaseOf(code), WesternLower(code)) << byte;
        EXPECT_EQ(UpperCaseOf(code), WesternUpper(code)) << byte;
        all += c;
    }
    // And whole texts of them, byte for byte.
    std::string lower;
    std::string upper;
    for (std::string_view c : SplitChars(all)) {
        AppendCodePoint(lower, WesternLower(DecodeChar(c, 0)));
        AppendCodePoint(upper, WesternUpper(DecodeChar(c, 0)));
    }
    EXPECT_EQ(ToLower(all), lower);
    EXPECT_EQ(ToUpper(all), upper);
}

struct CaseRow {
    std::string text;
    std::string lower;
    std::string upper;
};

void ExpectCases(const std::vector<CaseRow>& rows) {
    for (const CaseRow& row : rows) {
        EXPECT_EQ(ToLower(row.text), row.lower) << row.text;
        EXPECT_EQ(ToUpper(row.text), row.upper) << row.text;
    }
}

TEST(LetterCase, EveryLetterThatHasACaseChangesIt) {
    ExpectCases({
        {"WWW.ПРИМЕР.РФ/Страница Ёж", "www.пример.рф/страница ёж", "WWW.ПРИМЕР.РФ/СТРАНИЦА ЁЖ"},
        {"ΑΘΗΝΑ άω", "αθηνα άω", "ΑΘΗΝΑ ΆΩ"},
        {"ŁÓDŹ ğş ĀŬ", "łódź ğş āŭ", "ŁÓDŹ ĞŞ ĀŬ"},
        {"ＦＵＬＬ－ｗｉｄｔｈ", "ｆｕｌｌ－ｗｉｄｔｈ", "ＦＵＬＬ－ＷＩＤＴＨ"},
        {"ԱՐԵՎ ⴀⴁ", "արեվ ⴀⴁ", "ԱՐԵՎ ႠႡ"},
        {"𐐀𐐩 𞤀", "𐐨𐐩 𞤢", "𐐀𐐁 𞤀"},  // four bytes each
        {"ǅ", "ǆ", "Ǆ"},                                      // a title-case letter
        // The other case is longer or shorter in bytes.
        {"Ⱥ ẞ ɐ", "ⱥ ß ɐ", "Ⱥ ẞ Ɐ"},
        {"\u2126", "ω", "\u2126"},  // the ohm sign, 3 bytes, and omega, 2
        {"ς ϐ", "ς ϐ", "Σ Β"},      // small letters that share a capital
    });
}

TEST(LetterCase, SomeCharactersHaveOneCaseOrKeepTheirs) {
    ExpectCases({
        {"日本語 ｶﾅ 123 ×÷", "日本語 ｶﾅ 123 ×÷", "日本語 ｶﾅ 123 ×÷"},  // no case
        // ASCII letters pair only with ASCII letters.
        {"İı ſ \u212A", "İı ſ \u212A", "İı ſ \u212A"},  // the last the Kelvin sign
        // Capitals that Windows-1252 lacks are not taken.
        {"µƒß", "µƒß", "µƒß"},
        {"\xFF"
         "A\xC3",
         "\xFF"
         "a\xC3",
         "\xFF"
         "A\xC3"},  // ill-formed bytes stay
    });
}

}  // namespace
}  // namespace core
