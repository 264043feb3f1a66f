#pragma once

#include <string_view>

namespace platform {

// Starting a program by the path of its file (CreateProcess).
class ProgramStarter {
  public:
    virtual ~ProgramStarter() = default;

    // Starts the program file at `path` (UTF-8) with no arguments, its first
    // window shown with `showCommand` (one of the kSw* commands). The path is
    // handed over as the program's file name: no command interpreter, no
    // shell association and no search along the PATH, so only the file it
    // names can run; a relative path is taken from the current folder.
    // Returns false when the program could not be started (missing, not a
    // program, or refused).
    virtual bool Start(std::string_view path, int showCommand) = 0;

    // Starts the program file `name`, a file name without a folder, found
    // where Windows looks for a program: the folder of the running program,
    // the system folders, then the folders of the PATH. The current folder is
    // left out, so a file placed there cannot pass for the program. False
    // when the name holds a folder, no such file is found, or it could not be
    // started.
    virtual bool StartFound(std::string_view name, int showCommand) = 0;
};

}  // namespace platform
