// standin.exe started as a program of its own, found and driven through the
// Win32 window manager and the client automation, as the fader drives the
// online client.
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/chat_room.h"
#include "client/chat_send.h"
#include "client/keyword.h"
#include "client/window_search.h"
#include "client/window_text.h"
#include "core/utf8.h"
#include "driver/program.h"
#include "platform/win32/clock.h"
#include "platform/win32/event_loop.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/window_manager.h"
#include "platform/win32/windows_api.h"
#include "standin/client_model.h"
#include "standin/control.h"
#include "standin/win32/stand_in_client.h"

namespace standin::win32 {
namespace {

using platform::WindowHandle;
using platform::win32::ToHwnd;
using namespace std::chrono_literals;

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

class StandInProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        const std::string prefix =
            std::string(temp) + "standin-" + std::to_string(GetCurrentProcessId()) + "-";
        roomLog = prefix + "room.txt";
        keywordLog = prefix + "keywords.txt";
        program = std::make_unique<driver::Program>(std::string("\"") + FADER_STANDIN_EXE +
                                                    "\" --log \"" + roomLog + "\" --keywords \"" +
                                                    keywordLog + "\"");
        ASSERT_TRUE(program->started());
        frame = platform::win32::FromHwnd(
            driver::WaitForWindow(*program, kFrameClass, kFrameTitle, std::chrono::seconds(10)));
        ASSERT_NE(frame, 0u) << "standin.exe opened no main frame";
    }

    void TearDown() override {
        if (program == nullptr || !program->started()) {
            return;
        }
        windows.Post(frame, platform::kWmClose, 0, 0);
        EXPECT_TRUE(program->WaitForExit(std::chrono::seconds(10)))
            << "closing the main frame ends the program";
        program.reset();
        DeleteFileA(roomLog.c_str());
        DeleteFileA(keywordLog.c_str());
    }

    std::vector<std::string> ChildClasses(WindowHandle parent) {
        std::vector<std::string> classes;
        for (WindowHandle w = windows.FirstChild(parent); w != 0; w = windows.NextSibling(w)) {
            classes.push_back(windows.ClassName(w, 250));
        }
        return classes;
    }

    // The lines of a log once it holds `count` of them, or after 5 seconds.
    std::vector<std::string> WaitForLines(const std::string& path, std::size_t count) {
        std::vector<std::string> lines = ReadLines(path);
        for (int attempt = 0; attempt < 100 && lines.size() < count; ++attempt) {
            Sleep(50);
            lines = ReadLines(path);
        }
        return lines;
    }

    platform::win32::WindowManager windows;
    platform::win32::EventLoop events;
    platform::win32::Clock clock;
    platform::Services services{windows, events, clock};
    std::unique_ptr<driver::Program> program;
    std::string roomLog;
    std::string keywordLog;
    WindowHandle frame = 0;
};

TEST_F(StandInProgramTest, ShowsTheClientWindowModel) {
    EXPECT_EQ(windows.ProcessIdOf(frame), program->id());
    EXPECT_EQ(ChildClasses(frame), (std::vector<std::string>{"AOL Toolbar", "MDIClient"}));
    const WindowHandle room = client::FindChatRoom(services);
    ASSERT_NE(room, 0u);
    EXPECT_EQ(windows.ClassName(room, 250), "AOL Child");
    EXPECT_EQ(windows.WindowText(room, 250), kDefaultRoomTitle);
    EXPECT_EQ(ChildClasses(room),
              (std::vector<std::string>{"_AOL_Static", "RICHCNTL", "_AOL_Listbox", "RICHCNTL",
                                        "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon",
                                        "_AOL_Icon", "_AOL_ComboBox"}));
    EXPECT_NE(client::ChatInputWindow(services), 0u);

    const WindowHandle inner = client::FindChildByClass(
        services, client::FindChildByClass(services, frame, "AOL Toolbar"), "_AOL_Toolbar");
    const auto toolbar = ChildClasses(inner);
    ASSERT_EQ(toolbar.size(), static_cast<std::size_t>(kToolbarIcons + 1));
    EXPECT_EQ(toolbar.front(), "_AOL_Icon");
    // Window classes are named without regard to case, so the room's
    // "_AOL_ComboBox" and the toolbar's "_AOL_Combobox" are one class here.
    EXPECT_EQ(core::ToUpper(toolbar.back()), "_AOL_COMBOBOX");
    const WindowHandle combo = client::FindChildByClass(services, inner, "_AOL_Combobox");
    EXPECT_EQ(ChildClasses(combo), std::vector<std::string>{"Edit"});
}

