#pragma once

#include "platform/number_control.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// The number of a system control that holds one: the position of a scroll
// bar, a trackbar or an up-down control. Any other window, or one that is
// gone, has no Value and throws MissingPropertyError. The control may belong
// to another program: it is asked by message each time, and one that does
// not answer within two seconds throws std::runtime_error.
class NumberControl : public platform::NumberControl {
  public:
    explicit NumberControl(HWND window) : window_(window) {}

    double Value() const override;

  private:
    HWND window_;
};

}  // namespace platform::win32
