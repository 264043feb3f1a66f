#include "driver/program.h"

namespace driver {

using namespace std::chrono_literals;

Program::Program(const std::string& commandLine, HANDLE output) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (output != nullptr) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = output;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    }
    std::string line = commandLine;
    PROCESS_INFORMATION info{};
    if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, output != nullptr, 0, nullptr,
                       nullptr, &startup, &info)) {
        const platform::win32::ScopedHandle thread(info.hThread);
        process_.reset(info.hProcess);
        id_ = info.dwProcessId;
    }
}

Program::~Program() {
    Kill();
}

bool Program::WaitForExit(Clock::duration limit) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(limit).count();
    return !process_ ||
           WaitForSingleObject(process_.get(), static_cast<DWORD>(ms)) == WAIT_OBJECT_0;
}

void Program::Kill() {
    if (process_ && !WaitForExit(0s)) {
        TerminateProcess(process_.get(), 1);
        WaitForExit(5s);
    }
}

HWND WaitForTopLevel(std::string_view className, std::string_view title,
                     const std::function<bool(HWND)>& wanted, Clock::duration limit) {
    const std::string windowClass(className);
    const std::string caption(title);
    HWND found = nullptr;
    WaitUntil(
        [&] {
            for (HWND window =
                     FindWindowExA(nullptr, nullptr, windowClass.c_str(), caption.c_str());
                 window != nullptr;
                 window = FindWindowExA(nullptr, window, windowClass.c_str(), caption.c_str())) {
                if (wanted(window)) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        limit);
    return found;
}

HWND WaitForWindow(const Program& program, std::string_view className, std::string_view title,
                   Clock::duration limit) {
    if (!program.started()) {
        return nullptr;
    }
    return WaitForTopLevel(
        className, title,
        [&](HWND window) {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            return process == program.id() && IsWindowVisible(window);
        },
        limit);
}

}  // namespace driver
