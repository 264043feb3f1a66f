#pragma once

#include "platform/services.h"

namespace client {

// The client's chat room: the first document window, in window order, with
// a "RICHCNTL" child and an "_AOL_Listbox" child, among the first 101
// children of the main frame's MDI client area; 0 when there is none. Lets
// pending events run once for every window after the first that it looks
// at, and 100 times when it finds no room.
platform::WindowHandle FindChatRoom(const platform::Services& services);

// The chat room's input box: its second child of class "RICHCNTL"; 0 when
// there is none.
platform::WindowHandle ChatInputWindow(const platform::Services& services);

}  // namespace client
