#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/program_starter.h"

namespace platform::fake {

// Starts nothing: knows which program files exist and keeps every start.
class ProgramStarter : public platform::ProgramStarter {
  public:
    struct Started {
        std::string path;
        int showCommand = 0;
        bool found = false;  // by StartFound, from its name
        bool operator==(const Started&) const = default;
    };

    // A program file that can be started, named exactly as Start is given it.
    void AddProgram(std::string path) { programs_.insert(std::move(path)); }
    // A program file in one of the folders StartFound looks in.
    void AddProgramToFind(std::string name) { findable_.insert(std::move(name)); }

    bool Start(std::string_view path, int showCommand) override {
        if (!programs_.contains(std::string(path))) {
            return false;
        }
        started_.push_back({std::string(path), showCommand});
        return true;
    }

    bool StartFound(std::string_view name, int showCommand) override {
        if (!findable_.contains(std::string(name))) {
            return false;
        }
        started_.push_back({std::string(name), showCommand, true});
        return true;
    }

    const std::vector<Started>& started() const { return started_; }

  private:
    std::set<std::string> programs_;
    std::set<std::string> findable_;
    std::vector<Started> started_;
};

}  // namespace platform::fake
