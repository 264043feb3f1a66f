// The Win32 process memory reader, program starter and calendar, under Wine.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstring>
#include <string>

#include "platform/win32/calendar.h"
#include "platform/win32/process_memory.h"
#include "platform/win32/program_starter.h"
#include "platform/win32/system_code_page.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {
namespace {

TEST(Win32ProcessMemory, ReadsAProcessOpenedForReadingOnly) {
    ProcessMemory memory;
    const std::array<char, 16> name = {"Screen Name 1"};
    {
        ProcessReader reader(memory, GetCurrentProcessId());
        ASSERT_TRUE(reader.IsOpen());
        std::array<std::byte, 16> copy{};
        reader.ReadOrZeros(reinterpret_cast<std::uintptr_t>(name.data()), copy);
        EXPECT_EQ(std::memcmp(copy.data(), name.data(), name.size()), 0);

        // Unmapped memory reads as zeros.
        copy.fill(std::byte{1});
        reader.ReadOrZeros(6, copy);
        EXPECT_EQ(copy, (std::array<std::byte, 16>{}));
    }
    EXPECT_EQ(memory.OpenForReading(0), 0u);
}

TEST(Win32ProgramStarter, StartsOnlyTheFileThePathNames) {
    ProgramStarter starter;
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    const std::string hostname = std::string(system) + "\\hostname.exe";
    EXPECT_TRUE(starter.Start(hostname, SW_HIDE));
    // A path is no command line: nothing after a blank is an argument, and a
    // bare name is not looked up along the PATH.
    EXPECT_FALSE(starter.Start(hostname + " /?", SW_HIDE));
    EXPECT_FALSE(starter.Start("hostname.exe", SW_HIDE));
    EXPECT_FALSE(starter.Start(std::string(system) + "\\no-such-program.exe", SW_HIDE));
    EXPECT_FALSE(starter.Start("", SW_HIDE));
}

// A copy of the system's hostname.exe under a name of the test's, in the
// folder given; removed at the end, once the programs started from it have
// ended.
class ProgramCopy {
  public:
    ProgramCopy(const std::string& folder, const std::string& name) : path_(folder + "\\" + name) {
        char system[MAX_PATH] = {};
        GetSystemDirectoryA(system, MAX_PATH);
        copied_ = CopyFileA((std::string(system) + "\\hostname.exe").c_str(), path_.c_str(), FALSE);
    }
    ~ProgramCopy() {
        for (int attempt = 0; attempt < 100 && !DeleteFileA(path_.c_str()); ++attempt) {
            Sleep(50);
        }
    }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    bool copied() const { return copied_; }

  private:
    std::string path_;
    bool copied_ = false;
};

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.find_last_of('\\'));
}

TEST(Win32ProgramStarter, StartFoundLooksWhereWindowsLooksButNotInTheCurrentFolder) {
    ProgramStarter starter;
    char buffer[MAX_PATH] = {};
    GetSystemDirectoryA(buffer, MAX_PATH);
    const std::string system = buffer;
    EXPECT_TRUE(starter.StartFound("hostname.exe", SW_HIDE));  // in a system folder
    EXPECT_FALSE(starter.StartFound("no-such-program.exe", SW_HIDE));
    EXPECT_FALSE(starter.StartFound("", SW_HIDE));
    EXPECT_FALSE(starter.StartFound(system + "\\hostname.exe", SW_HIDE));  // a name, not a path
    EXPECT_FALSE(starter.StartFound("hostname.exe /?", SW_HIDE));          // nor a command

    GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    const ProgramCopy beside(FolderOf(buffer), "fader-found-beside.exe");
    ASSERT_TRUE(beside.copied());
    EXPECT_TRUE(starter.StartFound("fader-found-beside.exe", SW_HIDE));

    GetTempPathA(MAX_PATH, buffer);
    const std::string elsewhere = std::string(buffer) + "fader-found-elsewhere";
    CreateDirectoryA(elsewhere.c_str(), nullptr);
    {
        const ProgramCopy there(elsewhere, "fader-found-there.exe");
        ASSERT_TRUE(there.copied());
        GetCurrentDirectoryA(MAX_PATH, buffer);
        const std::string previousFolder = buffer;
        const DWORD size = GetEnvironmentVariableA("PATH", nullptr, 0);
        std::string previousPath(size, '\0');
        previousPath.resize(GetEnvironmentVariableA("PATH", previousPath.data(), size));

        SetCurrentDirectoryA(elsewhere.c_str());
        EXPECT_TRUE(starter.Start("fader-found-there.exe", SW_HIDE));
        EXPECT_FALSE(starter.StartFound("fader-found-there.exe", SW_HIDE));
        // "." on the PATH names the current folder too.
        SetEnvironmentVariableA("PATH", (".;" + previousPath).c_str());
        EXPECT_FALSE(starter.StartFound("fader-found-there.exe", SW_HIDE));
        SetCurrentDirectoryA(previousFolder.c_str());
        SetEnvironmentVariableA("PATH", (previousPath + ";" + elsewhere).c_str());
        EXPECT_TRUE(starter.StartFound("fader-found-there.exe", SW_HIDE));
        SetEnvironmentVariableA("PATH", previousPath.c_str());
    }
    RemoveDirectoryA(elsewhere.c_str());
}

