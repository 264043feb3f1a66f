#pragma once

#include "platform/win32/windows_api.h"

namespace standin::win32 {

class StandInClient;

// Carries out a command of standin/control.h that a test program sent to
// the client's frame (the lParam of its WM_COPYDATA); a query's answer goes
// to `replyTo`. Returns the command's answer; 0 for a command it does not
// know and for one whose data is malformed, which is refused.
LRESULT RunCommand(StandInClient& client, const COPYDATASTRUCT* command, HWND replyTo);

}  // namespace standin::win32
