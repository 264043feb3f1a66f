#pragma once

#include <string_view>

#include "platform/win32/windows_api.h"

namespace standin::win32 {

// Adds to a window of this thread a child holding the text that answers
// WM_GETTEXTLENGTH with `extra` characters more than it holds, as a control
// that over-reports its length does. Returns the child, or null when the
// parent is not this thread's window.
HWND AddOverReportingBox(HWND parent, std::string_view text, int extra);

}  // namespace standin::win32
