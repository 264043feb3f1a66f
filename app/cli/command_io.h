#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cli {

// A mistake in a command's arguments: reported with the command's usage.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Whether "--help" or "-h" stands among the arguments before any "--".
bool AsksForHelp(std::span<const std::string> args);

// Writes convert(text) and a newline when a text is given, and otherwise
// converts each line of `in` to one output line. A conversion that throws
// std::overflow_error stops the run with a message on `err` made of the
// command's name, "the text" or "line N", and `overflow` (what is wrong with
// it); the status is then kExitUsage, else kExitOk.
int ConvertTextOrLines(const std::optional<std::string>& text, std::istream& in, std::ostream& out,
                       std::ostream& err, std::string_view command, std::string_view overflow,
                       const std::function<std::string(std::string_view)>& convert);

}  // namespace cli
