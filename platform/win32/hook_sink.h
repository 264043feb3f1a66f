#pragma once

// The fader's end of the hook's protocol (hook_protocol.h): a sink window
// of this program with its block, and the texts a report hands back.
#include "platform/win32/windows_api.h"

#include <string>
#include <vector>

#include "platform/win32/hook_protocol.h"
#include "platform/win32/scoped_handle.h"

namespace platform::win32 {

class HookSink {
  public:
    enum class Failure { kNone, kNoWindowClass, kNameTaken, kNoBlock, kNoWindow };

    // Makes a sink window whose messages go to `procedure`, and its block,
    // named for this process and `number`, which only this user's programs
    // may open. See failure() for whether it could.
    HookSink(WNDPROC procedure, DWORD number);

    Failure failure() const { return failure_; }
    HWND window() const { return window_.get(); }
    hook::SinkBlock& block() const { return *block_.get(); }

    // Puts a report's texts into the block for the hook, if the client
    // still waits for the report. Texts that do not fit are not handed back
    // at all: the box keeps the line as typed.
    bool HandBack(LONG report, const std::vector<std::string>& texts) const;

  private:
    Failure failure_ = Failure::kNone;
    ScopedHandle mapping_;
    ScopedView<hook::SinkBlock> block_;
    ScopedWindow window_;
};

}  // namespace platform::win32
