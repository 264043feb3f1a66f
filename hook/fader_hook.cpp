// fader_hook.dll: the fader's window hook. The window manager loads it into
// the chat client on the thread of the chat input box that a fader attached
// to, and calls FaderGetMessageHook for every message that thread takes from
// its queue, before the message is dispatched. Character messages of an
// attached box are reported, synchronously and with a time bound, to the
// sink window of each fader attached to that box (hook_protocol.h). When a
// fader answers within the bound, the texts it handed back in its block are
// written into the box here, on the box's own thread, before the box sees
// the message: whatever a fader does later, nothing it wrote for a key
// reaches the box after the key.
//
// The procedure runs inside another program, so it keeps to plain Win32:
// no exceptions, no C++ runtime state, nothing in a block trusted before it
// is checked, and every failure (no fader, a fader gone or too slow, no
// memory) lets the message through as if no fader were there.
#include "hook/hook_protocol.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/timeline.h"

namespace {

namespace timeline = platform::win32::timeline;

// A sink met on the desktop, with its block kept mapped between reports:
// opening it afresh for every key would cost the client six calls to the
// system per key. What the block says is read anew at every report.
struct Sink {
    HWND window;
    HANDLE mapping;
    hook::Share* share;  // null until a block of ours is found for it
    // The attachment in which the fader left a report unanswered, 0 when
    // none: until it answers one again it costs a short wait per key.
    LONG stuck;
    bool found;  // seen in the latest walk of the desktop
};

// What one thread of the client remembers between messages.
struct ThreadState {
    ThreadState* next;  // every thread's state, so that unloading frees them all
    // Set while the thread reports a message. Faders that hook the same
    // thread each put this procedure into the hook chain; the first call
    // reports to all of them, so the calls further down the chain pass.
    bool reporting;
    // Numbers the reports, so a fader can tell the one it handles is still awaited.
    LONG reports;
    // Every sink on the desktop, however many: none is left out for lack of room.
    Sink* sinks;
    int count;
    int capacity;
};

DWORD tlsIndex = TLS_OUT_OF_INDEXES;
CRITICAL_SECTION statesLock;
ThreadState* states = nullptr;

void* Allocate(SIZE_T size) {
    return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size);
}

void Free(void* memory) {
    if (memory != nullptr) {
        HeapFree(GetProcessHeap(), 0, memory);
    }
}

ThreadState* State() {
    auto* state = static_cast<ThreadState*>(TlsGetValue(tlsIndex));
    if (state != nullptr) {
        return state;
    }
    state = static_cast<ThreadState*>(Allocate(sizeof(ThreadState)));
    if (state == nullptr) {
        return nullptr;
    }
    if (!TlsSetValue(tlsIndex, state)) {
        Free(state);
        return nullptr;
    }
    EnterCriticalSection(&statesLock);
    state->next = states;
    states = state;
    LeaveCriticalSection(&statesLock);
    return state;
}

void Unmap(Sink& sink) {
    if (sink.share != nullptr) {
        UnmapViewOfFile(sink.share);
        sink.share = nullptr;
    }
    if (sink.mapping != nullptr) {
        CloseHandle(sink.mapping);
        sink.mapping = nullptr;
    }
}

void FreeState(ThreadState* state) {
    for (int i = 0; i < state->count; ++i) {
        Unmap(state->sinks[i]);
    }
    Free(state->sinks);
    Free(state);
}

// Frees the calling thread's state as the thread ends.
void FreeThreadState() {
    auto* state = static_cast<ThreadState*>(TlsGetValue(tlsIndex));
    if (state == nullptr) {
        return;
    }
    EnterCriticalSection(&statesLock);
    for (ThreadState** link = &states; *link != nullptr; link = &(*link)->next) {
        if (*link == state) {
            *link = state->next;
            break;
        }
    }
    LeaveCriticalSection(&statesLock);
    TlsSetValue(tlsIndex, nullptr);
    FreeState(state);
}

// Frees every thread's state when the DLL is unloaded while the client
// goes on (its last fader unhooked).
void FreeAllStates() {
    while (states != nullptr) {
        ThreadState* state = states;
        states = state->next;
        FreeState(state);
    }
}

Sink* Add(ThreadState& state, HWND window) {
    if (state.count == state.capacity) {
        const int capacity = state.capacity == 0 ? 8 : state.capacity * 2;
        auto* grown = static_cast<Sink*>(Allocate(sizeof(Sink) * capacity));
        if (grown == nullptr) {
            return nullptr;
        }
        for (int i = 0; i < state.count; ++i) {
            grown[i] = state.sinks[i];
        }
        Free(state.sinks);
        state.sinks = grown;
        state.capacity = capacity;
    }
    Sink& sink = state.sinks[state.count++];
    sink = {window, nullptr, nullptr, 0, false};
    return &sink;
}

// Brings the list of sinks in line with the desktop: the whole walk comes
// first, so a fader that ends during a report does not cut it short, and
// sinks that have gone are forgotten with their blocks.
void Walk(ThreadState& state) {
    for (int i = 0; i < state.count; ++i) {
        state.sinks[i].found = false;
    }
    for (HWND window = FindWindowExA(HWND_MESSAGE, nullptr, hook::kSinkClass, nullptr);
         window != nullptr;
         window = FindWindowExA(HWND_MESSAGE, window, hook::kSinkClass, nullptr)) {
        Sink* sink = nullptr;
        for (int i = 0; i < state.count && sink == nullptr; ++i) {
            if (state.sinks[i].window == window) {
                sink = &state.sinks[i];
            }
        }
        if (sink == nullptr) {
            sink = Add(state, window);
        }
        if (sink != nullptr) {
            sink->found = true;
        }
    }
    int kept = 0;
    for (int i = 0; i < state.count; ++i) {
        if (state.sinks[i].found) {
            state.sinks[kept++] = state.sinks[i];
        } else {
            Unmap(state.sinks[i]);
        }
    }
    state.count = kept;
}

