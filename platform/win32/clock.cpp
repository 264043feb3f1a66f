#include "platform/win32/clock.h"

#include "platform/win32/windows_api.h"

namespace platform::win32 {

Clock::Clock() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    ticksPerSecond_ = frequency.QuadPart;
}

std::chrono::steady_clock::duration Clock::Now() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    // Whole seconds and the rest apart, so that scaling the ticks to the
    // clock's period cannot overflow.
    using Period = std::chrono::steady_clock::period;
    const std::int64_t seconds = counter.QuadPart / ticksPerSecond_;
    const std::int64_t rest = counter.QuadPart % ticksPerSecond_;
    return std::chrono::steady_clock::duration(seconds * Period::den / Period::num +
                                               rest * Period::den / Period::num / ticksPerSecond_);
}

}  // namespace platform::win32
