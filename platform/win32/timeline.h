#pragma once

// Marks on one clock, shared by every process a chat line passes through on
// its way from Enter to the room (the input driver, the client, the hook in
// the client, the fader), so that a test can see where the time of the trip
// goes. The performance counter is system-wide, so the marks of different
// processes compare directly.
//
// A test opens the block (named kBlockName) before it starts the programs;
// each program joins it once at its start if it exists. A program that found no
// block pays one test of a pointer per mark. The marks are kept in the block
// in the order they were taken and read by the test once the line has
// arrived, so nothing is written or sent while the line travels.
//
// Header-only and plain Win32, so that the hook DLL can use it inside the
// client without a C++ runtime of its own.
#include "platform/win32/windows_api.h"

namespace platform::win32::timeline {

// A point of the trip. The detail says which message or key where it matters.
enum class Stage : LONG {
    kEnterPressed = 1,  // driver: Enter goes into the input queue
    kHookSaw,           // client: the hook sees a character message (detail: the character)
    kReportSent,        // client: the hook sends its report to a fader
    kReportHeard,       // fader: the report arrives (detail: the character)
    kLookup,            // fader: a search for the chat room begins
    kSendStart,         // fader: a message goes to another program's window (detail: message)
    kSendEnd,           // fader: that message has been answered (detail: message)
    kReportDone,        // fader: the report's handler has returned
    kReportAnswered,    // client: the hook has the fader's answer
    kBoxEnter,          // client: the input box handles Enter
    kRoomWrites,        // client: the room writes the line out
    kLineRead,          // driver: the line has been read from the client
};

struct Mark {
    LONG64 at;  // performance counter
    DWORD process;
    Stage stage;
    LONG detail;
    LONG unused;
};

inline constexpr LONG kCapacity = 4096;

struct Block {
    volatile LONG count;  // marks taken, including those past the capacity
    LONG unused;
    Mark marks[kCapacity];
};

inline constexpr const char* kBlockName = "Local\\TidewellFaderTimeline";

// This module's view of the block; null while the module takes no marks.
inline Block* joined = nullptr;

inline Block* Map(HANDLE mapping) {
    return mapping == nullptr ? nullptr
                              : static_cast<Block*>(MapViewOfFile(
                                    mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(Block)));
}

// Takes marks from now on if a test has opened the block. The mapping stays
// open for the rest of the process.
inline void Join() {
    joined = Map(OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, kBlockName));
}

inline void Record(Stage stage, LONG detail = 0) {
    if (joined == nullptr) {
        return;
    }
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const LONG index = InterlockedIncrement(&joined->count) - 1;
    if (index < kCapacity) {
        joined->marks[index] = {now.QuadPart, GetCurrentProcessId(), stage, detail, 0};
    }
}

}  // namespace platform::win32::timeline
