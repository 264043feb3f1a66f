#pragma once

#include <string_view>

#include "client/send_outcome.h"
#include "platform/services.h"

namespace client {

// Sends an instant message through the client's own window for it: opens
// the window with the keyword "im", fills in the recipient and the message,
// presses send and watches for the client's answer. When the client shows
// its message box, the box and the message window are closed. Gives up
// waiting for the window after kWindowOpenLimit and for the answer after
// kSendAnswerLimit, letting events run meanwhile.
SendOutcome SendInstantMessage(const platform::Services& services, std::string_view recipient,
                               std::string_view message);

// The same, with the message window opened by the buddy list window's
// instant message button; the buddy list is first opened with the keyword
// "BuddyView" when it is not on screen.
SendOutcome SendInstantMessageFromBuddyList(const platform::Services& services,
                                            std::string_view recipient, std::string_view message);

// The client's buddy list: the first document window titled exactly "Buddy
// List Window" that has an "_AOL_Static", an "_AOL_Listbox" and an
// "_AOL_Icon" child; 0 when there is none.
platform::WindowHandle FindBuddyList(const platform::Services& services);

}  // namespace client
