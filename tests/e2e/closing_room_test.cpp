// A chat room that closes while the fader checks it or attaches to it. A
// window that has gone has thread 0, and a hook placed on thread 0 sits in
// every program of the desktop: the hook DLL must never reach a program
// the fader did not attach to, however the window's end falls against the
// fader's steps.
#include "platform/win32/windows_api.h"

#include <tlhelp32.h>

#include <atomic>
#include <cwchar>
#include <optional>
#include <thread>

#include "platform/win32/hook_protocol.h"
#include "platform/win32/subclass_control.h"
#include "tests/e2e/e2e_fixture.h"

namespace e2e {
namespace {

using platform::AttachFailure;
using platform::win32::FromHwnd;
using platform::win32::ScopedHandle;
using platform::win32::SubclassControl;

// Whether the process has loaded the hook DLL; none when its modules cannot be read.
std::optional<bool> LoadsTheHook(DWORD process) {
    HANDLE snapshot = INVALID_HANDLE_VALUE;
    // The list can be cut while the process loads a module: asked again then.
    for (int attempt = 0; attempt < 10 && snapshot == INVALID_HANDLE_VALUE; ++attempt) {
        snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process);
    }
    if (snapshot == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    const ScopedHandle owned(snapshot);
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    for (BOOL more = Module32FirstW(snapshot, &module); more;
         more = Module32NextW(snapshot, &module)) {
        if (_wcsicmp(module.szModule, platform::hook::kHookDllName) == 0) {
            return true;
        }
    }
    return false;
}

// Keeps a program's thread taking posted messages from its queue, as a
// busy program does: a hook on every thread would be called there at once.
class BusyQueue {
  public:
    explicit BusyQueue(HWND window)
        : thread_([this, window] {
              while (!stop_) {
                  PostMessageA(window, WM_NULL, 0, 0);
                  // Answered once the thread takes its messages again, so
                  // the posted ones do not pile up.
                  DWORD_PTR answer = 0;
                  SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &answer);
              }
          }) {}
    ~BusyQueue() {
        stop_ = true;
        thread_.join();
    }

  private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A thread of this program with one window at a time, which it destroys as
// soon as the test says go; until then it answers its messages.
class ClosingWindow {
  public:
    using Ticks = LONGLONG;

    ClosingWindow() : thread_([this] { Run(); }) {}
    ~ClosingWindow() {
        quit_ = true;
        SetEvent(open_.get());
        thread_.join();
    }

    // The new window; null if the thread made none in time.
    HWND Open() {
        SetEvent(open_.get());
        return Waited(opened_) ? window_ : nullptr;
    }
    // Starts destroying the window; returns the moment it was told to.
    Ticks Go() {
        const Ticks now = Now();
        go_ = now;
        return now;
    }
    // How long the window took to go, once it has; none if it did not in time.
    std::optional<Ticks> WaitClosed() {
        if (!Waited(closed_)) {
            return std::nullopt;
        }
        return took_;
    }

    static Ticks Now() {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return now.QuadPart;
    }

  private:
    // Events, not std::binary_semaphore: MinGW's libstdc++ semaphores can miss
    // a release under this load and sleep for good.
    static ScopedHandle Event() {
        return ScopedHandle(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    }
    static bool Waited(const ScopedHandle& event) {
        return WaitForSingleObject(event.get(), static_cast<DWORD>(Session::kPatience / 1ms)) ==
               WAIT_OBJECT_0;
    }

    void Run() {
        for (;;) {
            WaitForSingleObject(open_.get(), INFINITE);
            if (quit_) {
                return;
            }
            go_ = 0;
            window_ = CreateWindowExA(0, "STATIC", "closing room", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                      nullptr, GetModuleHandleA(nullptr), nullptr);
            SetEvent(opened_.get());
            while (go_ == 0 && !quit_) {
                MSG message;
                while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                    DispatchMessageA(&message);
                }
            }
            const Ticks start = Now();
            DestroyWindow(window_);
            took_ = Now() - start;
            SetEvent(closed_.get());
        }
    }

    std::atomic<Ticks> go_{0};
    std::atomic<Ticks> took_{0};
    std::atomic<bool> quit_{false};
    HWND window_ = nullptr;
    ScopedHandle open_ = Event();
    ScopedHandle opened_ = Event();
    ScopedHandle closed_ = Event();
    std::thread thread_;
};

TEST(ClosingRoom, NoHookReachesAProgramTheFaderDidNotAttachTo) {
    Session session(ProgramPaths());
    ASSERT_NE(session.input(), nullptr);
    DWORD client = 0;
    GetWindowThreadProcessId(session.frame(), &client);
    ASSERT_EQ(LoadsTheHook(client), false);
    SubclassControl control;
    control.SetHandler([](platform::WindowHandle, std::uint32_t, std::int32_t, std::int32_t) {});
    ClosingWindow room;

    // How long a check of a window takes, and a window's end: round by
    // round the check starts later after the window begins to go, from at
    // once to well after it has gone.
    HWND window = room.Open();
    ASSERT_NE(window, nullptr);
    const auto checkStart = ClosingWindow::Now();
    ASSERT_EQ(control.CheckAttach(FromHwnd(window)), AttachFailure::kNone);
    const auto check = ClosingWindow::Now() - checkStart;
    room.Go();
    const std::optional<ClosingWindow::Ticks> end = room.WaitClosed();
    ASSERT_TRUE(end.has_value());
    const auto span = (*end + check) * 3 / 2;

    {
        const BusyQueue busy(session.frame());
        constexpr int kRounds = 800;
        for (int round = 0; round < kRounds; ++round) {
            window = room.Open();
            ASSERT_NE(window, nullptr);
            const auto go = room.Go();
            while (ClosingWindow::Now() - go < span * round / kRounds) {
            }
            // Every other round attaches: it reads the window's thread as the check does.
            if (round % 2 == 0) {
                control.CheckAttach(FromHwnd(window));
            } else {
                control.Attach(FromHwnd(window));
            }
            ASSERT_TRUE(room.WaitClosed().has_value()) << "round " << round;
        }
        control.Attach(0);
    }
    EXPECT_EQ(LoadsTheHook(client), false) << "a hook was placed on every thread of the desktop";

    // Attached to the client, the hook is seen there: what was looked for above can be seen.
    ASSERT_EQ(control.Attach(FromHwnd(session.input())), AttachFailure::kNone);
    EXPECT_EQ(LoadsTheHook(client), true);
}

}  // namespace
}  // namespace e2e
