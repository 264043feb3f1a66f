#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/drawing_surface.h"
#include "standin/client_model.h"
#include "standin/win32/automation_windows.h"
#include "standin/win32/controls.h"
#include "standin/win32/member_list.h"
#include "standin/win32/message_log.h"
#include "standin/win32/parts_window.h"

namespace standin::win32 {

// Writes lines to a file, or to standard output for "-", as UTF-8, one a
// line, each on its way at once, so a test can read what arrived so far. A
// line that holds line breaks takes as many lines of the file. An empty path
// writes nothing.
class LineLog {
  public:
    explicit LineLog(const std::string& path);
    ~LineLog();
    LineLog(const LineLog&) = delete;
    LineLog& operator=(const LineLog&) = delete;

    void Write(std::string_view line);

  private:
    std::FILE* file_ = nullptr;
    bool owned_ = false;
};

// The room's text: the lines it received, one under the other, drawn the way
// the room shows faded text; the newest line at the bottom once they fill it.
// It draws when it paints, as windows do, so a line's trip ends when the
// room has it, and a burst of lines is drawn once.
class RoomView : public Control {
  public:
    void Add(std::string line);
    const std::vector<std::string>& lines() const { return lines_; }
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void Redraw();

    std::vector<std::string> lines_;
    std::unique_ptr<platform::win32::DrawingSurface> surface_;
    bool stale_ = false;  // lines came since the surface was drawn
};

// The chat input box: keeps its text as any window does, takes typed
// characters like an edit box, and on Enter hands its text on as one line
// and empties itself.
class InputBox : public Control {
  public:
    explicit InputBox(std::function<void(std::string)> send) : send_(std::move(send)) {}
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    std::string Text() const;
    void PlaceCaret() const;

    std::function<void(std::string)> send_;
};

// A chat room: an MDI document window with the room's children.
class ChatRoomWindow : public Control {
  public:
    ChatRoomWindow(std::string title, LineLog& log);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND input() const { return input_.window(); }
    const std::vector<std::string>& lines() const { return view_.lines(); }
    // Adds an entry to the member list, shown as the name.
    void AddMember(std::uint32_t itemData, std::string shown) {
        members_.Add(itemData, std::move(shown));
    }

  protected:
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void CreateChildren();
    void Layout(int width, int height);

    std::string title_;
    LineLog& log_;
    Panel titleBar_;
    RoomView view_;
    MemberList members_;
    InputBox input_;
    std::deque<Panel> icons_;
    Panel combo_{EDGE_SUNKEN};
};

// The stand-in online client as a Windows program: the main frame "AOL
// Frame25" titled "America  Online" with its toolbar, address box and MDI
// client area, and one chat room in it unless told otherwise. A room shows
// and logs the lines it receives; the address box logs the keywords it goes
// to. The frame has its title only once all of that is built. Like the real
// client's document windows, every window opened in the MDI client area comes
// in front of the others. A test program sets the client up and asks what it
// received through the commands of standin/control.h.
class StandInClient : public Control {
  public:
    // Posted to the frame, makes the client stop answering for wParam
    // milliseconds, as a hung client does: its thread takes no message.
    static constexpr UINT kHangMessage = WM_APP + 0x48;
    // Posted to the frame, makes every chat input box take wParam
    // milliseconds to answer another program's reading of its text, as a
    // busy client does while it still answers.
    static constexpr UINT kSlowReadsMessage = WM_APP + 0x49;
    // Sent to the frame, makes every chat input box answer another program's
    // WM_GETTEXTLENGTH with wParam whatever its text (0: its real length
    // again), as a faulty or hostile window does. (Posted, it could come
    // after a message sent meanwhile.)
    static constexpr UINT kOverReportMessage = WM_APP + 0x4A;

    struct Options {
        std::string roomLog;     // file of the room's lines ("-": standard output)
        std::string keywordLog;  // file of the keywords gone to
        std::string roomTitle{kDefaultRoomTitle};
        bool room = true;  // whether the client starts with its chat room
    };

    explicit StandInClient(Options options);

    // Runs the client's message loop until the frame closes; the exit code.
    int Run();

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Opens the control's window as a document window in front of the
    // others; one that fills the MDI client area, or one of a smaller size.
    HWND OpenDocument(Control& document, std::string_view title, bool fill = false);
    void CloseDocument(HWND document);

    HWND AddChatRoom(std::string_view title);
    // A document window with plain children of the classes, in that order.
    HWND AddDocument(std::string_view title, const std::vector<std::string>& childClasses);
    // The room of the window; none for another window.
    ChatRoomWindow* Room(HWND window);

    MemberRecords& records() { return records_; }
    AutomationWindows& automation() { return automation_; }
    const MessageLog& messages() const { return messages_; }
    const std::vector<std::string>& keywords() const { return keywords_; }

  protected:
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    static LRESULT CALLBACK AddressBoxProcedure(HWND box, UINT message, WPARAM wParam,
                                                LPARAM lParam);
    void CreateToolbar();
    void Layout(int width, int height);

    LineLog roomLog_;
    LineLog keywordLog_;
    MessageLog messages_;
    MemberRecords records_;
    AutomationWindows automation_{*this};
    std::vector<std::string> keywords_;
    Panel toolbar_;
    Panel innerToolbar_;
    std::deque<Part> toolbarIcons_;
    Panel addressCombo_{EDGE_SUNKEN};
    HWND addressBox_ = nullptr;
    WNDPROC editProcedure_ = nullptr;
    HWND mdiClient_ = nullptr;
    std::deque<ChatRoomWindow> rooms_;
    std::deque<PartsWindow> documents_;
};

}  // namespace standin::win32
