#include "client/window_text.h"

#include <cstdint>
#include <string>

#include "tests/client/client_test_fixture.h"

namespace client {
namespace {

using platform::WindowHandle;
using platform::fake::Message;

TEST_F(ClientTest, SetTextReplacesAndGetTextReadsTheText) {
    const WindowHandle box = desktop.AddWindow(0, "RICHCNTL", "typed by the user");
    EXPECT_EQ(GetText(services, box), "typed by the user");
    SetText(services, box, "<Font Color=#FF0000>é€");
    EXPECT_EQ(GetText(services, box), "<Font Color=#FF0000>é€");
    SetText(services, box, "");
    EXPECT_EQ(GetText(services, box), "");
}

TEST_F(ClientTest, TextTheCodePageLacksDoesNotSurvive) {
    const WindowHandle box = desktop.AddWindow(0, "RICHCNTL", "");
    SetText(services, box, "smile 😀 Ω");
    EXPECT_EQ(GetText(services, box), "smile ? ?");
}

TEST_F(ClientTest, GetTextOfNoWindowIsEmpty) {
    EXPECT_EQ(GetText(services, 0), "");
    SetText(services, 0, "nothing happens");
    const WindowHandle gone = desktop.AddWindow(0, "RICHCNTL", "text");
    desktop.DestroyWindow(gone);
    EXPECT_EQ(GetText(services, gone), "");
}

// A length that no chat line can have is no text: it never sizes a buffer.
TEST_F(ClientTest, GetTextOfAWindowReportingMoreThanALineCanHoldIsEmpty) {
    const struct {
        std::intptr_t reported;
        std::size_t read;  // characters GetText gives
    } cases[] = {
        {platform::kMaxTextLength, static_cast<std::size_t>(platform::kMaxTextLength)},
        {platform::kMaxTextLength + 1, 0},
        {0x7FFF'FFF0, 0},
        {INTPTR_MAX, 0},
    };
    for (const auto& c : cases) {
        const WindowHandle box =
            desktop.AddWindow(0, "RICHCNTL", "abc", [&](WindowHandle window, const Message& m) {
                return m.id == platform::kWmGetTextLength ? c.reported
                                                          : desktop.DefaultProcedure(window, m);
            });
        desktop.ClearLog();
        EXPECT_EQ(GetText(services, box).size(), c.read) << c.reported;
        // Only the length was asked for when it was too long.
        EXPECT_EQ(desktop.log().size(), c.read == 0 ? 1u : 2u) << c.reported;
    }
}

TEST_F(ClientTest, GetTextOfAWindowThatDoesNotAnswerIsEmpty) {
    const WindowHandle box = desktop.AddWindow(0, "RICHCNTL", "typed", {}, 77);
    desktop.SetAnswering(77, false);
    EXPECT_EQ(GetText(services, box), "");
}

}  // namespace
}  // namespace client
