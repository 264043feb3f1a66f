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
#include <new>
#include <utility>

#include "platform/win32/hook_protocol.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/test_timeline.h"

namespace {

namespace hook = platform::hook;
using platform::win32::ScopedView;
using Stage = platform::win32::test_timeline::Stage;

// The hook's one way to the test timeline (test_timeline.h), which takes
// marks only when a test switched it on for the client.
void Mark(Stage stage, LONG detail = 0) {
    platform::win32::test_timeline::Record(stage, detail);
}

// A sink met on the desktop, with its block kept mapped between reports:
// opening it afresh for every key would cost the client six calls to the
// system per key. What the block says is read anew at every report.
struct Sink {
    HWND window = nullptr;
    ScopedView<hook::SinkBlock> block;  // empty until a block of ours is found for it
    // The attachment in which the fader left a report unanswered, 0 when
    // none: until it answers one again it costs a short wait per key.
    LONG stuck = 0;
    // The attachment in which the fader answered its latest report, 0 when none.
    LONG answered = 0;
    // The attachment in which a key's deadline left no time to ask the
    // fader, 0 when none: it is asked first the next time, before the stuck.
    LONG skipped = 0;
    bool found = false;  // seen in the latest walk of the desktop
    // Never to hear this client: its block is not one this version made
    // for it, or its program lacks the client's rights. Known once, so
    // such a block is not mapped again for every key.
    bool refused = false;
    // Attached to the box of the key being reported, in this attachment.
    bool hears = false;
    LONG generation = 0;
};

// The rights of the client, as the hook compares a sink's program with them.
struct ClientRights {
    bool read;  // false until read; none hears the client when they cannot be
    alignas(TOKEN_USER) BYTE user[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    hook::Rights rights;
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
    ClientRights client;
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

void FreeState(ThreadState* state) {
    for (int i = 0; i < state->count; ++i) {
        state->sinks[i].~Sink();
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
            new (&grown[i]) Sink(std::move(state.sinks[i]));
            state.sinks[i].~Sink();
        }
        Free(state.sinks);
        state.sinks = grown;
        state.capacity = capacity;
    }
    Sink* sink = new (&state.sinks[state.count++]) Sink;
    sink->window = window;
    return sink;
}

// How often one walk starts again because the sink it stood on went away.
constexpr int kWalkRestarts = 16;

// Brings the list of sinks in line with the desktop: the whole walk comes
// first, so a fader that ends during a report does not cut it short, and
// sinks that have gone are forgotten with their blocks. A sink that goes
// away while the walk stands on it leaves no place to go on from, so the
// walk starts again from the first; the sinks met before are met again,
// not twice. It has gone once it is no longer where the walk met it: under
// Wine a window being destroyed leaves the list before its handle goes.
void Walk(ThreadState& state) {
    for (int i = 0; i < state.count; ++i) {
        state.sinks[i].found = false;
    }
    int restarts = 0;
    HWND previous = nullptr;
    HWND window = hook::NextSink(nullptr);
    while (window != nullptr) {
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
        HWND next = hook::NextSink(window);
        if (next == nullptr && hook::NextSink(previous) != window && restarts++ < kWalkRestarts) {
            next = hook::NextSink(nullptr);
            previous = nullptr;
        } else {
            previous = window;
        }
        window = next;
    }
    int kept = 0;
    for (int i = 0; i < state.count; ++i) {
        if (state.sinks[i].found) {
            if (kept != i) {
                state.sinks[kept] = std::move(state.sinks[i]);
            }
            ++kept;
        }
    }
    for (int i = kept; i < state.count; ++i) {
        state.sinks[i].~Sink();
    }
    state.count = kept;
}

// Reads the user and the integrity level of a process's token; false when
// the user cannot be read. A system without levels gives none.
bool ReadRights(HANDLE process, ClientRights& rights) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) {
        return false;
    }
    const platform::win32::ScopedHandle owned(token);
    DWORD size = 0;
    if (!GetTokenInformation(token, TokenUser, rights.user, sizeof rights.user, &size)) {
        return false;
    }
    alignas(TOKEN_MANDATORY_LABEL)
        BYTE label[sizeof(TOKEN_MANDATORY_LABEL) + SECURITY_MAX_SID_SIZE];
    rights.rights = {true, false, 0};
    if (GetTokenInformation(token, TokenIntegrityLevel, label, sizeof label, &size)) {
        const PSID sid = reinterpret_cast<TOKEN_MANDATORY_LABEL*>(label)->Label.Sid;
        const UCHAR parts = *GetSidSubAuthorityCount(sid);
        if (parts > 0) {
            rights.rights.hasLevel = true;
            rights.rights.level = *GetSidSubAuthority(sid, parts - 1u);
        }
    }
    return true;
}

