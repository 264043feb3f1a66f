#pragma once

#include "platform/program_starter.h"

namespace platform::win32 {

// CreateProcessW with the path as the program's file name and no command
// line to parse, so the path cannot name anything but the program it starts.
class ProgramStarter : public platform::ProgramStarter {
  public:
    bool Start(std::string_view path, int showCommand) override;
    bool StartFound(std::string_view name, int showCommand) override;
};

}  // namespace platform::win32
