// enter_floor.exe: the least a program attached to the chat input box can do
// for a line, for the latency test to measure fader.exe against. It attaches
// as fader.exe does (a sink window, a private block, fader_hook.dll's hook on
// the box's thread) and answers every Enter with the work a line that goes
// out unchanged needs: three lookups of the input box by the search of the
// chat room, written with user32 calls alone, one read of the box
// (length, then text) and the two texts "" and the line handed back in the
// block. Every other character is answered at once with no texts. It takes
// the fader's timing marks where they apply, so the test breaks its time
// down stage by stage like the fader's.
//
// The test drives it through its sink with kFloorAttach (answers the box
// it attached to, 0 for none), kFloorDetach and WM_CLOSE, which ends it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/event_loop.h"
#include "platform/win32/hook_sink.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/test_timeline.h"
#include "tests/e2e/enter_floor.h"

namespace {

namespace test_timeline = platform::win32::test_timeline;
namespace hook = platform::hook;
using platform::win32::HookSink;
using platform::win32::ScopedHook;
using platform::win32::ScopedModule;
using test_timeline::Stage;

constexpr UINT kAnswerTimeoutMs = 2000;
constexpr int kSiblingsLookedAt = 100;
constexpr DWORD kSinkNumber = 1;

// Class names read before, by window and class atom: a window keeps its
// class for life, and a handle used again for another window comes with
// another atom. Asking for the atom is one call to the system where the
// name is two in Wine, the saving fader.exe's window manager makes too, so
// that this program costs no more than the least the fader could.
struct KnownClass {
    HWND window;
    ATOM atom;
    std::string name;
};
std::vector<KnownClass> knownClasses;

std::string ClassNameOf(HWND window) {
    const auto atom = static_cast<ATOM>(GetClassLongPtrA(window, GCW_ATOM));
    for (const KnownClass& known : knownClasses) {
        if (atom != 0 && known.window == window && known.atom == atom) {
            return known.name;
        }
    }
    char name[256];
    const int length = GetClassNameA(window, name, sizeof name);
    std::string read(name, static_cast<std::size_t>(length > 0 ? length : 0));
    if (atom != 0) {
        knownClasses.push_back({window, atom, read});
    }
    return read;
}

// Whether the window's class name begins with `wanted`, letters compared
// without regard to case.
bool ClassBegins(HWND window, std::string_view wanted) {
    const std::string name = ClassNameOf(window);
    const int size = static_cast<int>(wanted.size());
    return name.size() >= wanted.size() &&
           CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name.data(), size, wanted.data(),
                          size) == CSTR_EQUAL;
}

HWND FirstChildByClass(HWND parent, std::string_view wanted) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassBegins(child, wanted)) {
            return child;
        }
    }
    return nullptr;
}

bool IsChatRoom(HWND candidate) {
    return candidate != nullptr && FirstChildByClass(candidate, "RICHCNTL") != nullptr &&
           FirstChildByClass(candidate, "_AOL_Listbox") != nullptr;
}