PSID UserOf(ClientRights& rights) {
    return reinterpret_cast<TOKEN_USER*>(rights.user)->User.Sid;
}

// Whether the program of a sink may hear this client (hook::MayHear).
bool MayHear(ThreadState& state, HWND sink) {
    if (!state.client.read) {
        state.client.read = ReadRights(GetCurrentProcess(), state.client);
        if (!state.client.read) {
            return false;
        }
    }
    DWORD process = 0;
    if (GetWindowThreadProcessId(sink, &process) == 0) {
        return false;
    }
    const platform::win32::ScopedHandle handle(
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process));
    ClientRights other{};
    if (!handle || !ReadRights(handle.get(), other)) {
        return false;
    }
    other.rights.clientsUser = EqualSid(UserOf(other), UserOf(state.client)) != FALSE;
    return hook::MayHear(other.rights, state.client.rights);
}

// Whether every page of a view is committed memory the hook may read and
// write: a section made with SEC_RESERVE maps, but its pages not yet
// committed fault when touched.
bool Committed(const void* view, SIZE_T size) {
    const char* at = static_cast<const char*>(view);
    const char* const end = at + size;
    while (at < end) {
        MEMORY_BASIC_INFORMATION region{};
        if (VirtualQuery(at, &region, sizeof region) != sizeof region ||
            region.State != MEM_COMMIT || (region.Protect & 0xFF) != PAGE_READWRITE ||
            (region.Protect & PAGE_GUARD) != 0) {
            return false;
        }
        at = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    }
    return true;
}

// The sink's block, mapped once it is found to be a whole block of this
// version, made by the process that owns the sink, for this sink, by a
// program that may hear the client; null until then, and for good once it
// is found to be none of these. A block not yet there, or not yet complete
// (its magic comes last), is looked for again at the next key.
hook::SinkBlock* BlockOf(ThreadState& state, Sink& sink) {
    if (sink.block || sink.refused) {
        return sink.block.get();
    }
    bool named = false;
    ScopedView<hook::SinkBlock> block =
        hook::MapSinkBlock(sink.window, FILE_MAP_READ | FILE_MAP_WRITE, named);
    if (!named) {
        return nullptr;  // not made yet: looked for again at the next key
    }
    if (!block || !Committed(block.get(), sizeof(hook::SinkBlock))) {
        sink.refused = true;
        return nullptr;
    }
    if (block->magic != hook::kSinkBlockMagic) {
        return nullptr;
    }
    if (!hook::IsBlockOfSink(*block.get(), sink.window) || !MayHear(state, sink.window)) {
        sink.refused = true;
        return nullptr;
    }
    sink.block = std::move(block);
    return sink.block.get();
}

