#pragma once

#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "standin/client_model.h"
#include "standin/win32/parts_window.h"

namespace standin::win32 {

class StandInClient;

struct MailWindowParts {
    HWND window = nullptr;
    HWND recipient = nullptr;
    HWND subject = nullptr;
    HWND message = nullptr;
    HWND firstButton = nullptr;
};

// The client's windows for instant messages, mail and the buddy list, its
// message box, "_AOL_Modal" and "Error" windows, with the client's answers:
// the keywords "im" and "BuddyView", the toolbar's mail button and the buddy
// list's message button open their windows, and a send button records what
// was sent and then does what AfterSend says. The client answers a moment
// later, from its message loop, as the real one does.
class AutomationWindows {
  public:
    explicit AutomationWindows(StandInClient& client) : client_(client) {}

    void KeywordGone(std::string_view keyword);
    void MailButtonPressed();

    // The windows, opened at once in front of the others.
    HWND OpenInstantMessage();
    HWND OpenBuddyList();
    HWND OpenWriteMail();
    HWND OpenErrorWindow();
    HWND ShowModal();
    // Someone's instant message arrives: its window opens in front of the
    // others, and the keys that the user types go on where they went.
    HWND InstantMessageArrives(std::string_view sender);

    void SetAfterInstantMessage(AfterSend after) { sends_.SetAfterInstantMessage(after); }
    void SetAfterMail(AfterSend after) { sends_.SetAfterMail(after); }

    const std::vector<SentInstantMessage>& instantMessages() const {
        return sends_.instantMessages();
    }
    const std::vector<SentMail>& mails() const { return sends_.mails(); }
    // Every mail window opened, in order.
    const std::vector<MailWindowParts>& mailWindows() const { return mailWindows_; }

    // The frame's timer went off: runs the answer that waited for it.
    void TimerWentOff(UINT_PTR timer);

  private:
    // Opens a document window, or a top-level window of the class, with the
    // layout's children and the answers of its buttons.
    PartsWindow& Open(std::string_view title, std::span<const DocumentChild> layout,
                      std::string_view topLevelClass = {});
    void Sent(std::span<const DocumentChild> layout, const PartsWindow& window);
    void Answer(AfterSend after, HWND sentFrom);
    void Later(std::function<void()> action);

    StandInClient& client_;
    std::deque<PartsWindow> windows_;
    Sends sends_;
    std::vector<MailWindowParts> mailWindows_;
    std::map<UINT_PTR, std::function<void()>> waiting_;
    UINT_PTR nextTimer_ = 1;
};

}  // namespace standin::win32
