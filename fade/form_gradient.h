#pragma once

#include "fade/color_codes.h"
#include "platform/form_canvas.h"

namespace fade {

// Paints the form's background in 256 horizontal bands, the first in the top
// color and the last in the bottom color. A drawing step the form refuses is
// skipped; nothing is thrown.
void PaintFormGradient(platform::FormCanvas& form, ColorValue top, ColorValue bottom);

}  // namespace fade