TEST_F(StandInProgramTest, ChatSendPutsExactlyOneLineIntoTheRoom) {
    const std::vector<std::string> sent = {"Hello, room", "Grüße, 5 € · ok",
                                           "<Font Color=#FF0000>r<Font Color=#0000FF>b", ""};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        client::ChatSend(services, sent[i]);
        // The box has sent the line when the Enter message returns.
        EXPECT_EQ(ReadLines(roomLog), std::vector<std::string>(sent.begin(), sent.begin() + i + 1));
    }
    EXPECT_EQ(client::GetText(services, client::ChatInputWindow(services)), "");
}

TEST_F(StandInProgramTest, TheInputBoxKeepsTheTextWrittenIntoIt) {
    const WindowHandle input = client::ChatInputWindow(services);
    client::SetText(services, input, "naïve café");
    EXPECT_EQ(client::GetText(services, input), "naïve café");
    EXPECT_EQ(windows.WindowTextLength(input), 10);
    EXPECT_TRUE(ReadLines(roomLog).empty());
}

TEST_F(StandInProgramTest, KeywordGoReachesTheAddressBox) {
    client::KeywordGo(services, "aol://4344:1234");
    client::KeywordGo(services, "BuddyView");
    EXPECT_EQ(ReadLines(keywordLog), (std::vector<std::string>{"aol://4344:1234", "BuddyView"}));
    EXPECT_TRUE(ReadLines(roomLog).empty());
}

// A client that answers late, but within the bound, takes the line and gets
// its Enter: the line arrives once and the box is empty.
TEST_F(StandInProgramTest, ALineTakenLateWithinTheBoundIsSentOnce) {
    const WindowHandle input = client::ChatInputWindow(services);
    client::SetText(services, input, "half-typ");
    PostMessageA(ToHwnd(frame), StandInClient::kHangMessage, 1000, 0);
    client::ChatSend(services, "announced");
    EXPECT_EQ(WaitForLines(roomLog, 1), std::vector<std::string>{"announced"});
    EXPECT_EQ(client::GetText(services, input), "");
}

