#include "winutil/start_program.h"

#include <string>

#include "platform/window_manager.h"

namespace winutil {

bool StartClient(platform::ProgramStarter& programs, std::string_view folder) {
    return programs.Start(std::string(folder) + "aol.exe", platform::kSwShowNormal);
}

bool StartMusicPlayer(platform::ProgramStarter& programs) {
    return programs.Start("C:\\Program Files\\Winamp\\Winamp.exe", platform::kSwShowNormal);
}

}  // namespace winutil
