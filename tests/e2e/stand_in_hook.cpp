// A fader_hook.dll of another version: built without the export of its
// version, as every DLL was before the fader asked for it, or with this
// version but a procedure that lets everything pass, as a DLL the client
// loads but never runs would. Either way its procedure sets a named event
// whenever it is called, so a test can tell the hook was placed.
#include "platform/win32/hook_protocol.h"
#include "platform/win32/scoped_handle.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK
    FaderGetMessageHook(int code, WPARAM wParam, LPARAM lParam) {
    const platform::win32::ScopedHandle placed(
        OpenEventW(EVENT_MODIFY_STATE, FALSE, L"Local\\TidewellStandInHookRan"));
    if (placed) {
        SetEvent(placed.get());
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

#ifdef STAND_IN_HOOK_VERSIONED
extern "C" __declspec(dllexport) DWORD WINAPI FaderHookVersion() {
    return platform::hook::kSinkBlockVersion;
}
#endif
