#pragma once

#include <string_view>

#include "platform/program_starter.h"

namespace winutil {

// Starts the client program: the folder path followed directly by
// "aol.exe", so the folder must end with a backslash. With an empty folder
// "aol.exe" is looked for as Windows looks for a program (the running
// program's folder, the system folders, the PATH), though not in the current
// folder. The program shows a normal window that takes the focus. Returns
// false when it could not be started.
[[nodiscard]] bool StartClient(platform::ProgramStarter& programs, std::string_view folder);

// Starts the music player at "C:\Program Files\Winamp\Winamp.exe" the same
// way. Returns false when it could not be started.
[[nodiscard]] bool StartMusicPlayer(platform::ProgramStarter& programs);

}  // namespace winutil
