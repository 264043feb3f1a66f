#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "platform/win32/scoped_handle.h"
#include "platform/win32/windows_api.h"

namespace driver {

using Clock = std::chrono::steady_clock;

// A Windows program started by the driver or a test; killed if it still
// runs when this object ends.
class Program {
  public:
    // Starts the command line; `output`, when given, becomes the program's
    // standard output.
    explicit Program(const std::string& commandLine, HANDLE output = nullptr);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool started() const { return static_cast<bool>(process_); }
    DWORD id() const { return id_; }
    bool WaitForExit(Clock::duration limit);
    void Kill();

  private:
    platform::win32::ScopedHandle process_;
    DWORD id_ = 0;
};

// Polls the condition until it holds or the time is up.
template <typename Condition>
bool WaitUntil(Condition condition, Clock::duration limit) {
    const auto end = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > end) {
            return false;
        }
        Sleep(5);
    }
    return true;
}

// The first top-level window of the class and title that `wanted` takes,
// once there is one, waiting at most `limit`; nullptr if none came.
HWND WaitForTopLevel(std::string_view className, std::string_view title,
                     const std::function<bool(HWND)>& wanted, Clock::duration limit);

// The program's top-level window of the class and title once it shows; a
// window of the same class and title that another program shows is not
// taken.
HWND WaitForWindow(const Program& program, std::string_view className, std::string_view title,
                   Clock::duration limit);

}  // namespace driver
