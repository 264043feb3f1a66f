#include "platform/win32/program_starter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

namespace {

bool IsAbsoluteFolder(std::string_view folder) {
    return (folder.size() >= 3 && folder[1] == ':' && (folder[2] == '\\' || folder[2] == '/')) ||
           folder.starts_with("\\\\");
}

// The folders a program is looked for in, in order, separated by ";": the
// running program's, the system folders and the absolute folders of the PATH.
// None is empty or relative, since either would name the current folder.
std::string ProgramFolders() {
    std::vector<std::string> folders;
    char buffer[MAX_PATH] = {};
    const DWORD own = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    if (own > 0 && own < MAX_PATH) {
        const std::string_view path(buffer, own);
        folders.emplace_back(path.substr(0, path.find_last_of("\\/")));
    }
    if (const UINT length = GetSystemDirectoryA(buffer, MAX_PATH);
        length > 0 && length < MAX_PATH) {
        folders.emplace_back(buffer, length);
    }
    if (const UINT length = GetWindowsDirectoryA(buffer, MAX_PATH);
        length > 0 && length < MAX_PATH) {
        folders.emplace_back(buffer, length);
    }
    const DWORD size = GetEnvironmentVariableA("PATH", nullptr, 0);
    std::string path(size, '\0');
    path.resize(GetEnvironmentVariableA("PATH", path.data(), size));
    for (std::size_t begin = 0; begin <= path.size();) {
        const std::size_t end = std::min(path.find(';', begin), path.size());
        folders.emplace_back(path, begin, end - begin);
        begin = end + 1;
    }
    std::string list;
    for (const std::string& folder : folders) {
        if (IsAbsoluteFolder(folder)) {
            list += (list.empty() ? "" : ";") + folder;
        }
    }
    return list;
}

}  // namespace

bool ProgramStarter::Start(std::string_view path, int showCommand) {
    const std::string file = ToCodePage(path);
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

bool ProgramStarter::StartFound(std::string_view name, int showCommand) {
    const std::string file = ToCodePage(name);
    if (file.empty() || file.find_first_of("\\/:") != std::string::npos) {
        return false;
    }
    // With a list of folders of its own, SearchPath looks in those only.
    char found[MAX_PATH] = {};
    const DWORD length =
        SearchPathA(ProgramFolders().c_str(), file.c_str(), nullptr, MAX_PATH, found, nullptr);
    return length > 0 && length < MAX_PATH && Start(FromCodePage(found), showCommand);
}

}  // namespace platform::win32
