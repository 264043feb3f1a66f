#pragma once

#include <string_view>

#include "client/send_outcome.h"
#include "platform/services.h"

namespace client {

// Sends a mail through the client's "Write Mail" window: opens it with the
// toolbar's mail button, fills in recipient, subject and message, presses
// send and handles the client's answer. An "_AOL_Modal" window has its first
// button pressed; an "Error" document window is closed; either way the mail
// window is closed too, and the modal window wins when both show. Gives up
// waiting for the window after kWindowOpenLimit and for the answer after
// kSendAnswerLimit, letting events run meanwhile.
SendOutcome SendMail(const platform::Services& services, std::string_view recipient,
                     std::string_view subject, std::string_view message);

// Opens the "Write Mail" window and fills in its three fields without
// sending. Returns false when the window was not there, with its fields and
// all of its buttons, within kWindowOpenLimit.
bool FillMail(const platform::Services& services, std::string_view recipient,
              std::string_view subject, std::string_view message);

// Presses the first button of the open "Write Mail" window.
void PressFirstMailButton(const platform::Services& services);

}  // namespace client
