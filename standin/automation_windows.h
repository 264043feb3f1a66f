#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fake/desktop.h"
#include "platform/fake/event_loop.h"
#include "platform/fake/process_memory.h"
#include "standin/chat_client.h"

namespace standin {

struct InstantMessageWindow {
    platform::WindowHandle window = 0;
    platform::WindowHandle recipient = 0;
    platform::WindowHandle message = 0;
    platform::WindowHandle firstButton = 0;
    platform::WindowHandle sendButton = 0;
};

struct BuddyListWindow {
    platform::WindowHandle window = 0;
    platform::WindowHandle messageButton = 0;  // opens a new instant message
};

struct MailWindow {
    platform::WindowHandle window = 0;
    platform::WindowHandle recipient = 0;
    platform::WindowHandle subject = 0;
    platform::WindowHandle message = 0;
    platform::WindowHandle firstButton = 0;
    platform::WindowHandle sendButton = 0;
};

struct ModalWindow {
    platform::WindowHandle window = 0;
    platform::WindowHandle button = 0;  // closes the window
};

// The stand-in client's windows for instant messages, mail, the buddy list,
// the welcome window and the chat room's member list, with the client's
// answers: the keywords "im" and "BuddyView", the toolbar's mail button
// (its second icon) and the buddy list's message button open their windows,
// and a send button records what was sent and then does what AfterSend
// says. The client answers after a delay, on the event loop, as a separate
// process would. It registers itself with the client it extends, so it is
// made after that client and goes together with it.
class AutomationWindows {
  public:
    using duration = std::chrono::steady_clock::duration;

    AutomationWindows(ChatClient& client, platform::fake::Desktop& desktop,
                      platform::fake::EventLoop& events, platform::fake::ProcessMemory& memory);
    ~AutomationWindows();
    AutomationWindows(const AutomationWindows&) = delete;
    AutomationWindows& operator=(const AutomationWindows&) = delete;

    // How long the client takes to answer; 300 ms unless set.
    void SetDelay(duration delay) { delay_ = delay; }
    // Whether the client opens the windows it is asked for; true unless set.
    void SetOpensWindows(bool opens) { opensWindows_ = opens; }
    void SetAfterInstantMessage(AfterSend after) { sends_.SetAfterInstantMessage(after); }
    void SetAfterMail(AfterSend after) { sends_.SetAfterMail(after); }

    // A document window titled "Welcome, <name>!".
    platform::WindowHandle AddWelcome(std::string_view screenName);

    // Adds a member to the room's list: an entry record and a name record in
    // the client's memory, the name in the code page, cut to 16 bytes.
    // Returns the entry record's address, the entry's item data.
    std::uint32_t AddMember(const ChatRoom& room, std::string_view name);

    // The windows, opened at once, in front of the other document windows
    // (or top-level windows).
    InstantMessageWindow OpenInstantMessage();
    BuddyListWindow OpenBuddyList();
    MailWindow OpenWriteMail();
    platform::WindowHandle ShowMessageBox();
    ModalWindow ShowModal();
    platform::WindowHandle ShowErrorWindow();

    const std::vector<SentInstantMessage>& instantMessages() const {
        return sends_.instantMessages();
    }
    const std::vector<SentMail>& mails() const { return sends_.mails(); }
    // Every mail window opened, in order.
    const std::vector<MailWindow>& mailWindows() const { return mailWindows_; }

  private:
    // The window's children as the layout gives them, with the answers of
    // its buttons; the children's handles by place.
    std::vector<platform::WindowHandle> AddChildren(platform::WindowHandle window,
                                                    std::span<const DocumentChild> layout);
    platform::WindowHandle Add(platform::WindowHandle parent, std::string_view className,
                               std::string_view title = "",
                               platform::fake::Procedure procedure = {});
    // A button that calls `pressed` when the mouse button goes up on it.
    platform::WindowHandle AddButton(platform::WindowHandle parent, std::function<void()> pressed);
    // The window's child at the place of the part in its layout.
    platform::WindowHandle PartOf(platform::WindowHandle window,
                                  std::span<const DocumentChild> layout, DocumentPart part);
    void Later(std::function<void()> action);
    void OpenLater(std::function<void()> open);
    void Answer(AfterSend after, platform::WindowHandle sentFrom);

    ChatClient& client_;
    platform::fake::Desktop& desktop_;
    platform::fake::EventLoop& events_;
    platform::fake::ProcessMemory& memory_;
    duration delay_ = std::chrono::milliseconds(300);
    bool opensWindows_ = true;
    std::vector<int> observers_;
    Sends sends_;
    std::vector<MailWindow> mailWindows_;
};

}  // namespace standin
