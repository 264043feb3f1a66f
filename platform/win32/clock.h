#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace platform::win32 {

// The performance counter: monotonic, and finer than a millisecond.
class Clock : public platform::Clock {
  public:
    Clock();
    std::chrono::steady_clock::duration Now() override;

  private:
    std::int64_t ticksPerSecond_ = 0;
};

}  // namespace platform::win32
