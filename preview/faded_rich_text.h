#pragma once

#include <string_view>

#include "platform/event_loop.h"
#include "platform/rich_text_control.h"

namespace preview {

// Replaces the control's text by the characters of the faded text, each
// formatted by the bold, italic, underline, strike-through, font color and
// face tags ahead of it, starting plain and black in the control's own face.
// Carriage returns and "+chr13+" are text like any other; "<sup>" and
// "<sub>" are passed over. An error of the control reaches the caller.
// It takes the event loop as the other renderers do, but lets no event run:
// without line breaks it has no carriage returns to replace.
void ShowFadedRichText(platform::RichTextControl& control, std::string_view text,
                       platform::EventLoop& events);

}  // namespace preview
