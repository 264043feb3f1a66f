// The Win32 process memory reader, program starter and calendar, under Wine.
#include <gtest/gtest.h>

#include <array>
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

TEST(Win32Calendar, GivesTodayInTheShortDateForm) {
    SYSTEMTIME today = {};
    GetLocalTime(&today);
    const std::string date = Calendar().TodayShortDate();
    EXPECT_NE(date.find(std::to_string(today.wYear % 100)), std::string::npos) << date;
    EXPECT_NE(date.find(std::to_string(today.wDay)), std::string::npos) << date;
}

}  // namespace
}  // namespace platform::win32
