#include "platform/codepage.h"

#include <gtest/gtest.h>

#include "core/utf8.h"

namespace platform {
namespace {

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(ToCodePage(FromCodePage(one)), one) << byte;
    }
}

TEST(CodePage, TheSystemsOwnLiteralsSurvive) {
    // The announcement ornament, the canned chat line and the look-alike letters.
    const std::string literals[] = {
        "-- -^v´`·­› ",
        "[dask mirel]k‹-´¯`v¬›tazu <b>•</b> links blue",
        "âçëî,jñõš†üvvÿØÃßÇÐËÍÑÕŠÛVVÝ",
        "<FONT  SIZE=3 PTSIZE=10 FAMILY=\"SERIF\" FACE=\"Webdings\" LANG=\"0\">",
    };
    for (const auto& text : literals) {
        EXPECT_EQ(FromCodePage(ToCodePage(text)), text);
        EXPECT_EQ(ToCodePage(text).size(), core::CharCount(text)) << text;
    }
    EXPECT_EQ(ToCodePage("´`·­›"), "\xB4\x60\xB7\xAD\x9B");
    EXPECT_EQ(ToCodePage("€†š"), "\x80\x86\x9A");
}

TEST(CodePage, CharactersTheCodePageLacksBecomeQuestionMarks) {
    EXPECT_EQ(ToCodePage("a😀b"), "a?b");
    EXPECT_EQ(ToCodePage("Ω→"), "??");
    EXPECT_EQ(ToCodePage("a\xFF"
                         "b"),
              "a?b");  // ill-formed UTF-8
    EXPECT_EQ(FromCodePage(ToCodePage("Ω")), "?");
}

TEST(CodePage, UndefinedBytesMapToControlCharacters) {
    EXPECT_EQ(FromCodePage("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
}

}  // namespace
}  // namespace platform
