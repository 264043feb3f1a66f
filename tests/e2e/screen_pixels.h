#pragma once

#include <cstdint>
#include <vector>

#include "platform/win32/windows_api.h"

namespace e2e {

// A window's inner area as the screen shows it: what a person sees of the
// window, whichever process drew it, read back from the screen. A child
// window shows only where its parents' inner areas let it: the pixels are
// those of that part, from the top left corner of the window's inner area.
class ScreenPixels {
  public:
    explicit ScreenPixels(HWND window);

    // Up to the right and bottom edges of the part shown.
    int width() const { return width_; }
    int height() const { return height_; }
    // A pixel as a color value (red in the low byte); -1 outside the part shown.
    std::int32_t At(int x, int y) const;

  private:
    // The part shown, from the window's corner.
    RECT shown_{};
    int width_ = 0;
    int height_ = 0;
    std::vector<std::int32_t> pixels_;
};

}  // namespace e2e