// Writes the texts a fader handed back for a report into the box, in
// order, after checking that they fill the block's text area as it says.
// The texts are copied first: the fader's process could change the block
// while the box takes them.
void WriteTexts(const hook::SinkBlock& block, HWND box) {
    const DWORD writes = block.writes;
    const DWORD bytes = block.textBytes;
    if (bytes > hook::kTextRoom) {
        return;
    }
    auto* copy = static_cast<char*>(Allocate(bytes + 1u));
    if (copy == nullptr) {
        return;
    }
    hook::Texts texts;
    if (hook::CopyTexts(block.texts, hook::kTextRoom, bytes, writes, copy, texts)) {
        for (DWORD i = 0; i < texts.count; ++i) {
            SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(texts.starts[i]));
        }
        Mark(Stage::kTextsWritten);
    }
    Free(copy);
}

// Reports the key to one sink, waiting at most `bound` ms, and writes the
// texts it handed back in time; true when it answered.
bool Ask(ThreadState& state, Sink& sink, const MSG& message, UINT bound) {
    hook::SinkBlock& block = *sink.block.get();
    state.reports = state.reports % 0x7FFFFFFF + 1;
    const LONG report = state.reports;
    InterlockedExchange(&block.keyData, static_cast<LONG>(message.lParam));
    InterlockedExchange(&block.waiting, report);
    // Not SMTO_BLOCK: while it waits, this thread must still answer the
    // fader's own messages to the box (reading its text).
    DWORD_PTR answer = 0;
    Mark(Stage::kReportSent);
    const bool answered =
        SendMessageTimeoutA(sink.window, hook::kReportMessage, message.wParam, report,
                            SMTO_NORMAL | SMTO_ABORTIFHUNG, bound, &answer) != 0;
    Mark(Stage::kReportAnswered);
    InterlockedCompareExchange(&block.waiting, 0, report);
    if (answered && answer == static_cast<DWORD_PTR>(report) && block.written == report) {
        WriteTexts(block, message.hwnd);
    }
    return answered;
}

// In which round of a key a sink is asked: first the faders that answered
// their latest report, then those not asked yet, then those a deadline
// left no time for, last the stuck ones; so a fader newly stuck costs
// those that answer one key at most.
int RoundOf(const Sink& sink) {
    if (sink.stuck == sink.generation) {
        return 3;
    }
    if (sink.skipped == sink.generation) {
        return 2;
    }
    return sink.answered == sink.generation ? 0 : 1;
}

// Marks the sinks attached to the box, each with its attachment; true when
// one of them answered its latest report or was not asked yet.
bool FindListeners(ThreadState& state, HWND box) {
    bool answering = false;
    for (int i = 0; i < state.count; ++i) {
        Sink& sink = state.sinks[i];
        const hook::SinkBlock* block = BlockOf(state, sink);
        sink.hears = block != nullptr && block->box == HandleToLong(box);
        if (sink.hears) {
            sink.generation = block->generation;
            answering = answering || RoundOf(sink) <= 1;
        }
    }
    return answering;
}

// Reports a key to every fader attached to its box. Who hears it is settled
// before the first report, so a fader that ends meanwhile costs the others
// nothing. The key has one deadline, shared by them all: the full bound
// while one of them may answer, the short one once none is known to; a
// stuck fader, or one passed by, gets no more than the short bound of it.
void Report(ThreadState& state, const MSG& message) {
    Walk(state);
    const DWORD deadline =
        FindListeners(state, message.hwnd) ? hook::kReportTimeoutMs : hook::kStuckTimeoutMs;
    const DWORD start = GetTickCount();
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < state.count; ++i) {
            Sink& sink = state.sinks[i];
            if (!sink.hears || RoundOf(sink) != round) {
                continue;
            }
            sink.hears = false;  // asked, or passed by: not again in a later round
            const DWORD spent = GetTickCount() - start;
            DWORD bound = spent < deadline ? deadline - spent : 0;
            if (round >= 2 && bound > hook::kStuckTimeoutMs) {
                bound = hook::kStuckTimeoutMs;
            }
            if (bound == 0) {
                sink.skipped = sink.generation;
                continue;
            }
            sink.skipped = 0;
            // Only an answered report shows that the fader answers again.
            if (Ask(state, sink, message, bound)) {
                sink.answered = sink.generation;
                sink.stuck = 0;
            } else {
                sink.answered = 0;
                sink.stuck = sink.generation;
            }
        }
    }
}

