#include "platform/win32/subclass_control.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/win32/test_timeline.h"
#include "platform/win32/window_manager.h"

namespace platform::win32 {

namespace {

// The program's own path, however long.
std::wstring OwnPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// fader_hook.dll from the program's own folder: the client loads the hook
// from the same path, so it must be a full one.
ScopedModule LoadHookModule(AttachFailure& failure) {
    std::wstring file = OwnPath();
    file.erase(file.find_last_of(L"\\/") + 1);
    file += hook::kHookDllName;
    ScopedModule module(LoadLibraryW(file.c_str()));
    if (!module) {
        failure = GetLastError() == ERROR_BAD_EXE_FORMAT ? AttachFailure::kHookWrongBitness
                                                         : AttachFailure::kHookMissing;
    }
    return module;
}

// Numbers the controls of this program, so each block has a name of its own.
volatile LONG controls = 0;

// The integrity level of a process: the last part of its level's SID.
std::optional<DWORD> IntegrityOf(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) {
        return std::nullopt;
    }
    const ScopedHandle owned(token);
    DWORD size = 0;
    GetTokenInformation(token, TokenIntegrityLevel, nullptr, 0, &size);
    std::vector<BYTE> label(size);
    if (size == 0 || !GetTokenInformation(token, TokenIntegrityLevel, label.data(), size, &size)) {
        return std::nullopt;
    }
    const PSID sid = reinterpret_cast<TOKEN_MANDATORY_LABEL*>(label.data())->Label.Sid;
    const UCHAR parts = *GetSidSubAuthorityCount(sid);
    if (parts == 0) {
        return std::nullopt;
    }
    return *GetSidSubAuthority(sid, parts - 1u);
}

// The machine a process is made for; none when it cannot be told.
// IsWow64Process2 also knows the system's own machine; where the system
// lacks it a process not under WOW64 is as wide as the system.
std::optional<Machine> MachineOf(HANDLE process) {
    using IsWow64Process2Call = BOOL(WINAPI*)(HANDLE, USHORT*, USHORT*);
    const auto isWow64Process2 = reinterpret_cast<IsWow64Process2Call>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "IsWow64Process2")));
    if (isWow64Process2 != nullptr) {
        USHORT processMachine = 0;
        USHORT nativeMachine = 0;
        if (!isWow64Process2(process, &processMachine, &nativeMachine)) {
            return std::nullopt;
        }
        // Under WOW64 the process's own machine, else the system's.
        switch (processMachine != IMAGE_FILE_MACHINE_UNKNOWN ? processMachine : nativeMachine) {
            case IMAGE_FILE_MACHINE_I386:
                return Machine::kX86;
            case IMAGE_FILE_MACHINE_AMD64:
                return Machine::kX64;
            case IMAGE_FILE_MACHINE_ARM64:
            case IMAGE_FILE_MACHINE_ARMNT:
                return Machine::kArm;
            default:
                return std::nullopt;
        }
    }
    BOOL wow = FALSE;
    if (!IsWow64Process(process, &wow)) {
        return std::nullopt;
    }
    if (wow) {
        return Machine::kX86;
    }
    BOOL ownWow = FALSE;
    if (sizeof(void*) == 8) {
        return Machine::kX64;
    }
    if (!IsWow64Process(GetCurrentProcess(), &ownWow)) {
        return std::nullopt;
    }
    return ownWow ? Machine::kX64 : Machine::kX86;
}

// Restores the texts of an outer report when a nested one ends, however it ends.
class ReportTexts {
  public:
    ReportTexts(std::vector<std::string>*& current, std::vector<std::string>& texts)
        : current_(current), outer_(std::exchange(current, &texts)) {}
    ~ReportTexts() { current_ = outer_; }
    ReportTexts(const ReportTexts&) = delete;
    ReportTexts& operator=(const ReportTexts&) = delete;

  private:
    std::vector<std::string>*& current_;
    std::vector<std::string>* outer_;
};

}  // namespace

