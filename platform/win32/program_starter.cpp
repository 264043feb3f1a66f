#include "platform/win32/program_starter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/scoped_handle.h"
#include "platform/win32/system_code_page.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

namespace {

// Paths go through the wide calls: a folder or file whose name the 8-bit
// code page cannot write is still found and started.

bool IsAbsoluteFolder(std::wstring_view folder) {
    return (folder.size() >= 3 && folder[1] == L':' && (folder[2] == L'\\' || folder[2] == L'/')) ||
           folder.starts_with(L"\\\\");
}

// What a call that copies a path into a buffer and answers its length
// gives, however long; empty when it fails.
template <typename Read>
std::wstring ReadPath(Read read) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = read(path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(std::max<std::size_t>(path.size() * 2, length + 1u));
    }
}

// The folders a program is looked for in, in order, separated by ";": the
// running program's, the system folders and the absolute folders of the PATH.
// None is empty or relative, since either would name the current folder.
std::wstring ProgramFolders() {
    std::vector<std::wstring> folders;
    const std::wstring own = ReadPath(
        [](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(nullptr, buffer, size); });
    if (!own.empty()) {
        folders.push_back(own.substr(0, own.find_last_of(L"\\/")));
    }
    folders.push_back(
        ReadPath([](wchar_t* buffer, DWORD size) { return GetSystemDirectoryW(buffer, size); }));
    folders.push_back(
        ReadPath([](wchar_t* buffer, DWORD size) { return GetWindowsDirectoryW(buffer, size); }));
    const std::wstring path = ReadPath(
        [](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(L"PATH", buffer, size); });
    for (std::size_t begin = 0; begin <= path.size();) {
        const std::size_t end = std::min(path.find(L';', begin), path.size());
        folders.emplace_back(path, begin, end - begin);
        begin = end + 1;
    }
    std::wstring list;
    for (const std::wstring& folder : folders) {
        if (IsAbsoluteFolder(folder)) {
            list += (list.empty() ? L"" : L";") + folder;
        }
    }
    return list;
}

bool StartFile(const std::wstring& file, int showCommand) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION started = {};
    // With an application name and no command line, CreateProcess neither
    // searches the PATH nor splits the path at its blanks.
    if (file.empty() || CreateProcessW(file.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                                       nullptr, &startup, &started) == FALSE) {
        return false;
    }
    const ScopedHandle thread(started.hThread);
    const ScopedHandle process(started.hProcess);
    return true;
}

}  // namespace

bool ProgramStarter::Start(std::string_view path, int showCommand) {
    return StartFile(ToUtf16(path), showCommand);
}

bool ProgramStarter::StartFound(std::string_view name, int showCommand) {
    const std::wstring file = ToUtf16(name);
    if (file.empty() || file.find_first_of(L"\\/:") != std::wstring::npos) {
        return false;
    }
    // With a list of folders of its own, SearchPath looks in those only.
    const std::wstring folders = ProgramFolders();
    const std::wstring found = ReadPath([&](wchar_t* buffer, DWORD size) {
        return SearchPathW(folders.c_str(), file.c_str(), nullptr, size, buffer, nullptr);
    });
    return !found.empty() && StartFile(found, showCommand);
}

}  // namespace platform::win32
