#pragma once

// What the fader and its hook DLL agree on. The fader keeps one message-only
// window (the sink) per subclassing control and a named shared block that
// says which chat input box it is attached to; the hook, running inside the
// client, finds the sinks, checks their blocks and reports the box's
// character messages to each sink attached to it.
#include "platform/win32/windows_api.h"

#include <cstdio>

namespace hook {

// The class of every sink window, found among the message-only windows.
inline constexpr const char* kSinkClass = "TidewellFaderHookSink";

// Sent to a sink for every character message of the attached box, before
// the box handles it: wParam and lParam are the message's own.
inline constexpr UINT kReportMessage = WM_APP + 0x146;

// How long the client waits for the fader to handle one report. A fader
// that takes longer is left out while it stays stuck: before each later
// report the hook asks it first, waiting kProbeTimeoutMs for the answer.
inline constexpr UINT kReportTimeoutMs = 2000;
inline constexpr UINT kProbeTimeoutMs = 100;

// The exported window hook procedure of fader_hook.dll (WH_GETMESSAGE).
inline constexpr const char* kHookProcedureName = "FaderGetMessageHook";
inline constexpr const char* kHookDllName = "fader_hook.dll";

// The shared block of one sink. Handles are kept as 32-bit values, as they
// are on every Windows, so a block reads the same in 32- and 64-bit code.
struct Share {
    volatile LONG sink;        // the sink this block belongs to
    volatile LONG box;         // the attached chat input box, 0 when detached
    volatile LONG generation;  // counts attachments, so the hook forgets old failures
    volatile LONG waiting;     // the report the client waits for now, 0 when none
};

// The name of a sink's shared block: one per sink, so per fader.
struct ShareName {
    char text[64];
};

inline ShareName ShareNameOf(HWND sink) {
    ShareName name{};
    std::snprintf(name.text, sizeof name.text, "Local\\TidewellFaderHook.%08lX",
                  static_cast<unsigned long>(HandleToUlong(sink)));
    return name;
}

}  // namespace hook