AttachFailure CompareRights(std::optional<DWORD> own, std::optional<DWORD> client) {
    if (!own) {
        return AttachFailure::kNone;  // a system without integrity levels
    }
    if (!client) {
        return AttachFailure::kClientRightsUnknown;
    }
    if (*client > *own) {
        return AttachFailure::kClientElevated;
    }
    return *client < *own ? AttachFailure::kFaderElevated : AttachFailure::kNone;
}

AttachFailure CompareBitness(bool own64, std::optional<Machine> client) {
    if (!client) {
        return AttachFailure::kClientBitnessUnknown;
    }
    if (*client == Machine::kArm) {
        return AttachFailure::kClientIsArm;
    }
    if (own64 == (*client == Machine::kX64)) {
        return AttachFailure::kNone;
    }
    return own64 ? AttachFailure::kClientIs32Bit : AttachFailure::kClientIs64Bit;
}

SubclassControl::SubclassControl()
    : sink_(SinkProcedure, static_cast<DWORD>(InterlockedIncrement(&controls))) {
    hookModule_ = LoadHookModule(hookFailure_);
    if (hookModule_) {
        hookProcedure_ = reinterpret_cast<HOOKPROC>(
            reinterpret_cast<void*>(GetProcAddress(hookModule_.get(), hook::kHookProcedureName)));
        const auto version = reinterpret_cast<hook::HookVersionProcedure>(
            reinterpret_cast<void*>(GetProcAddress(hookModule_.get(), hook::kHookVersionName)));
        if (hookProcedure_ == nullptr) {
            hookFailure_ = AttachFailure::kHookMissing;
        } else if (version == nullptr || version() != hook::kSinkBlockVersion) {
            // Another version reads the block otherwise: it would hear no key.
            hookFailure_ = AttachFailure::kHookOldVersion;
        }
    }
    switch (sink_.failure()) {
        case HookSink::Failure::kNone:
            break;
        case HookSink::Failure::kNoWindowClass:
            throw std::runtime_error("Windows did not let Tidewell Fader make its hidden window.");
        case HookSink::Failure::kNameTaken:
            throw std::runtime_error(
                "Another program holds the name of the memory Tidewell Fader shares with the "
                "chat client, so it cannot watch the chat room safely. Close the other "
                "program, or restart Windows, then start Tidewell Fader again.");
        case HookSink::Failure::kNoBlock:
            throw std::runtime_error(
                "Windows did not give Tidewell Fader the memory it shares with the chat "
                "client.");
        case HookSink::Failure::kNoWindow:
            throw std::runtime_error(
                "Windows did not give Tidewell Fader the hidden window and memory it needs to "
                "watch the chat room.");
    }
    SetWindowLongPtrA(sink_.window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

SubclassControl::~SubclassControl() {
    Detach();
    // The sink must not call into a control that has gone.
    SetWindowLongPtrA(sink_.window(), GWLP_USERDATA, 0);
}

// The thread of a window and its program, read once, so that what is
// checked is what is hooked. A window that is not there has thread 0, which
// to SetWindowsHookEx would mean every thread of the desktop.
SubclassControl::Target SubclassControl::TargetOf(WindowHandle window) {
    Target target;
    if (window != 0) {
        target.thread = GetWindowThreadProcessId(ToHwnd(window), &target.process);
    }
    return target;
}

// What keeps the hook from being tried on the target: the hook DLL, or the
// rights or bitness of the target's program. Nothing when it may be tried.
std::optional<AttachFailure> SubclassControl::Refusal(const Target& target) const {
    if (hookFailure_ != AttachFailure::kNone) {
        return hookFailure_;
    }
    const ScopedHandle process(
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, target.process));
    const AttachFailure rights = CompareRights(IntegrityOf(GetCurrentProcess()),
                                               process ? IntegrityOf(process.get()) : std::nullopt);
    if (rights != AttachFailure::kNone) {
        return rights;
    }
    const AttachFailure bitness =
        CompareBitness(sizeof(void*) == 8, process ? MachineOf(process.get()) : std::nullopt);
    if (bitness != AttachFailure::kNone) {
        return bitness;
    }
    return std::nullopt;
}

AttachFailure SubclassControl::CheckAttach(WindowHandle window) {
    const Target target = TargetOf(window);
    if (target.thread == 0) {
        return AttachFailure::kNone;  // no window
    }
    if (const std::optional<AttachFailure> refusal = Refusal(target)) {
        return *refusal;
    }
    // Only placing the hook shows whether the system allows it; the block
    // does not name the window, so the hook reports nothing meanwhile.
    const ScopedHook trial(
        SetWindowsHookExW(WH_GETMESSAGE, hookProcedure_, hookModule_.get(), target.thread));
    return trial ? AttachFailure::kNone : AttachFailure::kRefused;
}

AttachFailure SubclassControl::Attach(WindowHandle window) {
    Detach();
    const Target target = TargetOf(window);
    if (target.thread == 0) {
        return AttachFailure::kNone;  // no window
    }
    if (const std::optional<AttachFailure> refusal = Refusal(target)) {
        return *refusal;
    }
    hook::SinkBlock& block = sink_.block();
    // The block names the box before the hook exists, so the first key the
    // hook sees is already reported.
    InterlockedExchange(&block.box, static_cast<LONG>(window));
    InterlockedIncrement(&block.generation);
    hook_ = ScopedHook(
        SetWindowsHookExW(WH_GETMESSAGE, hookProcedure_, hookModule_.get(), target.thread));
    if (!hook_) {
        Detach();
        return AttachFailure::kRefused;
    }
    if (!HookRuns(ToHwnd(window))) {
        // A room that closed meanwhile is no window, as above.
        const bool gone = !IsWindow(ToHwnd(window));
        Detach();
        return gone ? AttachFailure::kNone : AttachFailure::kHookSilent;
    }
    window_ = window;
    thread_ = target.thread;
    return AttachFailure::kNone;
}

// Whether the hook says from inside the window's program, within the
// bound, that it runs on the window's thread. A window that does not
// answer a message sent to it within the bound is only busy: the hook runs
// once it takes its messages again. One that answers takes the WM_NULL
// posted before right after. The waits answer the messages sent to this
// thread (another program asking whether it is alive) but run none of its
// events, so no click is handled in the middle of an attachment.
bool SubclassControl::HookRuns(HWND window) {
    if (!PostMessageA(window, WM_NULL, 0, 0)) {
        return false;
    }
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, hook::kHandshakeMs, &answer) ==
        0) {
        return IsWindow(window) != FALSE;
    }
    return HookAnswers(hook::kHandshakeMs);
}

