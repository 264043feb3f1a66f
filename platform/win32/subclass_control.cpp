#include "platform/win32/subclass_control.h"

#include <string>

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

void SubclassControl::Attach(WindowHandle window) {
    Detach();
    const HWND target = ToHwnd(window);
    if (window == 0 || !Ready() || !IsWindow(target)) {
        return;
    }
    const DWORD thread = GetWindowThreadProcessId(target, nullptr);
    // The block names the box before the hook exists, so the first key the
    // hook sees is already reported.
    InterlockedExchange(&share_->box, static_cast<LONG>(window));
    InterlockedIncrement(&share_->generation);
    hook_ = SetWindowsHookExA(WH_GETMESSAGE, hookProcedure_, hookModule_, thread);
    if (hook_ == nullptr) {
        InterlockedExchange(&share_->box, 0);
        return;
    }
    window_ = window;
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
        handler(control->window_, WM_CHAR, static_cast<std::int32_t>(wParam),
                static_cast<std::int32_t>(lParam));
    }
    return 0;
}

}  // namespace platform::win32