// The length comes from the client: one that no chat line can have is no
// text, never the size of a buffer, and the client is read as before once
// it reports truly again.
TEST_F(StandInProgramTest, ALengthNoLineCanHaveReadsAsNoText) {
    const WindowHandle input = client::ChatInputWindow(services);
    client::SetText(services, input, "typed");
    const auto reportLength = [&](LRESULT length) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(ToHwnd(frame), StandInClient::kOverReportMessage,
                            static_cast<WPARAM>(length), 0, SMTO_NORMAL, 10000, &ignored);
    };
    for (const LRESULT length : {LRESULT{platform::kMaxTextLength + 1}, LRESULT{0x7FFF'FFF0}}) {
        reportLength(length);
        EXPECT_EQ(client::GetText(services, input), "") << length;
        EXPECT_EQ(windows.WindowTextLength(input), 0) << length;
    }
    reportLength(platform::kMaxTextLength);
    const std::string longest = client::GetText(services, input);
    EXPECT_EQ(longest.size(), static_cast<std::size_t>(platform::kMaxTextLength));
    EXPECT_TRUE(longest.starts_with(std::string("typed\0", 6)));

    reportLength(0);
    EXPECT_EQ(client::GetText(services, input), "typed");
    client::ChatSend(services, "still sent");
    EXPECT_EQ(ReadLines(roomLog), std::vector<std::string>{"still sent"});
}

// Commands come from any program: a malformed one is refused, and the
// client stays up and answers the next.
TEST_F(StandInProgramTest, AMalformedCommandIsRefusedAndTheClientStaysUp) {
    using control::Command;
    const auto run = [&](Command command, const std::string& data) {
        COPYDATASTRUCT copy = {};
        copy.dwData = static_cast<ULONG_PTR>(command);
        copy.cbData = static_cast<DWORD>(data.size());
        copy.lpData = const_cast<char*>(data.data());
        DWORD_PTR answer = 0;
        const bool answered =
            SendMessageTimeoutA(ToHwnd(frame), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy),
                                SMTO_NORMAL, 10000, &answer) != 0;
        return answered ? std::optional<DWORD_PTR>(answer) : std::nullopt;
    };
    const std::string room = std::to_string(client::FindChatRoom(services));
    const struct {
        const char* name;
        Command command;
        std::string data;
    } cases[] = {
        {"window not a number", Command::kAddMemberEntry, "room\x1F" + std::string("4096")},
        {"item data not a number", Command::kAddMemberEntry, room + "\x1F" + "four"},
        {"window out of range", Command::kAddMember, "99999999999999999999999\x1FJane"},
        {"no such answer", Command::kSetAfterMail, "77"},
        {"answer missing", Command::kSetAfterInstantMessage, ""},
        {"data too long", Command::kAddChatRoom, std::string(1 << 20, 'x')},
        {"no such command", static_cast<Command>(999), "x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.command, c.data), std::optional<DWORD_PTR>(0)) << c.name;
        ASSERT_FALSE(program->WaitForExit(std::chrono::milliseconds(0)))
            << "standin.exe ended after: " << c.name;
    }
    EXPECT_NE(run(Command::kAddChatRoom, "Still here").value_or(0), 0u);
    EXPECT_NE(client::FindChildByTitle(
                  services, windows.FindChild(frame, 0, "MDIClient", std::nullopt), "Still here"),
              0u);
}

// The number of pixels of a window, as the screen shows it, in the color.
int PixelsOfColor(WindowHandle window, COLORREF color) {
    RECT area;
    GetWindowRect(ToHwnd(window), &area);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    const platform::win32::ScopedWindowDc screen(nullptr);
    void* bits = nullptr;
    const platform::win32::ScopedGdi<HBITMAP> copy(
        CreateDIBSection(screen.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const platform::win32::ScopedMemoryDc memory(CreateCompatibleDC(screen.get()));
    const platform::win32::ScopedSelection selected(memory.get(), copy.get());
    BitBlt(memory.get(), 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // A DIB holds blue in the low byte, a COLORREF red.
    const std::uint32_t wanted =
        (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    int count = 0;
    for (int i = 0; i < width * height; ++i) {
        count += (pixels[i] & 0xFFFFFF) == wanted ? 1 : 0;
    }
    return count;
}

TEST_F(StandInProgramTest, TheRoomShowsTheLinesItReceivesInTheirColors) {
    const WindowHandle view =
        client::FindChildByClass(services, client::FindChatRoom(services), "RICHCNTL");
    constexpr COLORREF kRed = RGB(255, 0, 0);
    EXPECT_EQ(PixelsOfColor(view, kRed), 0);

    client::ChatSend(services, "<Font Color=#FF0000>WWWW<Font Color=#00FF00>");
    // The screen shows the line once the room has painted it.
    int red = 0;
    for (int attempt = 0; attempt < 100 && red <= 20; ++attempt) {
        Sleep(50);
        red = PixelsOfColor(view, kRed);
    }
    EXPECT_GT(red, 20);
}

// A person's typing goes through the input queue to the focused window.
void Type(std::string_view text) {
    std::vector<INPUT> keys;
    auto press = [&keys](WORD key, bool down) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        keys.push_back(input);
    };
    for (const char character : text) {
        const SHORT scan = VkKeyScanA(character);
        const auto key = static_cast<WORD>(scan & 0xFF);
        const bool shift = (scan & 0x100) != 0;
        if (shift) {
            press(VK_SHIFT, true);
        }
        press(key, true);
        press(key, false);
        if (shift) {
            press(VK_SHIFT, false);
        }
    }
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

TEST_F(StandInProgramTest, TypedKeysGoToTheInputBoxAndEnterSendsThem) {
    const WindowHandle input = client::ChatInputWindow(services);
    GUITHREADINFO focus = {};
    focus.cbSize = sizeof focus;
    ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(ToHwnd(input), nullptr), &focus));
    EXPECT_EQ(focus.hwndFocus, ToHwnd(input)) << "the room's input box has the focus";

    SetForegroundWindow(ToHwnd(frame));
    Type("Hi there!\r");
    Type("Second line\r");
    EXPECT_EQ(WaitForLines(roomLog, 2), (std::vector<std::string>{"Hi there!", "Second line"}));
    EXPECT_EQ(client::GetText(services, input), "");
}

}  // namespace
}  // namespace standin::win32
