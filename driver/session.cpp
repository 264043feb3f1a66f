#include "driver/session.h"

#include <colordlg.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "client/chat_room.h"
#include "client/client_windows.h"
#include "platform/win32/hook_protocol.h"
#include "platform/win32/system_code_page.h"
#include "platform/win32/test_timeline.h"

namespace driver {

namespace {

namespace hook = platform::hook;

constexpr DWORD kMessageTimeoutMs = 5000;

bool OwnedBy(HWND window, const Program& program) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == program.id();
}

void AddKey(std::vector<INPUT>& inputs, WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(input);
}

void AddUnicode(std::vector<INPUT>& inputs, wchar_t character) {
    for (const DWORD flags :
         {DWORD{KEYEVENTF_UNICODE}, DWORD{KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}}) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = character;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    }
}

// The keys a person presses for the character: Shift where the keyboard
// needs it; a character the keyboard lacks goes in as a Unicode key.
void AddCharacter(std::vector<INPUT>& inputs, wchar_t character) {
    if (character == L'\r' || character == L'\n') {
        AddKey(inputs, VK_RETURN, false);
        AddKey(inputs, VK_RETURN, true);
        return;
    }
    const SHORT scan = character < 128 ? VkKeyScanA(static_cast<char>(character)) : -1;
    if (scan == -1 || (HIBYTE(scan) & ~1) != 0) {
        AddUnicode(inputs, character);
        return;
    }
    const bool shift = (HIBYTE(scan) & 1) != 0;
    if (shift) {
        AddKey(inputs, VK_SHIFT, false);
    }
    AddKey(inputs, LOBYTE(scan), false);
    AddKey(inputs, LOBYTE(scan), true);
    if (shift) {
        AddKey(inputs, VK_SHIFT, true);
    }
}

// A new empty file of the temporary folder.
std::string NewTemporaryFile() {
    char folder[MAX_PATH] = {};
    char file[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    GetTempFileNameA(folder, "kw", 0, file);
    return file;
}

std::string ClassOf(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

}  // namespace

std::string TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs,
                             &length)) {
        return {};
    }
    std::string bytes(length + 1, '\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXT, bytes.size(),
                             reinterpret_cast<LPARAM>(bytes.data()), SMTO_ABORTIFHUNG,
                             kMessageTimeoutMs, &copied)) {
        return {};
    }
    bytes.resize(std::min<std::size_t>(copied, length));
    return platform::win32::FromSystemCodePage(bytes);
}

void PressButton(HWND dialog, int button) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(GetDlgItem(dialog, button), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG,
                        kMessageTimeoutMs, &answer);
}

std::map<std::string, std::string> OptionsOf(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2) {
        options[argv[i]] = argv[i + 1];
    }
    return options;
}

RoomLines::RoomLines() {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    CreatePipe(&read, &write, &inherit, 0);
    read_.reset(read);
    write_.reset(write);
    SetHandleInformation(read_.get(), HANDLE_FLAG_INHERIT, 0);
    reader_ = std::thread([this] { Read(); });
}

RoomLines::~RoomLines() {
    CloseWriteEnd();
    // The reader ends when the last writer, the client, has gone.
    reader_.join();
}

void RoomLines::CloseWriteEnd() {
    write_.reset();
}

void RoomLines::Read() {
    std::string pending;
    char buffer[4096];
    DWORD count = 0;
    while (ReadFile(read_.get(), buffer, sizeof buffer, &count, nullptr) && count > 0) {
        const auto at = Clock::now();
        platform::win32::test_timeline::Record(platform::win32::test_timeline::Stage::kLineRead);
        pending.append(buffer, count);
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            std::string text = pending.substr(0, end);
            if (!text.empty() && text.back() == '\r') {
                text.pop_back();
            }
            pending.erase(0, end + 1);
            std::lock_guard lock(mutex_);
            lines_.push_back({std::move(text), at});
        }
        arrived_.notify_all();
    }
}

std::vector<RoomLines::Line> RoomLines::WaitFor(std::size_t count, Clock::duration limit) const {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, limit, [&] { return lines_.size() >= count; });
    return lines_;
}

std::size_t RoomLines::size() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
}

