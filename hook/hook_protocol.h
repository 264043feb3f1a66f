#pragma once

// What the fader and its hook DLL agree on. The fader keeps one message-only
// window (the sink) per subclassing control and a shared block that says
// which chat input box it is attached to; the hook, running inside the
// client, finds the sinks, checks their blocks and reports the box's
// character messages to each sink attached to it. What the fader writes
// into the box for a report travels back in the block, and the hook writes
// it on the box's own thread, only if the answer came within the bound.
#include "platform/win32/windows_api.h"

#include <cstddef>
#include <cstdio>

#include "hook/hook_rules.h"

namespace hook {

// The class of every sink window, found among the message-only windows.
inline constexpr const char* kSinkClass = "TidewellFaderHookSink";

// Sent to a sink for every character message of the attached box, before
// the box handles it: wParam is the character, lParam the number of the
// report (the message's own lParam is in the block). The sink answers with
// the report's number once the texts for the box are in the block.
inline constexpr UINT kReportMessage = WM_APP + 0x146;

// How long the client waits for the fader to handle one report, and how
// long while the fader is stuck (it left a report unanswered, and has not
// answered one since).
inline constexpr UINT kReportTimeoutMs = 2000;
inline constexpr UINT kStuckTimeoutMs = 100;

// The exported window hook procedure of fader_hook.dll (WH_GETMESSAGE).
inline constexpr const char* kHookProcedureName = "FaderGetMessageHook";
inline constexpr const wchar_t* kHookDllName = L"fader_hook.dll";
// The DLL's export that gives the version of Share it speaks
// (DWORD WINAPI FaderHookVersion()); a DLL without it is older than it.
inline constexpr const char* kHookVersionName = "FaderHookVersion";
using HookVersionProcedure = DWORD(WINAPI*)();

// How long the fader waits, once it has hooked the box's thread, for the
// client to answer, and then for the hook to say from inside the client
// that it runs there: the fader posts WM_NULL to the box, and the hook
// marks the block when it takes it.
inline constexpr DWORD kHandshakeMs = 500;

inline constexpr DWORD kShareMagic = 0x48465754;  // "TWFH"
// Changes with every change of Share, so that two versions of the fader on
// one desktop leave each other's blocks alone.
inline constexpr DWORD kShareVersion = 3;
// Room for the texts of one report: a faded chat line of 32,767 characters
// takes under 1 MiB in any code page, and a link line twice the line.
inline constexpr DWORD kTextRoom = 2u << 20;

// The shared block of one sink. Every field is 32 bits wide, handles
// included (they are 32-bit values on every Windows), so a block reads the
// same in 32- and 64-bit code.
struct Share {
    DWORD magic;
    DWORD version;
    DWORD size;                // sizeof(Share)
    DWORD owner;               // the process that made the block and owns the sink
    volatile LONG sink;        // the sink this block belongs to
    volatile LONG box;         // the attached chat input box, 0 when detached
    volatile LONG generation;  // counts attachments
    volatile LONG waiting;     // the report the client waits for now, 0 when none
    volatile LONG keyData;     // the lParam of the character reported
    volatile LONG written;     // the report whose texts follow, 0 when none
    volatile LONG running;     // the attachment the hook was seen running for, inside the client
    DWORD writes;              // how many texts follow
    DWORD textBytes;           // how many bytes of `texts` they fill
    char texts[kTextRoom];     // the box's new texts in order, each ending in NUL
};
static_assert(offsetof(Share, sink) == 16 && offsetof(Share, waiting) == 28 &&
              offsetof(Share, written) == 36 && offsetof(Share, texts) == 52 &&
              sizeof(Share) == 52 + kTextRoom);

// The name of a sink's block: by the fader's process and a number the sink
// carries in its window's extra bytes (kSinkNumberOffset).
struct ShareName {
    wchar_t text[64];
};

inline constexpr int kSinkNumberOffset = 0;

inline ShareName ShareNameOf(DWORD process, DWORD number) {
    ShareName name{};
    std::swprintf(name.text, sizeof name.text / sizeof name.text[0],
                  L"Local\\TidewellFaderHook.%08lX.%08lX", static_cast<unsigned long>(process),
                  static_cast<unsigned long>(number));
    return name;
}

// The block name of a sink found on the desktop. Reading another program's
// window bytes sends it no message, so a hung fader does not hold the
// client here.
inline bool ShareNameOf(HWND sink, ShareName& name) {
    DWORD process = 0;
    if (GetWindowThreadProcessId(sink, &process) == 0) {
        return false;
    }
    name = ShareNameOf(process, static_cast<DWORD>(GetWindowLongW(sink, kSinkNumberOffset)));
    return true;
}

// Registers the class of the sinks of this program; true when it is
// registered, by this call or an earlier one.
inline bool RegisterSinkClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kSinkClass;
    // Room for the number that names the sink's block.
    windowClass.cbWndExtra = sizeof(LONG);
    return RegisterClassExA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// Makes a new block the block of a sink of this process, numbered as its
// name says. The magic comes last: a hook that finds the block before it is
// complete passes it by.
inline void Open(Share& share, HWND sink, DWORD number) {
    SetWindowLongW(sink, kSinkNumberOffset, static_cast<LONG>(number));
    share.version = kShareVersion;
    share.size = sizeof(Share);
    share.owner = GetCurrentProcessId();
    share.sink = HandleToLong(sink);
    InterlockedExchange(reinterpret_cast<volatile LONG*>(&share.magic),
                        static_cast<LONG>(kShareMagic));
}

// Whether a mapped block is one this version made for the sink: the right
// layout, made by the process that owns the sink, for this sink.
inline bool Belongs(const Share& share, HWND sink) {
    DWORD process = 0;
    return share.magic == kShareMagic && share.version == kShareVersion &&
           share.size == sizeof(Share) && GetWindowThreadProcessId(sink, &process) != 0 &&
           share.owner == process && share.sink == HandleToLong(sink);
}

}  // namespace hook