// Marks the block of every fader attached to the box as heard from inside
// the client, for the attachment it is in: the fader's WM_NULL has come
// through this hook.
void Confirm(ThreadState& state, HWND box) {
    Walk(state);
    for (int i = 0; i < state.count; ++i) {
        hook::SinkBlock* block = BlockOf(state, state.sinks[i]);
        if (block != nullptr && block->box == HandleToLong(box)) {
            InterlockedExchange(&block->running, block->generation);
        }
    }
}

// Whether a key waits in this thread's queue, not yet taken from it.
bool KeyWaits() {
    return (HIWORD(GetQueueStatus(QS_KEY)) & QS_KEY) != 0;
}

// Sends the line a fader asked for into the box, as the fader would send it
// itself: its text, then Enter. The request comes in the order of the
// box's queue, so every key taken before it has had its report; while a
// key still waits in the queue the line is left to a later request, which
// the fader makes until the line is sent.
void SendLine(ThreadState& state, HWND box, LONG sink, LONG number) {
    if (KeyWaits()) {
        return;
    }
    Walk(state);
    for (int i = 0; i < state.count; ++i) {
        if (HandleToLong(state.sinks[i].window) != sink) {
            continue;
        }
        hook::SinkBlock* block = BlockOf(state, state.sinks[i]);
        // Taken once: the fader withdraws a line the hook has not taken in time.
        if (block == nullptr || block->box != HandleToLong(box) ||
            InterlockedCompareExchange(&block->lineAsked, 0, number) != number) {
            continue;
        }
        const DWORD bytes = block->lineBytes;
        auto* copy = bytes < hook::kLineRoom ? static_cast<char*>(Allocate(bytes + 1u)) : nullptr;
        if (copy != nullptr) {
            CopyMemory(copy, block->line, bytes);
            copy[bytes] = '\0';
            SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy));
            SendMessageA(box, WM_CHAR, '\r', 0);
            Free(copy);
        }
        InterlockedExchange(&block->lineSent, number);
    }
}

}  // namespace

extern "C" __declspec(dllexport) DWORD WINAPI FaderHookVersion() {
    return hook::kSinkBlockVersion;
}

extern "C" __declspec(dllexport) LRESULT CALLBACK
    FaderGetMessageHook(int code, WPARAM wParam, LPARAM lParam) {
    // Only messages taken off the queue (PM_REMOVE): a look that leaves a
    // message in place would report the same key again when it is taken.
    if (code != HC_ACTION || wParam != PM_REMOVE || tlsIndex == TLS_OUT_OF_INDEXES) {
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    if (message == nullptr || message->hwnd == nullptr ||
        (message->message != WM_CHAR && message->message != WM_NULL)) {
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    ThreadState* state = State();
    if (state == nullptr || state->reporting) {
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    state->reporting = true;
    if (message->message == WM_CHAR) {
        Mark(Stage::kHookSaw, static_cast<LONG>(message->wParam));
        Report(*state, *message);
    } else if (message->lParam != 0) {
        SendLine(*state, message->hwnd, static_cast<LONG>(message->lParam),
                 static_cast<LONG>(message->wParam));
    } else {
        Confirm(*state, message->hwnd);
    }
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
            platform::win32::test_timeline::Join();
            break;
        case DLL_THREAD_DETACH:
            FreeThreadState();
            break;
        case DLL_PROCESS_DETACH:
            // At the client's exit (reserved not null) the system takes it
            // all back, and other threads may have stopped anywhere.
            if (reserved == nullptr) {
                FreeAllStates();
                platform::win32::test_timeline::Leave();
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