Session::Session(Paths paths) : paths_(std::move(paths)), keywordLog_(NewTemporaryFile()) {
    standin_ = std::make_unique<Program>(
        "\"" + paths_.standin + "\" --log - --keywords \"" + keywordLog_ + "\"", room_.writeEnd());
    room_.CloseWriteEnd();
    // The frame takes its title once the whole client, chat room included, is built.
    frame_ = WaitForWindow(*standin_, client::kMainFrameClass, client::kMainFrameTitle, kPatience);
    input_ = platform::win32::ToHwnd(client::ChatInputWindow(services_));
    // Beside the fader's place, so that neither hides the other.
    SetWindowPos(frame_, nullptr, 520, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Session::~Session() {
    if (faderProgram_) {
        faderProgram_->Kill();
    }
    if (frame_ != nullptr) {
        PostMessageA(frame_, WM_CLOSE, 0, 0);
    }
    if (standin_ && !standin_->WaitForExit(5s)) {
        standin_->Kill();
    }
    DeleteFileA(keywordLog_.c_str());
}

void Session::StartFader() {
    faderProgram_ = std::make_unique<Program>("\"" + paths_.fader + "\"");
    fader_ = WaitForWindow(*faderProgram_, ui::Fader::kWindowClass, ui::Fader::kCaption, kPatience);
}

bool Session::CloseFader() {
    // What the close box does.
    PostMessageA(fader_, WM_SYSCOMMAND, SC_CLOSE, 0);
    return faderProgram_->WaitForExit(kPatience);
}

bool Session::FaderAttached() const {
    for (HWND sink = hook::NextSink(nullptr); sink != nullptr; sink = hook::NextSink(sink)) {
        if (!faderProgram_ || !OwnedBy(sink, *faderProgram_)) {
            continue;
        }
        bool named = false;
        const auto block = hook::MapSinkBlock<const hook::SinkBlock>(sink, FILE_MAP_READ, named);
        if (block && hook::IsBlockOfSink(*block.get(), sink) &&
            block->box == HandleToLong(input_)) {
            return true;
        }
    }
    return false;
}

HWND Session::FaderControl(std::string_view text) const {
    const std::string title = platform::win32::ToSystemCodePage(text);
    return FindWindowExA(fader_, nullptr, nullptr, title.c_str());
}

bool Session::Click(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    return ClickAt(window, area.right / 2, area.bottom / 2);
}

bool Session::ClickAt(HWND window, int x, int y) {
    POINT at{x, y};
    ClientToScreen(window, &at);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const auto mouse = [&](DWORD flags) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(at.x, 65535, width - 1);
        input.mi.dy = MulDiv(at.y, 65535, height - 1);
        input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
        return input;
    };
    // The pointer moves first, and the press goes only onto the window meant.
    // The press carries the place too: a window that appeared under the old
    // place may still move the pointer back there.
    INPUT move = mouse(MOUSEEVENTF_MOVE);
    SendInput(1, &move, sizeof(INPUT));
    const bool arrived = WaitUntil(
        [&] {
            POINT cursor{};
            return GetCursorPos(&cursor) && cursor.x == at.x && cursor.y == at.y;
        },
        5s);
    if (!arrived || WindowFromPoint(at) != window) {
        return false;
    }
    INPUT press[] = {mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN),
                     mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTUP)};
    return SendInput(2, press, sizeof(INPUT)) == 2;
}

void Session::Focus(HWND window) {
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    const auto focused = [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(thread, &info) && info.hwndFocus == window &&
               GetForegroundWindow() == GetAncestor(window, GA_ROOT);
    };
    for (int attempt = 0; attempt < 5 && !focused(); ++attempt) {
        Click(window);
        WaitUntil(focused, 1s);
    }
}

std::string Session::DescribeFocus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(0, &info);  // the foreground thread
    return "focus in " + ClassOf(info.hwndFocus) + " \"" + TextOf(info.hwndFocus) +
           "\", capture in " + ClassOf(info.hwndCapture) + ", foreground " +
           ClassOf(GetForegroundWindow());
}

Clock::time_point Session::Type(std::string_view text) {
    Focus(input_);
    std::vector<INPUT> inputs;
    for (const wchar_t character : platform::win32::ToUtf16(text)) {
        AddCharacter(inputs, character);
    }
    return SendKeys(inputs);
}

