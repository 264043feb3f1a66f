#include "client/instant_message.h"

#include <optional>

#include "client/client_windows.h"
#include "client/keyword.h"
#include "client/press.h"
#include "client/wait.h"
#include "client/wait_until.h"
#include "client/window_search.h"
#include "client/window_steps.h"
#include "client/window_text.h"

namespace client {

using platform::Services;
using platform::WindowHandle;

namespace {

// The two routines find windows by class alike, one by the beginning of the
// class name, the other by any part of it; on the client's windows both
// find the same ones.
using ChildFinder = WindowHandle (*)(const Services&, WindowHandle, std::string_view);

constexpr std::string_view kMessageTitle = "Send Instant Message";
constexpr std::string_view kBuddyListTitle = "Buddy List Window";
constexpr int kSendButtonPlace = 9;
constexpr int kBuddyListButtonPlace = 2;

// Fills and sends the message window once the client has opened it in the
// MDI client area, then waits for the client's answer.
SendOutcome SendThroughMessageWindow(const Services& services, ChildFinder find, WindowHandle area,
                                     std::string_view recipient, std::string_view message) {
    WindowHandle recipientField = 0;
    WindowHandle messageField = 0;
    WindowHandle firstIcon = 0;
    const bool opened = WaitUntil(services, kWindowOpenLimit, [&] {
        const WindowHandle window = FindChildByTitle(services, area, kMessageTitle);
        recipientField = find(services, window, kEditClass);
        messageField = find(services, window, kRichTextClass);
        firstIcon = find(services, window, kIconClass);
        return recipientField != 0 && messageField != 0 && firstIcon != 0;
    });
    if (!opened) {
        return SendOutcome::kNoWindow;
    }
    SetText(services, recipientField, recipient);
    SetText(services, messageField, message);
    const WindowHandle sendButton = StepSiblings(services, firstIcon, kSendButtonPlace);
    WaitSeconds(services, 0.01);
    ClickWindow(services, sendButton);

    SendOutcome outcome = SendOutcome::kNoAnswer;
    WaitUntil(services, kSendAnswerLimit, [&] {
        const WindowHandle window = FindChildByTitle(services, MdiArea(services), kMessageTitle);
        if (const WindowHandle box =
                services.windows.FindTopLevel(kDialogBoxClass, kMessageBoxTitle)) {
            services.windows.Send(box, platform::kWmClose, 0, 0);
            services.windows.Send(window, platform::kWmClose, 0, 0);
            outcome = SendOutcome::kMessageBox;
            return true;
        }
        if (window == 0) {
            outcome = SendOutcome::kWindowClosed;
            return true;
        }
        return false;
    });
    return outcome;
}

}  // namespace

SendOutcome SendInstantMessage(const Services& services, std::string_view recipient,
                               std::string_view message) {
    const WindowHandle area = MdiArea(services);
    // The message window is looked for in this area only, so without one
    // the wait could never end well.
    if (area == 0) {
        return SendOutcome::kNoWindow;
    }
    KeywordGo(services, "im");
    return SendThroughMessageWindow(services, FindChildByClass, area, recipient, message);
}

SendOutcome SendInstantMessageFromBuddyList(const Services& services, std::string_view recipient,
                                            std::string_view message) {
    const ChildFinder find = FindChildByClassContaining;
    const WindowHandle area = MdiArea(services);
    if (area == 0) {
        return SendOutcome::kNoWindow;
    }
    WindowHandle buddyList = FindChildByTitle(services, area, kBuddyListTitle);
    if (buddyList == 0) {
        KeywordGo(services, "BuddyView");
        const bool opened = WaitUntil(services, kWindowOpenLimit, [&] {
            buddyList = FindChildByTitle(services, area, kBuddyListTitle);
            return buddyList != 0;
        });
        if (!opened) {
            return SendOutcome::kNoWindow;
        }
    }
    const WindowHandle button =
        StepSiblings(services, find(services, buddyList, kIconClass), kBuddyListButtonPlace);
    Pause(services, 0.01);
    ClickWindow(services, button);
    return SendThroughMessageWindow(services, find, area, recipient, message);
}

WindowHandle FindBuddyList(const Services& services) {
    auto& windows = services.windows;
    const WindowHandle area = MdiArea(services);
    const auto hasChild = [&](WindowHandle window, std::string_view className) {
        return windows.FindChild(window, 0, className, std::nullopt) != 0;
    };
    // Only windows with the buddy list's title are taken: a chat room has the
    // same three kinds of child.
    for (WindowHandle window = windows.FindChild(area, 0, kDocumentClass, kBuddyListTitle);
         window != 0; window = windows.FindChild(area, window, kDocumentClass, kBuddyListTitle)) {
        if (hasChild(window, kStaticClass) && hasChild(window, kListBoxClass) &&
            hasChild(window, kIconClass)) {
            return window;
        }
    }
    return 0;
}

}  // namespace client
