#pragma once

#include "platform/services.h"

namespace client {

// Presses a window as a click at its point 0,0 would: WM_LBUTTONDOWN, then
// WM_LBUTTONUP, both sent and both with wParam 13.
void ClickWindow(const platform::Services& services, platform::WindowHandle window);

// The same press with wParam 0.
void PressWindow(const platform::Services& services, platform::WindowHandle window);

// The press with wParam 0, posted: it returns before the window has seen it.
void PostPressWindow(const platform::Services& services, platform::WindowHandle window);

}  // namespace client