Clock::time_point Session::SendKeys(std::vector<INPUT>& inputs) {
    const auto at = Clock::now();
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    return at;
}

void Session::TypeWithoutEnter(std::string_view line) {
    Type(line);
    WaitUntil([&] { return TextOf(input_) == line; }, kPatience);
}

Clock::time_point Session::PressEnter() {
    Focus(input_);
    std::vector<INPUT> inputs;
    AddCharacter(inputs, L'\r');
    platform::win32::test_timeline::Record(platform::win32::test_timeline::Stage::kEnterPressed);
    return SendKeys(inputs);
}

std::vector<RoomLines::Line> Session::NextTimedLines(std::size_t count, Clock::duration limit) {
    std::vector<RoomLines::Line> lines = room_.WaitFor(seen_ + count, limit);
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(seen_));
    if (lines.size() > count) {
        lines.resize(count);
    }
    seen_ += lines.size();
    return lines;
}

std::vector<std::string> Session::NextLines(std::size_t count, Clock::duration limit) {
    std::vector<std::string> texts;
    for (RoomLines::Line& line : NextTimedLines(count, limit)) {
        texts.push_back(std::move(line.text));
    }
    return texts;
}

bool Session::ChooseColor(std::string_view label, std::optional<std::int32_t> color) {
    const HWND dialog = OpenColorDialog(label);
    return dialog != nullptr && CloseColorDialog(dialog, color);
}

HWND Session::OpenColorDialog(std::string_view label) {
    if (!Click(FaderControl(label))) {
        return nullptr;
    }
    // The dialog's caption is in the system's language: it is known by its
    // red field instead.
    HWND dialog = nullptr;
    WaitUntil(
        [&] {
            for (HWND window = FindWindowExA(nullptr, nullptr, "#32770", nullptr);
                 window != nullptr; window = FindWindowExA(nullptr, window, "#32770", nullptr)) {
                if (GetWindow(window, GW_OWNER) == fader_ && IsWindowVisible(window) &&
                    GetDlgItem(window, COLOR_RED) != nullptr) {
                    dialog = window;
                    return true;
                }
            }
            return false;
        },
        kPatience);
    return dialog;
}

bool Session::CloseColorDialog(HWND dialog, std::optional<std::int32_t> color) {
    if (color) {
        const auto field = [&](int id, int shift) {
            const std::string value = std::to_string((*color >> shift) & 0xFF);
            DWORD_PTR answer = 0;
            SendMessageTimeoutA(GetDlgItem(dialog, id), WM_SETTEXT, 0,
                                reinterpret_cast<LPARAM>(value.c_str()), SMTO_ABORTIFHUNG,
                                kMessageTimeoutMs, &answer);
        };
        field(COLOR_RED, 0);
        field(COLOR_GREEN, 8);
        field(COLOR_BLUE, 16);
    }
    PressButton(dialog, color ? IDOK : IDCANCEL);
    return WaitUntil([&] { return !IsWindow(dialog); }, kPatience);
}

std::vector<std::string> Session::Keywords() const {
    std::vector<std::string> keywords;
    std::FILE* log = std::fopen(keywordLog_.c_str(), "rb");
    if (log == nullptr) {
        return keywords;
    }
    std::string line;
    for (int c; (c = std::fgetc(log)) != EOF;) {
        if (c == '\n') {
            keywords.push_back(std::exchange(line, {}));
        } else {
            line += static_cast<char>(c);
        }
    }
    std::fclose(log);
    return keywords;
}

std::vector<std::string> Session::AllLines() const {
    std::vector<std::string> texts;
    for (RoomLines::Line& line : room_.WaitFor(0, 0s)) {
        texts.push_back(std::move(line.text));
    }
    return texts;
}

HWND Session::WaitForFaderDialog(std::string_view caption, HWND other,
                                 Clock::duration limit) const {
    return WaitForTopLevel(
        "#32770", caption,
        [&](HWND window) {
            return window != other && GetWindow(window, GW_OWNER) == fader_ &&
                   IsWindowVisible(window);
        },
        limit);
}

}  // namespace driver
