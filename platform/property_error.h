#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Raised when a routine reads or writes a property that the control at hand
// does not have; it reaches the routine's caller.
class MissingPropertyError : public std::runtime_error {
  public:
    explicit MissingPropertyError(const std::string& property)
        : std::runtime_error("the control has no property " + property) {}
};

}  // namespace platform
