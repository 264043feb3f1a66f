#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "driver/program.h"
#include "platform/services.h"
#include "platform/win32/clock.h"
#include "platform/win32/event_loop.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/window_manager.h"
#include "platform/win32/windows_api.h"
#include "ui/fader.h"

namespace driver {

using namespace std::chrono_literals;

// The lines a chat room received, as the stand-in client writes them to its
// standard output, each with the moment the driver read it.
class RoomLines {
  public:
    struct Line {
        std::string text;  // UTF-8
        Clock::time_point at;
    };

    RoomLines();
    ~RoomLines();
    RoomLines(const RoomLines&) = delete;
    RoomLines& operator=(const RoomLines&) = delete;

    // The write end, for the client's standard output; closed here once the
    // client has its own copy.
    HANDLE writeEnd() const { return write_.get(); }
    void CloseWriteEnd();

    // Waits until the room holds `count` lines in all, or the time is up;
    // returns every line so far.
    std::vector<Line> WaitFor(std::size_t count, Clock::duration limit) const;
    std::size_t size() const;

  private:
    void Read();

    platform::win32::ScopedHandle read_;
    platform::win32::ScopedHandle write_;
    std::thread reader_;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<Line> lines_;
};

// One end-to-end session: the stand-in client with its chat room, and
// fader.exe when started, driven through the real window manager as a person
// would: mouse clicks and key presses go into the input queue with SendInput.
class Session {
  public:
    struct Paths {
        std::string fader;
        std::string standin;
    };

    static constexpr auto kPatience = 15s;

    explicit Session(Paths paths);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Starts fader.exe and waits until its window shows (its Load has run).
    void StartFader();
    HWND fader() const { return fader_; }
    Program& faderProgram() { return *faderProgram_; }
    // Closes the fader with its close box and waits for the program to end.
    bool CloseFader();

    // Whether the fader's subclassing control is attached to the chat input
    // box: fading is on. Read from the control's shared block, as the hook
    // reads it.
    bool FaderAttached() const;

    HWND frame() const { return frame_; }
    HWND input() const { return input_; }

    // The fader's control whose window text is `text` (a label's caption or
    // a picture button's word); 0 when there is none.
    HWND FaderControl(std::string_view text) const;
    // A click of the left mouse button in the middle of a window, or at a
    // point of its inner area, through the input queue; false when the
    // window is not the one under that point.
    bool Click(HWND window);
    bool ClickAt(HWND window, int x, int y);

    // Where the keyboard input goes: the focus window's class and text.
    std::string DescribeFocus() const;

    // Types the text into the chat input box key by key, giving it the
    // focus first; "\r" is Enter. Returns the moment the keys went into the
    // input queue.
    Clock::time_point Type(std::string_view text);
    // Types the line without Enter and waits until the box holds all of it.
    void TypeWithoutEnter(std::string_view line);
    Clock::time_point PressEnter();

    // The lines the room received since the last call, waiting for `count`.
    std::vector<std::string> NextLines(std::size_t count, Clock::duration limit = kPatience);
    // Every line the room received so far.
    std::vector<std::string> AllLines() const;
    // Like NextLines with the moments the lines arrived.
    std::vector<RoomLines::Line> NextTimedLines(std::size_t count,
                                                Clock::duration limit = kPatience);

    // Clicks the color label whose caption is given, and in the color dialog
    // that opens confirms the color (red in the low byte) through its red,
    // green and blue fields, or cancels for none. False when no dialog came
    // or it did not close.
    bool ChooseColor(std::string_view label, std::optional<std::int32_t> color);
    // The two halves of ChooseColor: the dialog the label's click opened (0
    // if none came), and closing it, false if it stayed open.
    HWND OpenColorDialog(std::string_view label);
    bool CloseColorDialog(HWND dialog, std::optional<std::int32_t> color);

    // Every keyword or address the client's address box went to so far.
    std::vector<std::string> Keywords() const;

    // A dialog box (class "#32770") with the caption, owned by the fader's
    // window, once it shows and differs from `other`; 0 if none comes.
    HWND WaitForFaderDialog(std::string_view caption, HWND other = nullptr,
                            Clock::duration limit = kPatience) const;

    platform::Services& services() { return services_; }

  private:
    void Focus(HWND window);
    // Puts the keys into the input queue; returns the moment they went in.
    Clock::time_point SendKeys(std::vector<INPUT>& inputs);

    Paths paths_;
    // Where the client writes the keywords its address box goes to.
    std::string keywordLog_;
    platform::win32::WindowManager windows_;
    platform::win32::EventLoop events_;
    platform::win32::Clock clock_;
    platform::Services services_{windows_, events_, clock_};
    RoomLines room_;
    std::unique_ptr<Program> standin_;
    std::unique_ptr<Program> faderProgram_;
    HWND frame_ = nullptr;
    HWND input_ = nullptr;
    HWND fader_ = nullptr;
    std::size_t seen_ = 0;
};

// The text of a window of any process, in UTF-8.
std::string TextOf(HWND window);

// Presses a button of a dialog box of any process.
void PressButton(HWND dialog, int button);

// The "--name value" pairs of a command line, by name ("--fader", ...).
std::map<std::string, std::string> OptionsOf(int argc, char** argv);

}  // namespace driver
