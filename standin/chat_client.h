#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fake/desktop.h"
#include "standin/client_model.h"

namespace standin {

// A chat room of the stand-in client: its windows and the lines it received.
struct ChatRoom {
    platform::WindowHandle window = 0;
    platform::WindowHandle view = 0;     // first "RICHCNTL": the room's text
    platform::WindowHandle members = 0;  // "_AOL_Listbox"
    platform::WindowHandle input = 0;    // second "RICHCNTL": the chat input box
    std::vector<platform::WindowHandle> icons;
    std::vector<std::string> lines;  // UTF-8
    // The member list's item data, one for each entry: the address of the
    // entry's record in the client's memory.
    std::vector<std::uint32_t> memberEntries;
};

// A stand-in for the online client on the fake desktop: the client's window
// tree as the automation relies on it, and the client's answers to the
// messages the automation sends. A chat input box sends its text to its
// room on Enter and empties itself; the address box goes to the keyword in
// it on Enter. Both boxes take typed characters like an edit box.
class ChatClient {
  public:
    struct Options {
        std::string frameTitle{kFrameTitle};
    };

    // The process the client's windows belong to.
    static constexpr std::uint32_t kProcessId = 4242;

    explicit ChatClient(platform::fake::Desktop& desktop) : ChatClient(desktop, Options()) {}
    ChatClient(platform::fake::Desktop& desktop, Options options);
    ChatClient(const ChatClient&) = delete;
    ChatClient& operator=(const ChatClient&) = delete;

    // Opens a chat room. Like every document window the client opens, it
    // comes in front of the others, the first child of the MDI client area.
    const ChatRoom& AddChatRoom(std::string_view title = kDefaultRoomTitle);

    // Adds an entry to the room's member list, with `itemData` as the entry's
    // item data (LB_GETITEMDATA).
    void AddMemberEntry(const ChatRoom& room, std::uint32_t itemData);

    // Opens a document window, in front of the others, with direct children
    // of the given classes in that order.
    platform::WindowHandle AddDocument(std::string_view title,
                                       const std::vector<std::string_view>& childClasses = {});

    // Types text into a window key by key as a person would, through the
    // input queue: WM_CHAR for each character, and WM_KEYDOWN, WM_CHAR and
    // WM_KEYUP for a "\r". The keys arrive on the event loop's next pass.
    void Type(platform::WindowHandle window, std::string_view text);

    platform::WindowHandle frame() const { return frame_; }
    platform::WindowHandle mdiClient() const { return mdiClient_; }
    platform::WindowHandle toolbar() const { return toolbar_; }
    platform::WindowHandle innerToolbar() const { return innerToolbar_; }
    platform::WindowHandle addressCombo() const { return addressCombo_; }
    platform::WindowHandle addressBox() const { return addressBox_; }
    const std::vector<platform::WindowHandle>& toolbarIcons() const { return toolbarIcons_; }

    // The lines of the first room opened, for the common case of one room.
    const std::vector<std::string>& roomLines() const;
    const std::deque<ChatRoom>& rooms() const { return rooms_; }

    // The keywords and addresses the client went to, in order.
    const std::vector<std::string>& keywords() const { return keywords_; }

    // Calls `listener` with every keyword or address the client goes to from
    // now on, so other windows of the stand-in can answer it.
    void AddKeywordListener(std::function<void(std::string_view)> listener) {
        keywordListeners_.push_back(std::move(listener));
    }

  private:
    platform::WindowHandle Add(platform::WindowHandle parent, std::string_view className,
                               std::string_view title, platform::fake::Procedure procedure = {});
    // A new document window in front of the others.
    platform::WindowHandle AddInFront(std::string_view title);
    // An edit box's answer to a typed character other than Enter.
    void TypeInto(platform::WindowHandle box, std::uintptr_t code);

    platform::fake::Desktop& desktop_;
    platform::WindowHandle frame_ = 0;
    platform::WindowHandle mdiClient_ = 0;
    platform::WindowHandle toolbar_ = 0;
    platform::WindowHandle innerToolbar_ = 0;
    platform::WindowHandle addressCombo_ = 0;
    platform::WindowHandle addressBox_ = 0;
    std::vector<platform::WindowHandle> toolbarIcons_;
    std::deque<ChatRoom> rooms_;  // a deque keeps each room where its box's procedure finds it
    std::vector<std::string> keywords_;
    std::vector<std::function<void(std::string_view)>> keywordListeners_;
};

}  // namespace standin
