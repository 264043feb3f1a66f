#include "platform/win32/hook_sink.h"

#include <algorithm>

#include "platform/win32/private_mapping.h"

namespace platform::win32 {

namespace {

// Registers the class of the sinks of this program; true when it is
// registered, by this call or an earlier one.
bool RegisterSinkClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = hook::kSinkClass;
    // Room for the number that names the sink's block.
    windowClass.cbWndExtra = sizeof(LONG);
    return RegisterClassExA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

HookSink::HookSink(WNDPROC procedure, DWORD number) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!RegisterSinkClass(instance, procedure)) {
        failure_ = Failure::kNoWindowClass;
        return;
    }
    mapping_ = CreatePrivateMapping(hook::SinkBlockNameOf(GetCurrentProcessId(), number).text,
                                    sizeof(hook::SinkBlock));
    if (!mapping_) {
        failure_ = GetLastError() == ERROR_ALREADY_EXISTS ? Failure::kNameTaken : Failure::kNoBlock;
        return;
    }
    block_ = ScopedView<hook::SinkBlock>(MapViewOfFile(
        mapping_.get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(hook::SinkBlock)));
    if (!block_) {
        failure_ = Failure::kNoBlock;
        return;
    }
    window_ = ScopedWindow(CreateWindowExA(0, hook::kSinkClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                           nullptr, instance, nullptr));
    if (!window_) {
        failure_ = Failure::kNoWindow;
        return;
    }
    SetWindowLongW(window_.get(), hook::kSinkNumberOffset, static_cast<LONG>(number));
    hook::SinkBlock& made = *block_.get();
    made.version = hook::kSinkBlockVersion;
    made.size = sizeof(hook::SinkBlock);
    made.owner = GetCurrentProcessId();
    made.sink = HandleToLong(window_.get());
    // The magic comes last: a hook that finds the block before it is
    // complete passes it by.
    InterlockedExchange(reinterpret_cast<volatile LONG*>(&made.magic),
                        static_cast<LONG>(hook::kSinkBlockMagic));
}

bool HookSink::HandBack(LONG report, const std::vector<std::string>& texts) const {
    hook::SinkBlock& out = *block_.get();
    InterlockedExchange(&out.written, 0);
    std::size_t bytes = 0;
    for (const std::string& text : texts) {
        bytes += text.size() + 1;
    }
    if (texts.empty() || texts.size() > hook::kMaxWrites || bytes > hook::kTextRoom ||
        out.waiting != report) {
        return false;
    }
    char* at = out.texts;
    for (const std::string& text : texts) {
        at = std::copy(text.begin(), text.end(), at);
        *at++ = '\0';
    }
    out.writes = static_cast<DWORD>(texts.size());
    out.textBytes = static_cast<DWORD>(bytes);
    InterlockedExchange(&out.written, report);
    return true;
}

}  // namespace platform::win32
