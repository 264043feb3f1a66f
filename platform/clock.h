#pragma once

#include <chrono>

namespace platform {

// A monotonic clock: it never goes back and does not restart at midnight.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::chrono::steady_clock::duration Now() = 0;
};

}  // namespace platform
