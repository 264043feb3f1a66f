#pragma once

#include <string_view>

#include "platform/services.h"

namespace client {

// How long a sent line is given to leave the box before the box is used again.
inline constexpr double kChatSendPause = 0.079;

// Sends one line to the chat room: writes it into the room's input box,
// types Enter there and waits 0.079 seconds. Without a chat room it does
// nothing and does not wait. Enter is typed only when the box took the line
// (answered its WM_SETTEXT in time), so a client that did not leaves what
// the user had typed in the box, unsent, and the line is not sent.
void ChatSend(const platform::Services& services, std::string_view line);

}  // namespace client
