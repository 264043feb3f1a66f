#include "platform/fake/message_box.h"

namespace platform::fake {

void MessageBoxService::Show(std::string_view text) {
    shown_.emplace_back(text);
}

}  // namespace platform::fake
