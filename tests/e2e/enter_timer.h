#pragma once

// What the load test and its timing hook (enter_timer.dll) share: a named
// block in which the hook, running in the chat client, writes how long each
// Enter waited in the hooks placed after it, the fader's among them.
#include "platform/win32/windows_api.h"

namespace e2e {

inline constexpr const char* kEnterTimesName = "Local\\TidewellFaderLoadEnterTimes";
inline constexpr const char* kEnterTimerDllName = "enter_timer.dll";
inline constexpr const char* kEnterTimerProcedureName = "EnterTimerHook";

struct EnterTimes {
    static constexpr LONG kCapacity = 16384;
    volatile LONG count;              // Enter keys timed so far
    volatile LONG micros[kCapacity];  // the wait of each, in microseconds
};

}  // namespace e2e
