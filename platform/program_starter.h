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
};

}  // namespace platform
