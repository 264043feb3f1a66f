#pragma once

// Test instrumentation, off unless a test switches it on: marks on one
// clock, shared by every process a chat line passes through on
// its way from Enter to the room (the input driver, the client, the hook in
// the client, the fader), so that a test can see where the time of the trip
// goes. The performance counter is system-wide, so the marks of different
// processes compare directly.
//
// Marks exist only when a test asks for them: it makes the block under a
// name that ends in a secret of its own (32 random hex digits) and hands the
// secret to the programs it starts in the environment variable
// kSecretVariable. No other program can make the block first, since none
// knows the name, and a program started without the variable never looks
// for one. A program joins once at its start; one that joined nothing pays
// one test of a pointer per mark. The marks are kept in the block in the
// order they were taken and read by the test once the line has arrived, so
// nothing is written or sent while the line travels.
//
// Header-only and plain Win32, so that the hook DLL can use it inside the
// client without a C++ runtime of its own.
#include "platform/win32/scoped_handle.h"
#include "platform/win32/windows_api.h"

#include <cwchar>
#include <utility>

namespace platform::win32::test_timeline {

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
    kTextsWritten,      // client: the hook has written the fader's texts into the box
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

inline constexpr ULONG kCapacity = 4096;
inline constexpr DWORD kMagic = 0x4C465754;  // "TWFL"
inline constexpr DWORD kVersion = 1;

struct Block {
    DWORD magic;
    DWORD version;
    DWORD size;           // sizeof(Block)
    volatile LONG count;  // marks taken, including those past the capacity
    Mark marks[kCapacity];
};

inline constexpr const wchar_t* kSecretVariable = L"TIDEWELL_FADER_TIMELINE";
inline constexpr DWORD kSecretLength = 32;

struct BlockName {
    wchar_t text[80];
};

// The block's name for a secret; false unless the secret is 32 hex digits.
inline bool NameOf(const wchar_t* secret, BlockName& name) {
    if (std::wcslen(secret) != kSecretLength ||
        std::wcsspn(secret, L"0123456789abcdefABCDEF") != kSecretLength) {
        return false;
    }
    std::swprintf(name.text, sizeof name.text / sizeof name.text[0],
                  L"Local\\TidewellFaderTimeline.%ls", secret);
    return true;
}

// This module's view of the block; empty while the module takes no marks.
inline ScopedView<Block> joined;

// Takes marks from now on if the program was started by a test that made
// the block, and the block is laid out as this version lays it out.
inline void Join() {
    wchar_t secret[kSecretLength + 2] = {};
    BlockName name;
    if (joined ||
        GetEnvironmentVariableW(kSecretVariable, secret, kSecretLength + 2) != kSecretLength ||
        !NameOf(secret, name)) {
        return;
    }
    const ScopedHandle mapping(OpenFileMappingW(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, name.text));
    if (!mapping) {
        return;
    }
    // Fails when the block is smaller than a Block; the view keeps the block
    // alive once the mapping's handle is closed.
    ScopedView<Block> view(
        MapViewOfFile(mapping.get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(Block)));
    if (view && view->magic == kMagic && view->version == kVersion && view->size == sizeof(Block)) {
        joined = std::move(view);
    }
}

inline void Leave() {
    joined = ScopedView<Block>();
}

// Joins for the life of a program's main function.
class Joined {
  public:
    Joined() { Join(); }
    ~Joined() { Leave(); }
    Joined(const Joined&) = delete;
    Joined& operator=(const Joined&) = delete;
};

inline void Record(Stage stage, LONG detail = 0) {
    Block* const block = joined.get();
    if (block == nullptr) {
        return;
    }
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    // Unsigned, so that whatever the count says, no mark lands outside the block.
    const ULONG index = static_cast<ULONG>(InterlockedIncrement(&block->count)) - 1u;
    if (index < kCapacity) {
        block->marks[index] = {now.QuadPart, GetCurrentProcessId(), stage, detail, 0};
    }
}

}  // namespace platform::win32::test_timeline
