#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fake/event_loop.h"
#include "platform/window_manager.h"

namespace platform::fake {

// A message as a window's procedure receives it. Text is in the code page,
// as a real window would see it.
struct Message {
    std::uint32_t id = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    std::string_view text;   // the text of a text message (WM_SETTEXT)
    std::span<char> buffer;  // the buffer of a buffer message (WM_GETTEXT), its NUL slot included
};

// Handles the messages of one window and gives the answer, like a window
// procedure. Desktop::DefaultProcedure plays the part of DefWindowProc.
using Procedure = std::function<std::intptr_t(WindowHandle, const Message&)>;

// Sees a window's messages, sent and posted, before its procedure does.
using Observer = std::function<void(WindowHandle, const Message&)>;

// One call that sent or posted a message, whether or not a window took it.
struct LoggedMessage {
    WindowHandle window = 0;
    std::uint32_t id = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    std::string text;  // the text of a text message, as the window received it (UTF-8)
    bool posted = false;
};

// The process that the program's own windows belong to.
inline constexpr std::uint32_t kOwnProcessId = 1000;

// An in-memory window manager that answers every call the way user32 does:
// a tree of windows in stacking order, class names and titles compared
// without regard to case, a null parent meaning the top-level windows, no
// window behind handle 0 or a destroyed handle (handles are never reused),
// sent messages handled at once by the window's procedure, posted ones
// queued on the event loop, and text converted to the code page at the
// message boundary.
class Desktop : public platform::WindowManager {
  public:
    explicit Desktop(EventLoop& events) : events_(events) {}
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Creates a visible window. A child goes last among its siblings and a
    // top-level window (parent 0) first, as CreateWindow places them. An empty
    // procedure means the default one.
    WindowHandle AddWindow(WindowHandle parent, std::string_view className, std::string_view title,
                           Procedure procedure = {}, std::uint32_t processId = kOwnProcessId);

    // Destroys the window and everything under it.
    void DestroyWindow(WindowHandle window);

    bool Exists(WindowHandle window) const { return windows_.contains(window); }

    // A process that stops answering, as a hung program does: a message sent
    // to one of its windows goes unanswered and is lost, as the window
    // manager takes back a message whose time ran out before the window's
    // thread took it. Posted messages are not held back.
    void SetAnswering(std::uint32_t processId, bool answering);

    // What DefWindowProc does with the messages a test relies on: WM_SETTEXT,
    // WM_GETTEXTLENGTH and WM_GETTEXT work on the window's text, WM_CLOSE
    // destroys the window; everything else answers 0.
    std::intptr_t DefaultProcedure(WindowHandle window, const Message& message);

    // The window's text (UTF-8), and a way for procedures to set it.
    std::string Text(WindowHandle window) const;
    void SetStoredText(WindowHandle window, std::string_view text);

    // Registers an observer of the window's messages; returns an id for
    // RemoveObserver.
    int AddObserver(WindowHandle window, Observer observer);
    void RemoveObserver(int id);

    const std::vector<LoggedMessage>& log() const { return log_; }
    void ClearLog() { log_.clear(); }

    WindowHandle ParentOf(WindowHandle window) const;
    bool IsVisible(WindowHandle window) const;
    int LastShowCommand(WindowHandle window) const;
    bool IsTopmost(WindowHandle window) const;
    int captureReleases() const { return captureReleases_; }

    WindowHandle FindTopLevel(std::optional<std::string_view> className,
                              std::optional<std::string_view> title) override;
    WindowHandle FindChild(WindowHandle parent, WindowHandle childAfter,
                           std::optional<std::string_view> className,
                           std::optional<std::string_view> title) override;
    WindowHandle FirstChild(WindowHandle window) override;
    WindowHandle NextSibling(WindowHandle window) override;
    std::string ClassName(WindowHandle window, int bufferSize) override;
    std::string WindowText(WindowHandle window, int bufferSize) override;
    int WindowTextLength(WindowHandle window) override;
    std::optional<std::intptr_t> Send(WindowHandle window, std::uint32_t message,
                                      std::uintptr_t wParam, std::intptr_t lParam) override;
    std::optional<std::intptr_t> SendText(WindowHandle window, std::uint32_t message,
                                          std::uintptr_t wParam, std::string_view text) override;
    std::optional<std::intptr_t> SendWithBuffer(WindowHandle window, std::uint32_t message,
                                                std::uintptr_t wParam,
                                                std::string& buffer) override;
    bool Post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
              std::intptr_t lParam) override;
    bool ShowWindow(WindowHandle window, int command) override;
    bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int width,
                      int height, std::uint32_t flags) override;
    std::uint32_t ProcessIdOf(WindowHandle window) override;
    bool ReleaseCapture() override;
    // The fake system's code page is Windows-1252.
    std::string DecodeText(std::string_view bytes) override;

  private:
    struct Window {
        WindowHandle parent = 0;
        std::vector<WindowHandle> children;  // in stacking order, top first
        std::string className;               // in the code page
        std::string text;                    // in the code page
        Procedure procedure;
        std::uint32_t processId = 0;
        bool visible = true;
        int lastShowCommand = kSwShow;
        bool topmost = false;
        int x = 0, y = 0, width = 0, height = 0;
    };

    const Window* Find(WindowHandle window) const;
    Window* Find(WindowHandle window);
    std::vector<WindowHandle>& SiblingList(WindowHandle parent);
    std::intptr_t Dispatch(WindowHandle window, const Message& message);
    bool Answers(WindowHandle window) const;

    EventLoop& events_;
    std::map<WindowHandle, Window> windows_;
    std::vector<WindowHandle> topLevel_;
    WindowHandle nextHandle_ = 0x10010;
    std::map<int, std::pair<WindowHandle, Observer>> observers_;
    int nextObserverId_ = 1;
    std::vector<LoggedMessage> log_;
    int captureReleases_ = 0;
    std::set<std::uint32_t> silentProcesses_;
};

}  // namespace platform::fake