// Waits up to `bound` ms for `done`, answering the messages sent to this
// thread meanwhile (the reports of the hook, another program asking whether
// it is alive) but running none of its events, so no click is handled in
// the middle of an attachment or a line.
namespace {

template <typename Done>
bool AnswerSentMessagesUntil(DWORD bound, Done done) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (done()) {
            return true;
        }
        if (GetTickCount() - start >= bound) {
            return false;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_SENDMESSAGE);
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

}  // namespace

// Waits up to `bound` ms for the hook to mark the block for this attachment.
bool SubclassControl::HookAnswers(DWORD bound) {
    const hook::SinkBlock& block = sink_.block();
    const LONG generation = block.generation;
    return AnswerSentMessagesUntil(bound, [&] { return block.running == generation; });
}

bool SubclassControl::SendLine(std::string_view line) {
    hook::SinkBlock& block = sink_.block();
    const std::string bytes = ToWindowBytes(line);
    if (window_ == 0 || block.running != block.generation || bytes.size() >= hook::kLineRoom) {
        return false;
    }
    bytes.copy(block.line, bytes.size());
    block.lineBytes = static_cast<DWORD>(bytes.size());
    lines_ = lines_ % 0x7FFFFFFF + 1;
    const LONG number = lines_;
    InterlockedExchange(&block.lineAsked, number);
    const HWND box = reinterpret_cast<HWND>(window_);
    const LPARAM sink = HandleToLong(sink_.window());
    if (!PostMessageA(box, WM_NULL, static_cast<WPARAM>(number), sink)) {
        InterlockedExchange(&block.lineAsked, 0);
        return false;
    }
    // As long as a message sent to the client gets to be answered.
    const DWORD bound = AnswerTimeoutFor(thread_);
    const auto sent = [&] { return block.lineSent == number; };
    const DWORD start = GetTickCount();
    while (!AnswerSentMessagesUntil(std::min(hook::kLineRetryMs, bound), sent) &&
           GetTickCount() - start < bound) {
        PostMessageA(box, WM_NULL, static_cast<WPARAM>(number), sink);
    }
    if (!sent() && InterlockedCompareExchange(&block.lineAsked, 0, number) == number) {
        NoteThreadSilent(thread_);  // withdrawn: the client did not take it in time
    } else if (!sent()) {
        // The hook took the line just now and is sending it.
        AnswerSentMessagesUntil(hook::kHandshakeMs, sent);
    }
    return true;
}

