#pragma once

// What the latency test sends enter_floor.exe's sink window (the window of
// class hook::kSinkClass that enter_floor.exe owns). WM_CLOSE ends it.
#include "platform/win32/windows_api.h"

namespace e2e {

inline constexpr const char* kEnterFloorName = "enter_floor.exe";
// Attaches to the chat input box it finds; answers the box's handle, 0 when
// it found none or could not place the hook.
inline constexpr UINT kFloorAttach = WM_APP + 1;
// Lets go of the box and takes its hook away.
inline constexpr UINT kFloorDetach = WM_APP + 2;

}  // namespace e2e
