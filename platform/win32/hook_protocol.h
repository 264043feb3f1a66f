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

#include "platform/hook_rules.h"
#include "platform/win32/scoped_handle.h"

namespace platform::hook {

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
// The DLL's export that gives the version of SinkBlock it speaks
// (DWORD WINAPI FaderHookVersion()); a DLL without it is older than it.
inline constexpr const char* kHookVersionName = "FaderHookVersion";
using HookVersionProcedure = DWORD(WINAPI*)();

// How long the fader waits, once it has hooked the box's thread, for the
// client to answer, and then for the hook to say from inside the client
// that it runs there: the fader posts WM_NULL to the box, and the hook
// marks the block when it takes it.
inline constexpr DWORD kHandshakeMs = 500;

// A fader's line for the attached box goes out on the box's own thread: the
// fader puts it in its block and posts WM_NULL to the box, with the line's
// number as wParam and its sink as lParam. The hook takes it in the order
// of the box's queue, so after every key the box took from the queue
// before; it leaves it while a key still waits there, and the fader asks
// again until the line is sent or the bound has passed. Without the hook
// the box takes a WM_NULL as nothing.
inline constexpr DWORD kLineRetryMs = 50;
// Room for one such line with its NUL: an announcement is a few hundred
// bytes; a longer line is sent by the fader itself.
inline constexpr DWORD kLineRoom = 1u << 16;

inline constexpr DWORD kSinkBlockMagic = 0x48465754;  // "TWFH"
// Changes with every change of SinkBlock, so that two versions of the fader on
// one desktop leave each other's blocks alone.
inline constexpr DWORD kSinkBlockVersion = 4;
// Room for the texts of one report: a faded chat line of 32,767 characters
// takes under 1 MiB in any code page, and a link line twice the line.
inline constexpr DWORD kTextRoom = 2u << 20;

// The shared block of one sink. Every field is 32 bits wide, handles
// included (they are 32-bit values on every Windows), so a block reads the
// same in 32- and 64-bit code.
struct SinkBlock {
    DWORD magic;
    DWORD version;
    DWORD size;                // sizeof(SinkBlock)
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
    volatile LONG lineAsked;   // the line the fader asks the hook to send, 0 when none
    volatile LONG lineSent;    // the latest line the hook has sent
    DWORD lineBytes;           // how many bytes of `line` it fills, its NUL not counted
    char line[kLineRoom];      // the line to send
    char texts[kTextRoom];     // the box's new texts in order, each ending in NUL
};
static_assert(offsetof(SinkBlock, sink) == 16 && offsetof(SinkBlock, waiting) == 28 &&
              offsetof(SinkBlock, written) == 36 && offsetof(SinkBlock, lineAsked) == 52 &&
              offsetof(SinkBlock, line) == 64 && offsetof(SinkBlock, texts) == 64 + kLineRoom &&
              sizeof(SinkBlock) == 64 + kLineRoom + kTextRoom);

// The name of a sink's block: by the fader's process and a number the sink
// carries in its window's extra bytes (kSinkNumberOffset).
struct SinkBlockName {
    wchar_t text[64];
};

inline constexpr int kSinkNumberOffset = 0;

inline SinkBlockName SinkBlockNameOf(DWORD process, DWORD number) {
    SinkBlockName name{};
    std::swprintf(name.text, sizeof name.text / sizeof name.text[0],
                  L"Local\\TidewellFaderHook.%08lX.%08lX", static_cast<unsigned long>(process),
                  static_cast<unsigned long>(number));
    return name;
}

// The block name of a sink found on the desktop. Reading another program's
// window bytes sends it no message, so a hung fader does not hold the
// client here.
inline bool SinkBlockNameOf(HWND sink, SinkBlockName& name) {
    DWORD process = 0;
    if (GetWindowThreadProcessId(sink, &process) == 0) {
        return false;
    }
    name = SinkBlockNameOf(process, static_cast<DWORD>(GetWindowLongW(sink, kSinkNumberOffset)));
    return true;
}

// The next sink on the desktop after `after` (the first for null); null
// when there is none.
inline HWND NextSink(HWND after) {
    return FindWindowExA(HWND_MESSAGE, after, kSinkClass, nullptr);
}

// Whether a mapped block is one this version made for the sink: the right
// layout, made by the process that owns the sink, for this sink.
inline bool IsBlockOfSink(const SinkBlock& block, HWND sink) {
    DWORD process = 0;
    return block.magic == kSinkBlockMagic && block.version == kSinkBlockVersion &&
           block.size == sizeof(SinkBlock) && GetWindowThreadProcessId(sink, &process) != 0 &&
           block.owner == process && block.sink == HandleToLong(sink);
}

// Maps the block named by a sink found on the desktop (FILE_MAP_READ, or
// with FILE_MAP_WRITE); empty when there is none (`named` false) or it is
// smaller than a block. Nothing in it is checked yet: see IsBlockOfSink.
// The view keeps the block alive without the mapping's handle.
template <typename Block = SinkBlock>
platform::win32::ScopedView<Block> MapSinkBlock(HWND sink, DWORD access, bool& named) {
    named = false;
    SinkBlockName name;
    if (!SinkBlockNameOf(sink, name)) {
        return {};
    }
    const platform::win32::ScopedHandle mapping(OpenFileMappingW(access, FALSE, name.text));
    if (!mapping) {
        return {};
    }
    named = true;
    return platform::win32::ScopedView<Block>(
        MapViewOfFile(mapping.get(), access, 0, 0, sizeof(SinkBlock)));
}

}  // namespace platform::hook
