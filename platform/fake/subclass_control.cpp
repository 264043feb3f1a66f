#include "platform/fake/subclass_control.h"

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
        if (message.id == kWmChar && handler_) {
            handler_(target, message.id, static_cast<std::int32_t>(message.wParam),
                     static_cast<std::int32_t>(message.lParam));
        }
    });
    return AttachFailure::kNone;
}

}  // namespace platform::fake
