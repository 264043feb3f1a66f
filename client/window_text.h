#pragma once

#include <string>
#include <string_view>

#include "platform/services.h"

namespace client {

// The text of a window, read with WM_GETTEXTLENGTH and WM_GETTEXT: exactly
// as many characters as the window reports; empty for no window, for one
// that does not answer, and for one that reports more than kMaxTextLength.
std::string GetText(const platform::Services& services, platform::WindowHandle window);

// Replaces the text of a window with WM_SETTEXT.
void SetText(const platform::Services& services, platform::WindowHandle window,
             std::string_view text);

}  // namespace client
