#include "winutil/start_program.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fake/program_starter.h"
#include "platform/window_manager.h"

namespace winutil {
namespace {

using Started = platform::fake::ProgramStarter::Started;

TEST(StartProgramTest, StartClientStartsAolExeInTheFolderAsOneFileName) {
    struct Case {
        const char* folder;
        const char* program;
    };
    const Case cases[] = {
        {"C:\\aol\\", "C:\\aol\\aol.exe"},
        {"C:\\Program Files\\AOL 4.0\\", "C:\\Program Files\\AOL 4.0\\aol.exe"},
        // No separator is added: the folder must end with one.
        {"C:\\aol", "C:\\aolaol.exe"},
        // Nothing in the folder is read as a command.
        {"C:\\x\" & del *.* & \"\\", "C:\\x\" & del *.* & \"\\aol.exe"},
    };
    for (const auto& c : cases) {
        platform::fake::ProgramStarter programs;
        programs.AddProgram(c.program);
        EXPECT_TRUE(StartClient(programs, c.folder)) << c.folder;
        EXPECT_EQ(programs.started(), (std::vector<Started>{{c.program, platform::kSwShowNormal}}))
            << c.folder;
    }
}

TEST(StartProgramTest, StartClientWithoutAFolderLooksForAolExeAsWindowsLooksForPrograms) {
    platform::fake::ProgramStarter programs;
    programs.AddProgram("aol.exe");  // in the current folder only
    EXPECT_FALSE(StartClient(programs, ""));
    programs.AddProgramToFind("aol.exe");
    EXPECT_TRUE(StartClient(programs, ""));
    EXPECT_EQ(programs.started(),
              (std::vector<Started>{{"aol.exe", platform::kSwShowNormal, true}}));
}

TEST(StartProgramTest, AProgramThatCannotBeStartedIsReported) {
    platform::fake::ProgramStarter programs;
    EXPECT_FALSE(StartClient(programs, "C:\\aol\\"));
    EXPECT_FALSE(StartMusicPlayer(programs));
    EXPECT_TRUE(programs.started().empty());
}

TEST(StartProgramTest, StartMusicPlayerStartsWinampAtItsFixedPath) {
    platform::fake::ProgramStarter programs;
    programs.AddProgram("C:\\Program Files\\Winamp\\Winamp.exe");
    EXPECT_TRUE(StartMusicPlayer(programs));
    EXPECT_EQ(
        programs.started(),
        (std::vector<Started>{{"C:\\Program Files\\Winamp\\Winamp.exe", platform::kSwShowNormal}}));
}

}  // namespace
}  // namespace winutil
