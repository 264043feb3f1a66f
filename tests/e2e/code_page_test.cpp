// Lines in the system's code page, put into the chat input box the way an
// input method leaves them there (WM_SETTEXT) and sent with a real Enter:
// the room receives them faded one character, so one color tag, at a time,
// a double-byte character whole. The test runs in whatever code page the
// session has; FADER_CODE_PAGE, when set, names the one it must be.
#include <cstdlib>

#include "core/utf8.h"
#include "platform/win32/system_code_page.h"
#include "tests/e2e/e2e_fixture.h"

namespace e2e {
namespace {

using ui::AnnouncementLine;

struct CodePageLines {
    std::vector<std::string> lines;
    // A typed link and the link text it becomes.
    std::string link;
    std::string linkText;
};

CodePageLines LinesOf(UINT codePage) {
    switch (codePage) {
        case 1252:
            return {{"Grüße aus Köln €", "Œuvre façade"},
                    "WWW.Café.example",
                    "< a href=www.café.example>www.café.example</a>"};
        case 932:
            // ア, ソ and 表 have the trail bytes "A", "\" and "\"; ｶﾅ are single bytes.
            return {{"日本語のテキスト", "ソ表ア10点 ｶﾅ"},
                    "WWW.ソア.example/ＰＡＧＥ",
                    "< a href=www.ソア.example/ｐａｇｅ>www.ソア.example/ｐａｇｅ</a>"};
        case 1251:
            return {{"Привет, мир!", "Ёлка и ёж"},
                    "WWW.ПРИМЕР.РФ/Страница",
                    "< a href=www.пример.рф/страница>www.пример.рф/страница</a>"};
        default:
            return {};
    }
}

using platform::win32::FromSystemCodePage;
using platform::win32::ToSystemCodePage;

// What a window of the system's code page can hold of the text: a
// character the code page lacks becomes "?". The conversion's own bytes
// are held to each code page's by the system code page tests.
std::string ThroughCodePage(const std::string& utf8) {
    return FromSystemCodePage(ToSystemCodePage(utf8));
}

class CodePage : public EndToEnd {
  protected:
    // Puts the line into the chat input box, in the code page, and presses Enter.
    std::string SendSet(const std::string& line) {
        const std::string bytes = ToSystemCodePage(line);
        DWORD_PTR answer = 0;
        SendMessageTimeoutA(session.input(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bytes.c_str()),
                            SMTO_ABORTIFHUNG, 5000, &answer);
        if (!WaitUntil([&] { return TextOf(session.input()) == line; }, Session::kPatience)) {
            return "(the box does not hold the line; it holds \"" + TextOf(session.input()) + "\")";
        }
        session.PressEnter();
        const Lines lines = session.NextLines(1);
        return lines.empty() ? "(nothing arrived; " + session.DescribeFocus() + ")" : lines.front();
    }
};

TEST_F(CodePage, LinesArriveFadedOneColorPerCharacter) {
    if (const char* expected = std::getenv("FADER_CODE_PAGE")) {
        ASSERT_EQ(GetACP(), static_cast<UINT>(std::atoi(expected)));
    }
    const CodePageLines cases = LinesOf(GetACP());
    ASSERT_FALSE(cases.lines.empty()) << "no lines for code page " << GetACP();

    // The announcements' characters above 127 go out as the code page has them.
    EXPECT_EQ(loadLines, (Lines{ThroughCodePage(Announced(AnnouncementLine::ByLine)),
                                ThroughCodePage(Announced(AnnouncementLine::Loaded))}));

    ASSERT_TRUE(session.Click(session.FaderControl("START")));
    EXPECT_EQ(session.NextLines(2)[0], ThroughCodePage(Announced(AnnouncementLine::NowFading)));
    ASSERT_TRUE(WaitUntil([this] { return session.FaderAttached(); }, Session::kPatience));

    for (const std::string& line : cases.lines) {
        ASSERT_EQ(ThroughCodePage(line), line) << "the code page lacks a character of " << line;
        const std::string faded = SendSet(line);
        EXPECT_EQ(faded, Faded(line));
        std::size_t tags = 0;
        for (std::size_t at = faded.find("<Font Color="); at != std::string::npos;
             at = faded.find("<Font Color=", at + 1)) {
            ++tags;
        }
        EXPECT_EQ(tags, core::CharCount(line)) << faded;
    }
    EXPECT_EQ(SendSet(cases.link), cases.linkText);
}

}  // namespace
}  // namespace e2e
