#include "platform/win32/subclass_control.h"

#include <string>

#include "platform/win32/timeline.h"
#include "platform/win32/window_manager.h"

namespace platform::win32 {

namespace {

// fader_hook.dll from the program's own folder: the client loads the hook
// from the same path, so it must be a full one.
HMODULE LoadHookModule() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return nullptr;
    }
    std::string file(path, length);
    file.erase(file.find_last_of("\\/") + 1);
    file += hook::kHookDllName;
    return LoadLibraryA(file.c_str());
}

bool RegisterSinkClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = hook::kSinkClass;
    // A second control in the same program finds the class in place.
    return RegisterClassExA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

SubclassControl::SubclassControl() {
    hookModule_ = LoadHookModule();
    if (hookModule_ != nullptr) {
        hookProcedure_ = reinterpret_cast<HOOKPROC>(
            reinterpret_cast<void*>(GetProcAddress(hookModule_, hook::kHookProcedureName)));
    }
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!RegisterSinkClass(instance, SinkProcedure)) {
        return;
    }
    sink_ = CreateWindowExA(0, hook::kSinkClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                            nullptr);
    if (sink_ == nullptr) {
        return;
    }
    SetWindowLongPtrA(sink_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                  sizeof(hook::Share), hook::ShareNameOf(sink_).text);
    if (mapping_ != nullptr) {
        share_ = static_cast<hook::Share*>(
            MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, sizeof(hook::Share)));
    }
    if (share_ != nullptr) {
        InterlockedExchange(&share_->box, 0);
        InterlockedExchange(&share_->sink, HandleToLong(sink_));
    }
}

SubclassControl::~SubclassControl() {
    Detach();
    if (share_ != nullptr) {
        UnmapViewOfFile(share_);
    }
    if (mapping_ != nullptr) {
        CloseHandle(mapping_);
    }
    if (sink_ != nullptr) {
        DestroyWindow(sink_);
    }
    if (hookModule_ != nullptr) {
        FreeLibrary(hookModule_);
    }
}

bool SubclassControl::Ready() const {
    return hookProcedure_ != nullptr && share_ != nullptr;
}

// What keeps the hook from the window's thread before it is tried: the DLL
// or its shared block missing, or a program of the other bitness.
AttachFailure SubclassControl::Obstacle(HWND target) const {
    if (hookProcedure_ == nullptr) {
        return AttachFailure::kHookMissing;
    }
    if (share_ == nullptr) {
        return AttachFailure::kRefused;
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(target, &processId);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (process == nullptr) {
        return AttachFailure::kNone;  // bitness unknown: the hook's placing tells
    }
    // A 32-bit program on 64-bit Windows runs under WOW64.
    BOOL clientWow = FALSE;
    BOOL ownWow = FALSE;
    const bool known =
        IsWow64Process(process, &clientWow) && IsWow64Process(GetCurrentProcess(), &ownWow);
    CloseHandle(process);
    if (!known) {
        return AttachFailure::kNone;
    }
    constexpr bool kOwn64 = sizeof(void*) == 8;
    if (kOwn64 && clientWow) {
        return AttachFailure::kClientIs32Bit;
    }
    if (!kOwn64 && ownWow && !clientWow) {
        return AttachFailure::kClientIs64Bit;
    }
    return AttachFailure::kNone;
}

// What ends an attachment before the hook is tried: no window, which is
// no failure, or an obstacle. Nothing when the hook may be tried.
std::optional<AttachFailure> SubclassControl::Refusal(WindowHandle window) const {
    if (window == 0 || !IsWindow(ToHwnd(window))) {
        return AttachFailure::kNone;
    }
    if (const AttachFailure failure = Obstacle(ToHwnd(window)); failure != AttachFailure::kNone) {
        return failure;
    }
    return std::nullopt;
}

AttachFailure SubclassControl::CheckAttach(WindowHandle window) {
    if (const std::optional<AttachFailure> refusal = Refusal(window)) {
        return *refusal;
    }
    // Only placing the hook shows whether the system allows it; the block
    // does not name the window, so the hook reports nothing meanwhile.
    HHOOK trial = SetWindowsHookExA(WH_GETMESSAGE, hookProcedure_, hookModule_,
                                    GetWindowThreadProcessId(ToHwnd(window), nullptr));
    if (trial == nullptr) {
        return AttachFailure::kRefused;
    }
    UnhookWindowsHookEx(trial);
    return AttachFailure::kNone;
}

AttachFailure SubclassControl::Attach(WindowHandle window) {
    Detach();
    if (const std::optional<AttachFailure> refusal = Refusal(window)) {
        return *refusal;
    }
    const DWORD thread = GetWindowThreadProcessId(ToHwnd(window), nullptr);
    // The block names the box before the hook exists, so the first key the
    // hook sees is already reported.
    InterlockedExchange(&share_->box, static_cast<LONG>(window));
    InterlockedIncrement(&share_->generation);
    hook_ = SetWindowsHookExA(WH_GETMESSAGE, hookProcedure_, hookModule_, thread);
    if (hook_ == nullptr) {
        InterlockedExchange(&share_->box, 0);
        return AttachFailure::kRefused;
    }
    window_ = window;
    thread_ = thread;
    return AttachFailure::kNone;
}

bool SubclassControl::Waiting() const {
    return report_ != 0 && share_ != nullptr && share_->waiting == report_;
}

void SubclassControl::Detach() {
    if (share_ != nullptr) {
        InterlockedExchange(&share_->box, 0);
    }
    if (hook_ != nullptr) {
        UnhookWindowsHookEx(hook_);
        hook_ = nullptr;
    }
    window_ = 0;
    thread_ = 0;
}

LRESULT CALLBACK SubclassControl::SinkProcedure(HWND sink, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
    if (message != hook::kReportMessage) {
        return DefWindowProcA(sink, message, wParam, lParam);
    }
    auto* control = reinterpret_cast<SubclassControl*>(GetWindowLongPtrA(sink, GWLP_USERDATA));
    // A report that was on its way while the control let go of the window is dropped.
    if (control != nullptr && control->window_ != 0 && control->handler_) {
        // A copy: the handler may hand the control a new one while it runs.
        const Handler handler = control->handler_;
        timeline::Record(timeline::Stage::kReportHeard, static_cast<LONG>(wParam));
        // The window's thread is waiting for this report, so it answers the
        // handler's messages to the box even if it left one unanswered before.
        ThreadAnswers(control->thread_);
        // Reports do not nest: the client waits for one at a time.
        control->report_ = control->share_->waiting;
        handler(control->window_, WM_CHAR, static_cast<std::int32_t>(wParam),
                static_cast<std::int32_t>(lParam));
        control->report_ = 0;
        timeline::Record(timeline::Stage::kReportDone);
    }
    return 0;
}

}  // namespace platform::win32
