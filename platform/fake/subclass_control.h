#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/fake/desktop.h"
#include "platform/subclass_control.h"

namespace platform::fake {

// The subclassing control on the fake desktop. Like the real one it reports
// the attached window's character messages (WM_CHAR), before the window
// handles them: one report for each Enter a person types; and the texts the
// handler sets reach the window once the handler returns, if the window
// still waits for it.
class SubclassControl : public platform::SubclassControl {
  public:
    explicit SubclassControl(Desktop& desktop) : desktop_(desktop) {}
    ~SubclassControl() override { Attach(0); }
    SubclassControl(const SubclassControl&) = delete;
    SubclassControl& operator=(const SubclassControl&) = delete;

    AttachFailure Attach(WindowHandle window) override;
    AttachFailure CheckAttach(WindowHandle) override { return failure_; }
    WindowHandle Attached() const override { return window_; }
    void SetHandler(Handler handler) override { handler_ = std::move(handler); }
    void SetText(WindowHandle window, std::string_view text) override;
    // The fake window takes the answer as the handler returns.
    bool KeyHeld() const override { return texts_ != nullptr; }
    // The window takes the line at once; its Enter is not reported.
    bool SendLine(std::string_view line) override;

    // Reports a message of the attached window as the control reports its
    // characters: the handler runs, then the texts it set are written.
    void Report(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                std::intptr_t lParam);

    // Makes every attachment fail for the reason given.
    void FailWith(AttachFailure failure) { failure_ = failure; }
    // Makes the window go on without the handler: reports come too late,
    // and the texts they set are not written.
    void StopWaiting() { waiting_ = false; }

    // How many times a window was attached, for tests of re-attaching.
    int attachments() const { return attachments_; }

  private:
    Desktop& desktop_;
    Handler handler_;
    WindowHandle window_ = 0;
    std::optional<int> observer_;
    int attachments_ = 0;
    AttachFailure failure_ = AttachFailure::kNone;
    bool waiting_ = true;
    bool sendingLine_ = false;
    // The texts set for the report the handler runs for, null outside one.
    std::vector<std::string>* texts_ = nullptr;
};

}  // namespace platform::fake
