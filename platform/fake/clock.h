#pragma once

#include <chrono>

#include "platform/clock.h"

namespace platform::fake {

// A clock for tests that moves only when told to: by the test, or by the fake
// event loop while it waits.
class Clock : public platform::Clock {
  public:
    using duration = std::chrono::steady_clock::duration;

    explicit Clock(duration start = duration::zero()) : now_(start) {}

    duration Now() override { return now_; }

    void Advance(duration step) { now_ += step; }

  private:
    duration now_;
};

}  // namespace platform::fake
