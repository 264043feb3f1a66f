#include "client/chat_send.h"

#include "client/chat_room.h"
#include "client/client_windows.h"
#include "client/wait.h"
#include "client/window_search.h"

namespace client {

void ChatSend(const platform::Services& services, std::string_view line) {
    const platform::WindowHandle room = FindChatRoom(services);
    if (room == 0) {
        return;
    }
    const platform::WindowHandle input = FindSecondChildByClass(services, room, kRichTextClass);
    // Enter sends whatever stands in the box: unless the client took the
    // line, that would be what the user had typed so far, and the line lost.
    if (services.windows.SendText(input, platform::kWmSetText, 0, line)) {
        services.windows.Send(input, platform::kWmChar, '\r', 0);
    }
    // Gives the client a moment to send the line before the box is used again.
    WaitSeconds(services, kChatSendPause);
}

}  // namespace client
