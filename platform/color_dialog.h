#pragma once

#include <cstdint>

namespace platform {

// A modal color picker that remembers the color last confirmed in it: black
// (0) until the first confirmation, unchanged when the user cancels.
class ColorDialog {
  public:
    virtual ~ColorDialog() = default;

    // Shows the dialog and returns when the user closes it, by OK or Cancel.
    virtual void ShowColor() = 0;

    // The color last confirmed, as a color value (red in the low byte).
    virtual std::int32_t Color() const = 0;
};

}  // namespace platform
