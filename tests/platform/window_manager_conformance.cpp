// Behaviour every WindowManager backend shares with user32. Class names are
// made up for these tests, so a search on a real desktop finds only the
// test's own windows.
#include "tests/platform/window_manager_conformance.h"

#include <string>

namespace platform::conformance {
namespace {

using Received = std::vector<std::pair<std::uintptr_t, std::intptr_t>>;

TEST_P(WindowManagerConformance, ChildrenAreListedInCreationOrder) {
    auto& wm = backend->windows();
    const auto [parent, a, b, c] = CreateFamily();

    EXPECT_EQ(wm.FirstChild(parent), a);
    EXPECT_EQ(wm.NextSibling(a), b);
    EXPECT_EQ(wm.NextSibling(b), c);
    EXPECT_EQ(wm.NextSibling(c), 0u);
    EXPECT_EQ(wm.FirstChild(a), 0u);
}

TEST_P(WindowManagerConformance, ChildSearchComparesClassAndTitleWithoutCase) {
    auto& wm = backend->windows();
    const auto [parent, a, b, c] = CreateFamily();

    EXPECT_EQ(wm.FindChild(parent, 0, "FADERCONFA", std::nullopt), a);
    EXPECT_EQ(wm.FindChild(parent, a, "faderconfa", std::nullopt), c);
    EXPECT_EQ(wm.FindChild(parent, c, "FaderConfA", std::nullopt), 0u);
    EXPECT_EQ(wm.FindChild(parent, 0, std::nullopt, "third"), c);
    EXPECT_EQ(wm.FindChild(parent, 0, "FaderConfB", "Second"), b);
    EXPECT_EQ(wm.FindChild(parent, 0, "FaderConfB", "First"), 0u);
    EXPECT_EQ(wm.FindChild(parent, 0, std::nullopt, std::nullopt), a);
    // A class name or title that only begins the same way does not match.
    EXPECT_EQ(wm.FindChild(parent, 0, "FaderConf", std::nullopt), 0u);
    EXPECT_EQ(wm.FindChild(parent, 0, std::nullopt, "Firs"), 0u);
}

TEST_P(WindowManagerConformance, ChildSearchAfterAWindowOfAnotherParentFindsNothing) {
    auto& wm = backend->windows();
    const WindowHandle one = backend->Create(0, "FaderConfParent", "one");
    const WindowHandle two = backend->Create(0, "FaderConfParent", "two");
    const WindowHandle inOne = backend->Create(one, "FaderConfA", "");
    backend->Create(two, "FaderConfA", "");

    EXPECT_EQ(wm.FindChild(two, inOne, "FaderConfA", std::nullopt), 0u);
}

TEST_P(WindowManagerConformance, NullParentSearchesTheTopLevelWindows) {
    auto& wm = backend->windows();
    const WindowHandle top = backend->Create(0, "FaderConfTop", "Top  Window");
    const WindowHandle inner = backend->Create(top, "FaderConfInner", "");

    EXPECT_EQ(wm.FindTopLevel("FaderConfTop", std::nullopt), top);
    EXPECT_EQ(wm.FindTopLevel("faderconftop", std::nullopt), top);
    EXPECT_EQ(wm.FindTopLevel("FaderConfTop", "Top  Window"), top);
    EXPECT_EQ(wm.FindTopLevel("FaderConfTop", "Top Window"), 0u);
    EXPECT_EQ(wm.FindChild(0, 0, "FaderConfTop", std::nullopt), top);
    // Children are not top-level windows.
    EXPECT_EQ(wm.FindTopLevel("FaderConfInner", std::nullopt), 0u);
    EXPECT_EQ(wm.FindChild(0, 0, "FaderConfInner", std::nullopt), 0u);
    EXPECT_EQ(wm.FindChild(top, 0, "FaderConfInner", std::nullopt), inner);
}

TEST_P(WindowManagerConformance, WindowZeroIsNoWindow) {
    auto& wm = backend->windows();
    EXPECT_EQ(wm.FirstChild(0), 0u);
    EXPECT_EQ(wm.NextSibling(0), 0u);
    EXPECT_EQ(wm.ClassName(0, 250), "");
    EXPECT_EQ(wm.WindowText(0, 250), "");
    EXPECT_EQ(wm.WindowTextLength(0), 0);
    EXPECT_EQ(wm.Send(0, kWmGetTextLength, 0, 0), std::nullopt);
    EXPECT_EQ(wm.SendText(0, kWmSetText, 0, "text"), std::nullopt);
    std::string buffer = "    ";
    EXPECT_EQ(wm.SendWithBuffer(0, kWmGetText, buffer.size() + 1, buffer), std::nullopt);
    EXPECT_EQ(buffer, "    ");
    EXPECT_FALSE(wm.ShowWindow(0, kSwHide));
    EXPECT_FALSE(wm.SetWindowPos(0, kHwndTop, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize));
    EXPECT_EQ(wm.ProcessIdOf(0), 0u);
}

TEST_P(WindowManagerConformance, ADestroyedWindowIsNoWindow) {
    auto& wm = backend->windows();
    const auto [parent, a, b, c] = CreateFamily();
    const WindowHandle underA = backend->Create(a, "FaderConfC", "");
    backend->Destroy(a);

    EXPECT_EQ(wm.FirstChild(parent), b);
    EXPECT_EQ(wm.FindChild(parent, 0, "FaderConfA", std::nullopt), c);
    EXPECT_EQ(wm.ClassName(a, 250), "");
    EXPECT_EQ(wm.ClassName(underA, 250), "");
    EXPECT_EQ(wm.Send(a, kWmGetTextLength, 0, 0), std::nullopt);
    EXPECT_EQ(wm.SendText(a, kWmSetText, 0, "text"), std::nullopt);
    std::string buffer = "  ";
    EXPECT_EQ(wm.SendWithBuffer(a, kWmGetText, buffer.size() + 1, buffer), std::nullopt);
    EXPECT_EQ(buffer, "  ");
    EXPECT_FALSE(wm.Post(a, kWmUser, 0, 0));
    EXPECT_EQ(wm.ProcessIdOf(a), 0u);
}

TEST_P(WindowManagerConformance, ClassNameAndTitleFitTheBuffer) {
    auto& wm = backend->windows();
    const WindowHandle w = backend->Create(0, "FaderConfNamed", "Hello");

    EXPECT_EQ(wm.ClassName(w, 250), "FaderConfNamed");
    EXPECT_EQ(wm.ClassName(w, 6), "Fader");
    EXPECT_EQ(wm.WindowTextLength(w), 5);
    EXPECT_EQ(wm.WindowText(w, 6), "Hello");
    EXPECT_EQ(wm.WindowText(w, 3), "He");
    EXPECT_EQ(wm.WindowText(w, 0), "");
}

TEST_P(WindowManagerConformance, TextMessagesCrossInTheCodePage) {
    auto& wm = backend->windows();
    const WindowHandle w = backend->Create(0, "FaderConfText", "");

    EXPECT_EQ(wm.SendText(w, kWmSetText, 0, "Grüße, 5 € · ok"), 1);
    EXPECT_EQ(wm.WindowText(w, 250), "Grüße, 5 € · ok");
    // One code page character each.
    EXPECT_EQ(wm.WindowTextLength(w), 15);
    EXPECT_EQ(wm.Send(w, kWmGetTextLength, 0, 0), 15);

    wm.SendText(w, kWmSetText, 0, "Ω!");
    EXPECT_EQ(wm.WindowText(w, 250), "?!");
}

TEST_P(WindowManagerConformance, GetTextFillsTheBufferUpToItsSize) {
    auto& wm = backend->windows();
    const WindowHandle w = backend->Create(0, "FaderConfText", "");
    wm.SendText(w, kWmSetText, 0, "abcé");

    std::string exact(4, ' ');
    EXPECT_EQ(wm.SendWithBuffer(w, kWmGetText, exact.size() + 1, exact), 4);
    EXPECT_EQ(exact, "abcé");

    // A longer buffer keeps what stood after the copied text and its NUL.
    std::string longer(7, ' ');
    wm.SendWithBuffer(w, kWmGetText, longer.size() + 1, longer);
    EXPECT_EQ(longer, std::string("abcé\0  ", 8));

    // A smaller size copies less, the NUL included.
    std::string cut(4, ' ');
    EXPECT_EQ(wm.SendWithBuffer(w, kWmGetText, 3, cut), 2);
    EXPECT_EQ(cut, std::string("ab\0 ", 4));
}

TEST_P(WindowManagerConformance, SentMessagesAreHandledBeforeTheCallReturns) {
    auto& wm = backend->windows();
    const WindowHandle w = backend->Create(0, "FaderConfMsg", "");
    // An answer of 0 is an answer: the window took the message.
    EXPECT_EQ(wm.Send(w, kWmUser + 1, 13, 7), 0);
    EXPECT_EQ(wm.Send(w, kWmUser + 1, 0, 0), 0);

    EXPECT_EQ(backend->Received(w, kWmUser + 1), (Received{{13, 7}, {0, 0}}));
}

TEST_P(WindowManagerConformance, PostedMessagesWaitForTheEventLoop) {
    auto& wm = backend->windows();
    const WindowHandle w = backend->Create(0, "FaderConfMsg", "");
    EXPECT_TRUE(wm.Post(w, kWmUser + 2, 1, 2));
    EXPECT_TRUE(wm.Post(w, kWmUser + 2, 3, 4));
    EXPECT_TRUE(backend->Received(w, kWmUser + 2).empty());

    backend->events().ProcessPendingEvents();
    EXPECT_EQ(backend->Received(w, kWmUser + 2), (Received{{1, 2}, {3, 4}}));
}

TEST_P(WindowManagerConformance, ShowWindowAnswersWhetherTheWindowWasVisible) {
    auto& wm = backend->windows();
    const WindowHandle w = backend->Create(0, "FaderConfShow", "");

    EXPECT_TRUE(wm.ShowWindow(w, kSwHide));
    EXPECT_FALSE(wm.ShowWindow(w, kSwHide));
    EXPECT_FALSE(wm.ShowWindow(w, kSwShow));
    EXPECT_TRUE(wm.ShowWindow(w, kSwShowMinimized));
}

TEST_P(WindowManagerConformance, SetWindowPosMovesAChildInWindowOrder) {
    auto& wm = backend->windows();
    const auto [parent, a, b, c] = CreateFamily();
    constexpr std::uint32_t kKeepRect = kSwpNoMove | kSwpNoSize | kSwpNoActivate;

    EXPECT_TRUE(wm.SetWindowPos(c, kHwndTop, 0, 0, 0, 0, kKeepRect));
    EXPECT_EQ(wm.FirstChild(parent), c);
    EXPECT_EQ(wm.NextSibling(c), a);

    EXPECT_TRUE(wm.SetWindowPos(c, kHwndBottom, 0, 0, 0, 0, kKeepRect));
    EXPECT_EQ(wm.NextSibling(b), c);

    EXPECT_TRUE(wm.SetWindowPos(a, b, 0, 0, 0, 0, kKeepRect));
    EXPECT_EQ(wm.FirstChild(parent), b);
    EXPECT_EQ(wm.NextSibling(b), a);
    EXPECT_EQ(wm.NextSibling(a), c);

    EXPECT_TRUE(wm.SetWindowPos(a, kHwndTop, 0, 0, 0, 0, kKeepRect | kSwpNoZOrder));
    EXPECT_EQ(wm.FirstChild(parent), b);
}

TEST_P(WindowManagerConformance, WindowsOfOneProcessShareItsId) {
    auto& wm = backend->windows();
    const WindowHandle top = backend->Create(0, "FaderConfParent", "");
    const WindowHandle child = backend->Create(top, "FaderConfA", "");

    EXPECT_NE(wm.ProcessIdOf(top), 0u);
    EXPECT_EQ(wm.ProcessIdOf(child), wm.ProcessIdOf(top));
}

TEST_P(WindowManagerConformance, ReleaseCaptureSucceedsWithoutACapture) {
    EXPECT_TRUE(backend->windows().ReleaseCapture());
}

}  // namespace
}  // namespace platform::conformance
