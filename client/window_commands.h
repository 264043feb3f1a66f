#pragma once

#include <string_view>

#include "platform/services.h"

namespace client {

// One-step commands on the client's windows. Buttons are pressed by their
// place among the window's children; a window that is not there is 0 and
// the command's messages then have no effect.

// Plain press (wParam 0) of the chat room's first "_AOL_Icon" child.
void PressRoomIcon1(const platform::Services& services);
// ClickWindow on the window 1 place after that first icon.
void PressRoomIcon2(const platform::Services& services);
// Plain press of the window 2 places after it.
void PressRoomIcon3(const platform::Services& services);
// Plain press of the window 3 places after it.
void PressRoomIcon4(const platform::Services& services);
// Plain press of the chat room's first "_AOL_ComboBox" child.
void PressRoomCombo(const platform::Services& services);

// Writes the text into the chat room's first child whose class contains
// "_AOL_Static".
void SetRoomLabel(const platform::Services& services, std::string_view text);

// While a chat room is open: retitles, maximizes or minimizes the document
// window on top, which is the room only when the room is on top.
void SetTopWindowTitle(const platform::Services& services, std::string_view text);
void MaximizeTopWindow(const platform::Services& services);
void MinimizeTopWindow(const platform::Services& services);

// Retitles the client's main frame. The chat routines still find it after
// that, keyword navigation no longer does.
void SetClientTitle(const platform::Services& services, std::string_view text);

// Posted press of the toolbar's seventh "_AOL_Icon"; nothing is pressed
// when the toolbar has fewer.
void PressToolbarIcon7(const platform::Services& services);

// Sends the client's one canned chat line with ChatSend.
void SendCannedLine(const platform::Services& services);

}  // namespace client
