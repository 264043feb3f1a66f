#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/number_control.h"

namespace platform::conformance {

enum class NumberKind { kScrollBar, kTrackbar, kUpDown };

// A control of a backend that holds a number, and a way to move it as the
// user would.
struct NumberHolder {
    std::unique_ptr<NumberControl> control;
    std::function<void(int)> moveTo;
};

// What the number control suite needs of a backend: controls of each kind
// at a position in their range, and controls without a number.
class NumberBackend {
  public:
    virtual ~NumberBackend() = default;

    virtual NumberHolder Make(NumberKind kind, int minimum, int maximum, int position) = 0;
    // A control that shows text and holds no number.
    virtual std::unique_ptr<NumberControl> WithoutNumber() = 0;
    // A control that held a number and is gone.
    virtual std::unique_ptr<NumberControl> Gone() = 0;
};

using NumberBackendFactory = std::function<std::unique_ptr<NumberBackend>()>;

class NumberControlConformance : public ::testing::TestWithParam<NumberBackendFactory> {
  protected:
    void SetUp() override { backend = GetParam()(); }

    std::unique_ptr<NumberBackend> backend;
};

}  // namespace platform::conformance