// The handler runs for a report, or the client says it waits for one: it
// writes the texts and acts on the key only once it has taken the answer.
bool SubclassControl::KeyHeld() const {
    return texts_ != nullptr || ClientWaits();
}

// The client's word, written into the block by its process, is believed
// for one report for no longer than the hook waits for an answer; every new
// report is a new wait.
bool SubclassControl::ClientWaits() const {
    const LONG report = sink_.block().waiting;
    if (report == 0) {
        return false;
    }
    const ULONGLONG now = GetTickCount64();
    if (report != waitSeen_) {
        waitSeen_ = report;
        waitSince_ = now;
    }
    return now - waitSince_ < hook::kReportTimeoutMs;
}

void SubclassControl::Detach() {
    InterlockedExchange(&sink_.block().box, 0);
    hook_.reset();
    window_ = 0;
    thread_ = 0;
}

void SubclassControl::SetText(WindowHandle window, std::string_view text) {
    if (texts_ != nullptr && window != 0 && window == window_) {
        texts_->push_back(ToWindowBytes(text));
    }
}

LRESULT SubclassControl::Hear(WPARAM character, LONG report) {
    // A report the client no longer waits for (it went on without this
    // fader, or the control let go of the window meanwhile) is dropped.
    if (window_ == 0 || !handler_ || report <= 0 || sink_.block().waiting != report) {
        return 0;
    }
    // A copy: the handler may hand the control a new one while it runs.
    const Handler handler = handler_;
    test_timeline::Record(test_timeline::Stage::kReportHeard, static_cast<LONG>(character));
    // The window's thread is waiting for this report, so it answers the
    // handler's messages to the box even if it left one unanswered before.
    NoteThreadAnswered(thread_);
    // A handler that lets events run may hear a later report before it
    // returns, once the client has given up on this one: each keeps its own texts.
    std::vector<std::string> texts;
    {
        const ReportTexts current(texts_, texts);
        handler(window_, WM_CHAR, static_cast<std::int32_t>(character), sink_.block().keyData);
    }
    test_timeline::Record(test_timeline::Stage::kReportDone);
    return sink_.HandBack(report, texts) ? report : 0;
}

LRESULT CALLBACK SubclassControl::SinkProcedure(HWND sink, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
    if (message != hook::kReportMessage) {
        return DefWindowProcA(sink, message, wParam, lParam);
    }
    // Nothing may unwind through the system's code: a handler that fails
    // answers without texts, and the client sends the line as typed.
    try {
        auto* control = reinterpret_cast<SubclassControl*>(GetWindowLongPtrA(sink, GWLP_USERDATA));
        return control != nullptr ? control->Hear(wParam, static_cast<LONG>(lParam)) : 0;
    } catch (...) {
        return 0;
    }
}

}  // namespace platform::win32
