#pragma once

#include "platform/services.h"

namespace winutil {

// Hands a drag of the window to the window manager, as if the left mouse
// button had gone down on its title bar: called while the button is held
// down over the window, it lets the window be dragged by any point of it.
// Pending events run first.
void DragForm(const platform::Services& services, platform::WindowHandle window);

// Clicks the taskbar's Start button and types "R" into it, by posting the
// messages; the routine returns before the shell has handled them. Returns
// false, posting nothing, when there is no taskbar or no Start button.
bool ClickStartButton(const platform::Services& services);

// The desktop's web view: the first window, from the "Internet
// Explorer_Server" child of the desktop's "SHELLDLL_DefView" on, that has an
// "ATL:79F6B760" child; 0 when there is none.
platform::WindowHandle FindDesktopWebView(const platform::Services& services);

// The top-level window nearest the top, from the first "CabinetWClass"
// window on, that has a "Worker", an "msctls_statusbar32" and a
// "SHELLDLL_DefView" child: an open folder window; 0 when there is none.
platform::WindowHandle FindExplorerWindow(const platform::Services& services);

}  // namespace winutil
