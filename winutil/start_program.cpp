#include "winutil/start_program.h"

#include <string>

#include "platform/window_manager.h"

namespace winutil {

bool StartClient(platform::ProgramStarter& programs, std::string_view folder) {
    constexpr std::string_view kProgram = "aol.exe";
    if (folder.empty()) {
        return programs.StartFound(kProgram, platform::kSwShowNormal);
    }
    return programs.Start(std::string(folder) + std::string(kProgram), platform::kSwShowNormal);
}

bool StartMusicPlayer(platform::ProgramStarter& programs) {
    return programs.Start("C:\\Program Files\\Winamp\\Winamp.exe", platform::kSwShowNormal);
}

}  // namespace winutil
