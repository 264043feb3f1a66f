#pragma once

#include <string_view>

#include "platform/event_loop.h"
#include "platform/list_box.h"

namespace winutil {

// Removes every item whose text equals `text` when both are lower-cased; the
// other items keep their order. Pending events run once per item visited.
void RemoveListItem(platform::ListBox& list, std::string_view text, platform::EventLoop& events);

}  // namespace winutil
