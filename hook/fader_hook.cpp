// fader_hook.dll: the fader's window hook. The window manager loads it into
// the chat client on the thread of the chat input box that a fader attached
// to, and calls FaderGetMessageHook for every message that thread takes from
// its queue, before the message is dispatched. Character messages of an
// attached box are reported, synchronously and with a time bound, to the
// sink window of each fader attached to that box (hook_protocol.h).
//
// The procedure runs inside another program, so it keeps to plain Win32:
// no exceptions, no C++ runtime state, and every failure (no fader, a fader
// gone or too slow, no memory) lets the message through as if no fader were
// there.
#include "hook/hook_protocol.h"
#include "platform/win32/timeline.h"

namespace {

namespace timeline = platform::win32::timeline;

constexpr int kMaxSinks = 16;
constexpr int kMaxFailures = 8;

struct Failure {
    HWND sink;
    LONG generation;
};

// A sink's shared block, kept mapped between reports: opening it afresh for
// every key would cost the client six calls to the system per key. What the
// block says is read anew at every report.
struct MappedBlock {
    HWND sink;
    HANDLE mapping;
    hook::Share* share;
};

// What one thread of the client remembers between messages.
struct ThreadState {
    // Set while the thread reports a message. Faders that hook the same
    // thread each put this procedure into the hook chain; the first call
    // reports to all of them, so the calls further down the chain pass.
    bool reporting;
    // Sinks that failed to answer, by attachment: while such a fader stays
    // stuck it costs the client a short question per key, not a full wait.
    Failure failures[kMaxFailures];
    int nextFailure;
    // Numbers the reports, so a fader can tell the one it handles is still awaited.
    LONG reports;
    // The blocks of the sinks met so far, the oldest given up for a new one.
    MappedBlock blocks[kMaxSinks];
    int nextBlock;
};

DWORD tlsIndex = TLS_OUT_OF_INDEXES;

ThreadState* State() {
    if (tlsIndex == TLS_OUT_OF_INDEXES) {
        return nullptr;
    }
    auto* state = static_cast<ThreadState*>(TlsGetValue(tlsIndex));
    if (state == nullptr) {
        state = static_cast<ThreadState*>(
            HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(ThreadState)));
        if (state != nullptr && !TlsSetValue(tlsIndex, state)) {
            HeapFree(GetProcessHeap(), 0, state);
            state = nullptr;
        }
    }
    return state;
}

void Unmap(MappedBlock& block) {
    if (block.share != nullptr) {
        UnmapViewOfFile(block.share);
    }
    if (block.mapping != nullptr) {
        CloseHandle(block.mapping);
    }
    block = {};
}

void FreeState() {
    if (tlsIndex == TLS_OUT_OF_INDEXES) {
        return;
    }
    if (auto* state = static_cast<ThreadState*>(TlsGetValue(tlsIndex))) {
        for (MappedBlock& block : state->blocks) {
            Unmap(block);
        }
        HeapFree(GetProcessHeap(), 0, state);
        TlsSetValue(tlsIndex, nullptr);
    }
}

Failure* FailureOf(ThreadState& state, HWND sink, LONG generation) {
    for (Failure& failure : state.failures) {
        if (failure.sink == sink && failure.generation == generation) {
            return &failure;
        }
    }
    return nullptr;
}

// Whether a fader that failed to answer before is stuck still; one that
// answers again is forgotten as failed.
bool StillStuck(ThreadState& state, HWND sink, LONG generation) {
    Failure* failure = FailureOf(state, sink, generation);
    if (failure == nullptr) {
        return false;
    }
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(sink, WM_NULL, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG,
                             hook::kProbeTimeoutMs, &answer)) {
        return true;
    }
    *failure = {};
    return false;
}

// The shared block of the sink, mapped once; null when the sink has none
// or the block belongs to another sink.
hook::Share* BlockOf(ThreadState& state, HWND sink) {
    MappedBlock* block = nullptr;
    for (MappedBlock& kept : state.blocks) {
        if (kept.sink == sink) {
            block = &kept;
        }
    }
    if (block == nullptr) {
        block = &state.blocks[state.nextBlock];
        state.nextBlock = (state.nextBlock + 1) % kMaxSinks;
        Unmap(*block);
        HANDLE mapping =
            OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, hook::ShareNameOf(sink).text);
        if (mapping == nullptr) {
            return nullptr;
        }
        auto* share = static_cast<hook::Share*>(
            MapViewOfFile(mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(hook::Share)));
        if (share == nullptr) {
            CloseHandle(mapping);
            return nullptr;
        }
        *block = {sink, mapping, share};
    }
    return block->share->sink == HandleToLong(sink) ? block->share : nullptr;
}

