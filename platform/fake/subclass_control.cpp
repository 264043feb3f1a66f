#include "platform/fake/subclass_control.h"

#include <utility>

namespace platform::fake {

AttachFailure SubclassControl::Attach(WindowHandle window) {
    if (observer_) {
        desktop_.RemoveObserver(*observer_);
        observer_.reset();
    }
    window_ = 0;
    if (window == 0) {
        return AttachFailure::kNone;
    }
    if (failure_ != AttachFailure::kNone) {
        return failure_;
    }
    window_ = window;
    ++attachments_;
    observer_ = desktop_.AddObserver(window, [this](WindowHandle target, const Message& message) {
        if (message.id == kWmChar && !sendingLine_) {
            Report(target, message.id, message.wParam, message.lParam);
        }
    });
    return AttachFailure::kNone;
}

void SubclassControl::Report(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                             std::intptr_t lParam) {
    if (!handler_) {
        return;
    }
    std::vector<std::string> texts;
    {
        // Reports nest when a handler lets events run: each keeps its own texts.
        struct Restore {
            std::vector<std::string>*& current;
            std::vector<std::string>* outer;
            ~Restore() { current = outer; }
        } restore{texts_, std::exchange(texts_, &texts)};
        handler_(window, message, static_cast<std::int32_t>(wParam),
                 static_cast<std::int32_t>(lParam));
    }
    if (waiting_) {
        for (const std::string& text : texts) {
            desktop_.SendText(window, kWmSetText, 0, text);
        }
    }
}

bool SubclassControl::SendLine(std::string_view line) {
    if (window_ == 0) {
        return false;
    }
    if (desktop_.SendText(window_, kWmSetText, 0, line)) {
        sendingLine_ = true;
        desktop_.Send(window_, kWmChar, '\r', 0);
        sendingLine_ = false;
    }
    return true;
}

void SubclassControl::SetText(WindowHandle window, std::string_view text) {
    if (texts_ != nullptr && window != 0 && window == window_) {
        texts_->emplace_back(text);
    }
}

}  // namespace platform::fake
