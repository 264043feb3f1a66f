#pragma once

#include "platform/number_control.h"
#include "platform/property_error.h"

namespace platform::fake {

// A control holding a number, or, made without one, a control that has no
// Value at all.
class NumberBox : public platform::NumberControl {
  public:
    NumberBox() = default;
    explicit NumberBox(double value) : value_(value), hasValue_(true) {}

    double Value() const override {
        if (!hasValue_) {
            throw MissingPropertyError("Value");
        }
        return value_;
    }

    // Moves the number, as the user moving the control does.
    void SetValue(double value) {
        value_ = value;
        hasValue_ = true;
    }

  private:
    double value_ = 0;
    bool hasValue_ = false;
};

}  // namespace platform::fake
