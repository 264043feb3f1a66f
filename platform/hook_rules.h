#pragma once

// The hook's rules that need no system: how it takes apart the texts a
// fader handed back, and whose sink may hear the client. Portable and
// header-only, so that the hook DLL uses them inside the client without a
// C++ runtime, and the tests and the fuzzer run them natively.
#include <cstdint>
#include <cstring>

namespace platform::hook {

inline constexpr std::uint32_t kMaxWrites = 8;

// The texts of one report, split at their NULs.
struct Texts {
    const char* starts[kMaxWrites];
    std::uint32_t count;
};

// Splits `bytes` bytes of the hook's own copy of a block's text area into
// `writes` texts, each ending in a NUL; `copy[bytes]` must be a NUL the
// hook added. False, with nothing to write, unless the texts fill the
// bytes exactly.
inline bool SplitTexts(const char* copy, std::uint32_t bytes, std::uint32_t writes, Texts& texts) {
    texts.count = 0;
    if (writes == 0 || writes > kMaxWrites) {
        return false;
    }
    std::uint32_t at = 0;
    for (std::uint32_t i = 0; i < writes; ++i) {
        if (at >= bytes) {
            return false;  // fewer texts than the block says
        }
        texts.starts[i] = copy + at;
        while (at < bytes && copy[at] != '\0') {
            ++at;
        }
        ++at;  // past the NUL; copy[bytes] ends an unfinished last text
    }
    if (at != bytes) {
        return false;
    }
    texts.count = writes;
    return true;
}

// Copies the texts of a report out of a block's text area of `room` bytes,
// where the block says `bytes` bytes hold `writes` texts, into `copy` (room
// for bytes + 1), and splits them there. The area is read once: the
// fader's process can change it while the box takes the texts. False,
// with nothing to write, when the texts do not lie as the block says.
inline bool CopyTexts(const char* area, std::uint32_t room, std::uint32_t bytes,
                      std::uint32_t writes, char* copy, Texts& texts) {
    texts.count = 0;
    if (bytes > room) {
        return false;
    }
    if (bytes > 0) {  // an empty area may be no area at all
        std::memcpy(copy, area, bytes);
    }
    copy[bytes] = '\0';
    return SplitTexts(copy, bytes, writes, texts);
}

// What the hook can read of a process's rights.
struct Rights {
    bool clientsUser;     // runs as the user the client runs as (false when unreadable)
    bool hasLevel;        // the system gave an integrity level
    std::uint32_t level;  // that level's last part, when it did
};

// Whether a fader's sink may hear the client's keys and write into its box:
// only a program of the client's own user, at an integrity level no lower
// than the client's. A system without levels (Wine) leaves the user alone
// to decide; a client with a level hears nothing from a sink without one.
inline bool MayHear(const Rights& sink, const Rights& client) {
    if (!sink.clientsUser) {
        return false;
    }
    if (!client.hasLevel) {
        return true;
    }
    return sink.hasLevel && sink.level >= client.level;
}

}  // namespace platform::hook
