#pragma once

namespace platform {

// Any control that holds a number in its Value property (a scroll bar, a
// slider, an up-down box). A control without one throws MissingPropertyError.
// Versions: platform/win32/number_control.h, platform/fake/number_box.h.
class NumberControl {
  public:
    virtual ~NumberControl() = default;
    virtual double Value() const = 0;
};

}  // namespace platform