// The sink's block, mapped once it is found to be a block of this version,
// made by the process that owns the sink, for this sink; null until then.
hook::Share* BlockOf(Sink& sink) {
    if (sink.share != nullptr) {
        return sink.share;
    }
    hook::ShareName name;
    if (!hook::ShareNameOf(sink.window, name)) {
        return nullptr;
    }
    platform::win32::ScopedHandle mapping(
        OpenFileMappingW(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, name.text));
    if (!mapping) {
        return nullptr;
    }
    // Fails when the block is smaller than a Share.
    platform::win32::ScopedView<hook::Share> share(
        MapViewOfFile(mapping.get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(hook::Share)));
    if (!share || !hook::Belongs(*share.get(), sink.window)) {
        return nullptr;
    }
    // The sink's record lives in the thread's state, which Unmap frees.
    sink.mapping = mapping.release();
    sink.share = share.release();
    return sink.share;
}

// Writes the texts a fader handed back for a report into the box, in
// order, after checking that they fill the block's text area as it says.
// The texts are copied first: the fader's process could change the block
// while the box takes them.
void WriteTexts(const hook::Share& share, HWND box) {
    const DWORD writes = share.writes;
    const DWORD bytes = share.textBytes;
    if (writes == 0 || writes > hook::kMaxWrites || bytes > hook::kTextRoom) {
        return;
    }
    auto* texts = static_cast<char*>(Allocate(bytes + 1u));
    if (texts == nullptr) {
        return;
    }
    CopyMemory(texts, share.texts, bytes);
    const char* starts[hook::kMaxWrites];
    DWORD at = 0;
    for (DWORD i = 0; i < writes; ++i) {
        starts[i] = texts + at;
        while (at < bytes && texts[at] != '\0') {
            ++at;
        }
        ++at;  // past the NUL; texts[bytes] is the NUL of an unfinished last text
    }
    if (at == bytes) {
        for (DWORD i = 0; i < writes; ++i) {
            SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(starts[i]));
        }
        timeline::Record(timeline::Stage::kTextsWritten);
    }
    Free(texts);
}

void Report(ThreadState& state, const MSG& message) {
    Walk(state);
    for (int i = 0; i < state.count; ++i) {
        Sink& sink = state.sinks[i];
        hook::Share* share = BlockOf(sink);
        if (share == nullptr || share->box != HandleToLong(message.hwnd)) {
            continue;
        }
        const LONG generation = share->generation;
        const UINT bound = sink.stuck != 0 && sink.stuck == generation ? hook::kStuckTimeoutMs
                                                                       : hook::kReportTimeoutMs;
        state.reports = state.reports % 0x7FFFFFFF + 1;
        const LONG report = state.reports;
        InterlockedExchange(&share->keyData, static_cast<LONG>(message.lParam));
        InterlockedExchange(&share->waiting, report);
        // Not SMTO_BLOCK: while it waits, this thread must still answer the
        // fader's own messages to the box (reading its text).
        DWORD_PTR answer = 0;
        timeline::Record(timeline::Stage::kReportSent);
        const bool answered =
            SendMessageTimeoutA(sink.window, hook::kReportMessage, message.wParam, report,
                                SMTO_NORMAL | SMTO_ABORTIFHUNG, bound, &answer) != 0;
        timeline::Record(timeline::Stage::kReportAnswered);
        InterlockedCompareExchange(&share->waiting, 0, report);
        // Only an answered report shows that the fader answers again.
        sink.stuck = answered ? 0 : generation;
        if (answered && answer == static_cast<DWORD_PTR>(report) && share->written == report) {
            WriteTexts(*share, message.hwnd);
        }
    }
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK
    FaderGetMessageHook(int code, WPARAM wParam, LPARAM lParam) {
    // Only messages taken off the queue (PM_REMOVE): a look that leaves a
    // message in place would report the same key again when it is taken.
    if (code != HC_ACTION || wParam != PM_REMOVE || tlsIndex == TLS_OUT_OF_INDEXES) {
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    if (message == nullptr || message->message != WM_CHAR || message->hwnd == nullptr) {
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    ThreadState* state = State();
    if (state == nullptr || state->reporting) {
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    timeline::Record(timeline::Stage::kHookSaw, static_cast<LONG>(message->wParam));
    state->reporting = true;
    Report(*state, *message);
    const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
    state->reporting = false;
    return result;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            tlsIndex = TlsAlloc();
            if (tlsIndex == TLS_OUT_OF_INDEXES) {
                return FALSE;
            }
            InitializeCriticalSection(&statesLock);
            timeline::Join();
            break;
        case DLL_THREAD_DETACH:
            FreeThreadState();
            break;
        case DLL_PROCESS_DETACH:
            // At the client's exit (reserved not null) the system takes it
            // all back, and other threads may have stopped anywhere.
            if (reserved == nullptr) {
                FreeAllStates();
                timeline::Leave();
                DeleteCriticalSection(&statesLock);
                TlsFree(tlsIndex);
                tlsIndex = TLS_OUT_OF_INDEXES;
            }
            break;
        default:
            break;
    }
    return TRUE;
}
