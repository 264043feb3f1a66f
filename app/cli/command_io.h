#pragma once

#include <cstdlib>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/cli/command_args.h"

namespace cli {

// Text that a command cannot convert, such as a line over the length limit:
// what() says which text and why ("line 2 is longer than ...").
class RefusedText : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Writing to standard output failed. error() is the system's error number
// (0 when none was given).
class WriteError : public std::runtime_error {
  public:
    explicit WriteError(int error);
    int error() const { return error_; }

  private:
    int error_;
};

// Write to and flush standard output; a failure throws WriteError.
void WriteOut(std::ostream& out, std::string_view text);
void FlushOut(std::ostream& out);

// Runs a command: reads its arguments (see ReadCommandArgs) and hands them to
// `run`. Asked for help, it writes `usage` to `out` instead.
void RunCommand(std::string_view usage, std::span<const std::string> args,
                std::span<const OptionSpec> options, std::size_t maxOperands, std::ostream& out,
                const std::function<void(const CommandArgs&)>& run);

// No limit on the length of an input line.
inline constexpr std::size_t kAnyLineLength = static_cast<std::size_t>(-1);

// Standard input, read in blocks of what is there and handed out line by
// line. Before it waits for more input it calls `beforeWaiting` (the caller
// writes out what it has, so that output keeps up with typed lines).
class InputLines {
  public:
    InputLines(std::istream& in, std::size_t maxLineBytes, std::function<void()> beforeWaiting)
        : in_(in), maxLineBytes_(maxLineBytes), beforeWaiting_(std::move(beforeWaiting)) {}

    // The next line without its ending ("\n" or "\r\n"); a last line without
    // a newline counts. Nothing once the input is read. The line stays valid
    // until the next call. A line longer than maxLineBytes throws
    // std::overflow_error as soon as that is certain, so that it is never
    // held whole; input that cannot be read throws std::ios_base::failure.
    std::optional<std::string_view> Next();

  private:
    std::istream& in_;
    std::size_t maxLineBytes_;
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
// blocks, and whenever the input has to be waited for. Ill-formed UTF-8 is
// converted as U+FFFD, one for each ill-formed sequence. A conversion that
// throws std::overflow_error, or an input line longer than maxLineBytes,
// stops the run after the lines before it with RefusedText: "the text" or
// "line N", then `overflow` (what is wrong with it).
void ConvertTextOrLines(const std::optional<std::string>& text, std::istream& in, std::ostream& out,
                        std::size_t maxLineBytes, std::string_view overflow,
                        const Conversion& convert);

}  // namespace cli