// The attachment generation when the block says that its sink watches
// this box, else 0 (generations start at 1).
LONG GenerationFor(const hook::Share* share, HWND box) {
    return share != nullptr && share->box == HandleToLong(box) ? share->generation : 0;
}

// The box's text before a fader rewrites it, on the process heap (nothing
// here may throw). Empty when the box was empty or there was no memory.
class TypedLine {
  public:
    explicit TypedLine(HWND box) {
        const int length = GetWindowTextLengthA(box);
        if (length > 0) {
            text_ = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, length + 1u));
        }
        if (text_ != nullptr && GetWindowTextA(box, text_, length + 1) == 0) {
            HeapFree(GetProcessHeap(), 0, text_);
            text_ = nullptr;
        }
    }
    ~TypedLine() {
        if (text_ != nullptr) {
            HeapFree(GetProcessHeap(), 0, text_);
        }
    }
    TypedLine(const TypedLine&) = delete;
    TypedLine& operator=(const TypedLine&) = delete;

    // A fader empties the box before it writes the faded line. One that
    // stops answering in between (killed, or stuck past the bound) would
    // leave the client sending an empty line: the typed line goes back.
    void PutBackIfEmptied(HWND box) const {
        if (text_ != nullptr && GetWindowTextLengthA(box) == 0) {
            SetWindowTextA(box, text_);
        }
    }

  private:
    char* text_ = nullptr;
};

void Report(ThreadState& state, const MSG& message) {
    // Listed first: a fader that ends during a report must not cut the walk short.
    HWND sinks[kMaxSinks];
    int count = 0;
    HWND sink = nullptr;
    while (count < kMaxSinks &&
           (sink = FindWindowExA(HWND_MESSAGE, sink, hook::kSinkClass, nullptr)) != nullptr) {
        sinks[count++] = sink;
    }
    // Only Enter makes a fader rewrite the box.
    const TypedLine typed(message.wParam == VK_RETURN && count > 0 ? message.hwnd : nullptr);
    for (int i = 0; i < count; ++i) {
        hook::Share* share = BlockOf(state, sinks[i]);
        const LONG generation = GenerationFor(share, message.hwnd);
        if (generation == 0 || StillStuck(state, sinks[i], generation)) {
            continue;
        }
        // The fader may ask whether this report is still awaited until the
        // wait ends, answered or not.
        state.reports = state.reports % 0x7FFFFFFF + 1;
        const LONG report = state.reports;
        InterlockedExchange(&share->waiting, report);
        // Not SMTO_BLOCK: while it waits, this thread must still answer the
        // fader's own messages to the box (reading and replacing its text).
        DWORD_PTR answer = 0;
        timeline::Record(timeline::Stage::kReportSent);
        const bool answered = SendMessageTimeoutA(sinks[i], hook::kReportMessage, message.wParam,
                                                  message.lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG,
                                                  hook::kReportTimeoutMs, &answer) != 0;
        timeline::Record(timeline::Stage::kReportAnswered);
        InterlockedCompareExchange(&share->waiting, 0, report);
        if (!answered) {
            typed.PutBackIfEmptied(message.hwnd);
        }
        if (!answered && FailureOf(state, sinks[i], generation) == nullptr) {
            state.failures[state.nextFailure] = {sinks[i], generation};
            state.nextFailure = (state.nextFailure + 1) % kMaxFailures;
        }
    }
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK
    FaderGetMessageHook(int code, WPARAM wParam, LPARAM lParam) {
    // Only messages taken off the queue (PM_REMOVE): a look that leaves a
    // message in place would report the same key again when it is taken.
    if (code != HC_ACTION || wParam != PM_REMOVE) {
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    ThreadState* state = State();
    if (message == nullptr || message->message != WM_CHAR || message->hwnd == nullptr ||
        state == nullptr || state->reporting) {
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    timeline::Record(timeline::Stage::kHookSaw, static_cast<LONG>(message->wParam));
    state->reporting = true;
    Report(*state, *message);
    const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
    state->reporting = false;
    return result;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            tlsIndex = TlsAlloc();
            timeline::Join();
            break;
        case DLL_THREAD_DETACH:
            FreeState();
            break;
        case DLL_PROCESS_DETACH:
            FreeState();
            if (tlsIndex != TLS_OUT_OF_INDEXES) {
                TlsFree(tlsIndex);
            }
            break;
        default:
            break;
    }
    return TRUE;
}
