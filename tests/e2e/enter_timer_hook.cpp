// enter_timer.dll: a window hook (WH_GETMESSAGE) that the load test places
// on the chat client's thread after the fader's hook, so that it runs first.
// For every Enter the thread takes from its queue it times the rest of the
// hook chain, that is how long the client waits on the fader before the box
// handles the key, and writes it to the test's shared block.
#include "tests/e2e/enter_timer.h"

#include "platform/win32/scoped_handle.h"

namespace {

e2e::EnterTimes* Times() {
    static e2e::EnterTimes* times = [] {
        const platform::win32::ScopedHandle mapping(
            OpenFileMappingA(FILE_MAP_WRITE, FALSE, e2e::kEnterTimesName));
        if (!mapping) {
            return static_cast<e2e::EnterTimes*>(nullptr);
        }
        // The view keeps the block for as long as the DLL is loaded; the
        // handle is not needed past this.
        return static_cast<e2e::EnterTimes*>(
            MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, sizeof(e2e::EnterTimes)));
    }();
    return times;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK
    EnterTimerHook(int code, WPARAM wParam, LPARAM lParam) {
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    if (code != HC_ACTION || wParam != PM_REMOVE || message == nullptr ||
        message->message != WM_CHAR || message->wParam != '\r') {
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    LARGE_INTEGER frequency;
    LARGE_INTEGER start;
    LARGE_INTEGER end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
    QueryPerformanceCounter(&end);
    if (e2e::EnterTimes* times = Times()) {
        const LONG index = InterlockedIncrement(&times->count) - 1;
        if (index < e2e::EnterTimes::kCapacity) {
            times->micros[index] =
                static_cast<LONG>((end.QuadPart - start.QuadPart) * 1000000 / frequency.QuadPart);
        }
    }
    return result;
}