HWND ChatRoom() {
    platform::win32::EventLoop events;
    const HWND area = FirstChildByClass(FindWindowA("AOL Frame25", nullptr), "MDIClient");
    HWND candidate = GetWindow(area, GW_CHILD);
    if (IsChatRoom(candidate)) {
        return candidate;
    }
    for (int step = 0; step < kSiblingsLookedAt; ++step) {
        events.ProcessPendingEvents();
        candidate = candidate != nullptr ? GetWindow(candidate, GW_HWNDNEXT) : nullptr;
        if (IsChatRoom(candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

HWND InputBox() {
    test_timeline::Record(Stage::kLookup);
    const HWND room = ChatRoom();
    const HWND first = FindWindowExA(room, nullptr, "RICHCNTL", nullptr);
    return FindWindowExA(room, first, "RICHCNTL", nullptr);
}

bool Ask(HWND box, UINT message, WPARAM wParam, LPARAM lParam, bool unicode, DWORD_PTR& answer) {
    test_timeline::Record(Stage::kSendStart, static_cast<LONG>(message));
    const UINT flags = SMTO_NORMAL | SMTO_ABORTIFHUNG;
    const LRESULT delivered =
        unicode
            ? SendMessageTimeoutW(box, message, wParam, lParam, flags, kAnswerTimeoutMs, &answer)
            : SendMessageTimeoutA(box, message, wParam, lParam, flags, kAnswerTimeoutMs, &answer);
    test_timeline::Record(Stage::kSendEnd, static_cast<LONG>(message));
    return delivered != 0;
}

// The box's text in the system's code page. The length is asked for in
// UTF-16, which an ANSI request would make Wine work out with a second
// message to the box; the buffer has room for that many characters of the
// widest kind the code page has.
std::string ReadBox(HWND box) {
    DWORD_PTR length = 0;
    if (!Ask(box, WM_GETTEXTLENGTH, 0, 0, true, length) || length > 32767) {
        return {};
    }
    CPINFO info{};
    const UINT width = GetCPInfo(CP_ACP, &info) ? info.MaxCharSize : 2;
    std::string text(length * width + 1, '\0');
    DWORD_PTR copied = 0;
    if (!Ask(box, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), false, copied)) {
        return {};
    }
    text.resize(copied < text.size() ? copied : text.size() - 1);
    return text;
}

class Floor {
  public:
    Floor() : sink_(SinkProcedure, kSinkNumber) {
        std::wstring path(MAX_PATH, L'\0');
        path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
        path.erase(path.find_last_of(L"\\/") + 1);
        module_ = ScopedModule(LoadLibraryW((path + hook::kHookDllName).c_str()));
        procedure_ = reinterpret_cast<HOOKPROC>(
            reinterpret_cast<void*>(GetProcAddress(module_.get(), hook::kHookProcedureName)));
        SetWindowLongPtrA(sink_.window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~Floor() { Detach(); }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    bool ready() const {
        return sink_.failure() == HookSink::Failure::kNone && procedure_ != nullptr;
    }

  private:
    // Nothing may unwind through the system's code: a report that fails is
    // answered without texts, and the client sends the line as typed.
    static LRESULT CALLBACK SinkProcedure(HWND sink, UINT message, WPARAM wParam, LPARAM lParam) {
        try {
            return Handle(sink, message, wParam, lParam);
        } catch (...) {
            return 0;
        }
    }

    static LRESULT Handle(HWND sink, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* floor = reinterpret_cast<Floor*>(GetWindowLongPtrA(sink, GWLP_USERDATA));
        if (floor == nullptr) {
            return DefWindowProcA(sink, message, wParam, lParam);
        }
        switch (message) {
            case hook::kReportMessage:
                return floor->Hear(wParam, static_cast<LONG>(lParam));
            case e2e::kFloorAttach:
                return HandleToLong(floor->Attach());
            case e2e::kFloorDetach:
                floor->Detach();
                return 0;
            case WM_CLOSE:
                PostQuitMessage(0);
                return 0;
            default:
                return DefWindowProcA(sink, message, wParam, lParam);
        }
    }

    HWND Attach() {
        Detach();
        const HWND box = InputBox();
        if (box == nullptr) {
            return nullptr;
        }
        hook::SinkBlock& block = sink_.block();
        InterlockedExchange(&block.box, HandleToLong(box));
        InterlockedIncrement(&block.generation);
        hook_ = ScopedHook(SetWindowsHookExW(WH_GETMESSAGE, procedure_, module_.get(),
                                             GetWindowThreadProcessId(box, nullptr)));
        if (!hook_) {
            InterlockedExchange(&block.box, 0);
            return nullptr;
        }
        box_ = box;
        return box;
    }

    void Detach() {
        if (ready()) {
            InterlockedExchange(&sink_.block().box, 0);
        }
        hook_.reset();
        box_ = nullptr;
    }

    LRESULT Hear(WPARAM character, LONG report) {
        if (box_ == nullptr || report <= 0 || sink_.block().waiting != report) {
            return 0;
        }
        test_timeline::Record(Stage::kReportHeard, static_cast<LONG>(character));
        bool handed = false;
        if (character == '\r') {
            const std::string line = ReadBox(InputBox());
            const bool empty = InputBox() == box_;
            const bool full = InputBox() == box_;
            handed = empty && full && sink_.HandBack(report, {"", line});
        }
        test_timeline::Record(Stage::kReportDone);
        return handed ? report : 0;
    }

    HookSink sink_;
    ScopedModule module_;
    HOOKPROC procedure_ = nullptr;
    ScopedHook hook_;
    HWND box_ = nullptr;
};

}  // namespace

int main() {
    const test_timeline::Joined marks;
    Floor floor;
    if (!floor.ready()) {
        return 1;
    }
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
