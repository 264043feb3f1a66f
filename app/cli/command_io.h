#pragma once

#include <cstdlib>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "app/cli/command_args.h"

namespace cli {

// Runs a command: reads its arguments (see ReadCommandArgs) and hands them to
// `run`. Asked for help, it writes `usage` to `out` instead; a UsageError,
// from the reading or from `run`, is written to `err` as "fader NAME: what
// is wrong", a blank line and the usage, and gives kExitUsage.
int RunCommand(std::string_view name, std::string_view usage, std::span<const std::string> args,
               std::span<const OptionSpec> options, std::size_t maxOperands, std::ostream& out,
               std::ostream& err, const std::function<int(const CommandArgs&)>& run);

// Standard input, read in blocks of what is there and handed out line by
// line. Before it waits for more input it calls `beforeWaiting` (the caller
// writes out what it has, so that output keeps up with typed lines).
class InputLines {
  public:
    InputLines(std::istream& in, std::function<void()> beforeWaiting)
        : in_(in), beforeWaiting_(std::move(beforeWaiting)) {}

    // The next line without its ending ("\n" or "\r\n"); a last line without
    // a newline counts. Nothing once the input is read. The line stays valid
    // until the next call.
    std::optional<std::string_view> Next();

  private:
    std::istream& in_;
    std::function<void()> beforeWaiting_;
    // Grown by realloc, which moves a large block by remapping its pages,
    // and left unfilled until read into: a long line's pages are touched
    // once, by the read, not again by clearing and copying.
    struct Free {
        void operator()(char* block) const { std::free(block); }
    };
    std::unique_ptr<char, Free> buffer_;
    std::size_t room_ = 0;   // the size of buffer_, of which [0, end_) is read
    std::size_t begin_ = 0;  // the unread part starts here
    std::size_t end_ = 0;
    bool ended_ = false;
};

// Appends convert(text) to the output.
using Conversion = std::function<void(std::string_view text, std::string& output)>;

// Writes convert(text) and a newline when a text is given, and otherwise
// converts each line of `in` to one output line; output goes out in large
// blocks, and whenever the input has to be waited for. A conversion that throws std::overflow_error
// stops the run after the lines before it, with a message on `err` made of the command's name, "the
// text" or "line N", and `overflow` (what is wrong with it); the status is then kExitUsage, else
// kExitOk.
int ConvertTextOrLines(const std::optional<std::string>& text, std::istream& in, std::ostream& out,
                       std::ostream& err, std::string_view command, std::string_view overflow,
                       const Conversion& convert);

}  // namespace cli
