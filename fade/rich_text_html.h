#pragma once

#include <cstdint>
#include <string>

#include "platform/rich_text_control.h"

namespace fade {

// The characters first..last (counted from 0, both included) of the control
// as HTML: bold, underline, strike-through and italic tags, a font color tag
// and a face tag wherever the formatting changes, all four style tags and the
// color tag on the first character. Moves the control's selection along the
// range; an error of the control reaches the caller.
std::string RichTextToHtml(platform::RichTextControl& control, std::int16_t first,
                           std::int16_t last);

}  // namespace fade
