#include "platform/fake/list_box.h"

#include <stdexcept>

#include "platform/codepage.h"

namespace platform::fake {

ListBox::ListBox(std::initializer_list<std::string> items) {
    for (const std::string& item : items) {
        AddItem(item);
    }
}

// An index past the end is a caller's fault: fail loudly in tests instead of
// touching memory past the items.
std::string ListBox::Item(std::size_t index) const {
    return items_.at(index);
}

void ListBox::AddItem(std::string_view text) {
    items_.push_back(FromCodePage(ToCodePage(text.substr(0, text.find('\0')))));
}

void ListBox::RemoveItem(std::size_t index) {
    if (index >= items_.size()) {
        throw std::out_of_range("list box index past the last item");
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace platform::fake