TEST(Win32ProgramStarter, StartsAProgramWhosePathTheCodePageCannotWrite) {
    wchar_t buffer[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, buffer);
    // U+0175, in none of the 8-bit code pages the tests run under.
    const std::wstring folder = std::wstring(buffer) + L"fader-\u0175ide";
    CreateDirectoryW(folder.c_str(), nullptr);
    GetSystemDirectoryW(buffer, MAX_PATH);
    const std::wstring program = folder + L"\\hostname.exe";
    ASSERT_TRUE(
        CopyFileW((std::wstring(buffer) + L"\\hostname.exe").c_str(), program.c_str(), FALSE));
    ProgramStarter starter;
    EXPECT_TRUE(starter.Start(FromUtf16(program), SW_HIDE));
    for (int attempt = 0; attempt < 100 && !DeleteFileW(program.c_str()); ++attempt) {
        Sleep(50);
    }
    RemoveDirectoryW(folder.c_str());
}

// The day written after the locale's short date picture. Pictures hold d, dd,
// M, MM, yy, yyyy and text between them, in quotes or not; anything else
// fails the test rather than guess.
std::string WriteShortDate(const std::string& picture, const SYSTEMTIME& day) {
    std::string out;
    for (std::size_t i = 0; i < picture.size();) {
        const char c = picture[i];
        if (c == '\'') {
            const std::size_t close = picture.find('\'', i + 1);
            out += picture.substr(i + 1, close - i - 1);
            i = close == std::string::npos ? picture.size() : close + 1;
            continue;
        }
        std::size_t run = 1;
        while (i + run < picture.size() && picture[i + run] == c) {
            ++run;
        }
        const auto number = [&](int value, std::size_t width) {
            std::string digits = std::to_string(value);
            return std::string(digits.size() < width ? width - digits.size() : 0, '0') + digits;
        };
        if (c == 'd' && run <= 2) {
            out += number(day.wDay, run);
        } else if (c == 'M' && run <= 2) {
            out += number(day.wMonth, run);
        } else if (c == 'y' && run == 2) {
            out += number(day.wYear % 100, 2);
        } else if (c == 'y' && run == 4) {
            out += number(day.wYear, 4);
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            ADD_FAILURE() << "unexpected picture " << picture;
        } else {
            out += picture.substr(i, run);
        }
        i += run;
    }
    return out;
}

TEST(Win32Calendar, GivesTodayInTheShortDateForm) {
    char picture[80] = {};
    ASSERT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, picture, sizeof picture), 0);
    SYSTEMTIME before = {};
    SYSTEMTIME after = {};
    GetLocalTime(&before);
    const std::string date = Calendar().TodayShortDate();
    GetLocalTime(&after);
    // Midnight may pass during the call.
    EXPECT_TRUE(date == WriteShortDate(picture, before) || date == WriteShortDate(picture, after))
        << date << " for the picture " << picture;
}

}  // namespace
}  // namespace platform::win32
