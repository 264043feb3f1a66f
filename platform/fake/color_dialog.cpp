#include "platform/fake/color_dialog.h"

#include <utility>

namespace platform::fake {

void ColorDialog::ShowColor() {
    ++shows_;
    if (auto handler = std::exchange(whileOpen_, {})) {
        handler();
    }
    // A dialog the test gave no answer for is cancelled.
    if (!answers_.empty()) {
        if (answers_.front()) {
            color_ = *answers_.front();
        }
        answers_.pop_front();
    }
}

}  // namespace platform::fake
