#include "platform/win32/program_starter.h"

#include <string>

#include "platform/win32/system_code_page.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

bool ProgramStarter::Start(std::string_view path, int showCommand) {
    const std::string file = ToSystemCodePage(path);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION started = {};
    // With an application name and no command line, CreateProcess neither
    // searches the PATH nor splits the path at its blanks.
    if (file.empty() || CreateProcessA(file.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                                       nullptr, &startup, &started) == FALSE) {
        return false;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
}

}  // namespace platform::win32
