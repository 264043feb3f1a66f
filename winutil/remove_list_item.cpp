#include "winutil/remove_list_item.h"

#include <string>

#include "core/utf8.h"

namespace winutil {

void RemoveListItem(platform::ListBox& list, std::string_view text, platform::EventLoop& events) {
    const std::string wanted = core::ToLower(text);
    std::size_t i = 0;
    while (i < list.ItemCount()) {
        events.ProcessPendingEvents();
        // A handler that ran may have emptied the list below this index.
        if (i >= list.ItemCount()) {
            break;
        }
        if (core::ToLower(list.Item(i)) == wanted) {
            list.RemoveItem(i);  // the next item moves into place i
        } else {
            ++i;
        }
    }
}

}  // namespace winutil
