// The Win32 process memory reader, program starter and calendar, under Wine.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstring>
#include <string>

#include "platform/win32/calendar.h"
#include "platform/win32/process_memory.h"
#include "platform/win32/program_starter.h"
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
