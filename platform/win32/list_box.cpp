#include "platform/win32/list_box.h"

#include <stdexcept>

#include "platform/win32/system_code_page.h"

namespace platform::win32 {

LRESULT ListBox::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageA(list_, message, wParam, lParam);
}

std::size_t ListBox::ItemCount() const {
    const LRESULT count = Send(LB_GETCOUNT, 0, 0);
    return count < 0 ? 0 : static_cast<std::size_t>(count);
}

std::string ListBox::Item(std::size_t index) const {
    const LRESULT length = Send(LB_GETTEXTLEN, index, 0);
    if (length < 0) {
        throw std::out_of_range("list box index past the last item");
    }
    // The length may be more than the text takes (a double-byte code page
    // counts a byte per character at most twice), never less.
    std::string bytes(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT copied = Send(LB_GETTEXT, index, reinterpret_cast<LPARAM>(bytes.data()));
    bytes.resize(copied < 0 ? 0 : std::min(static_cast<std::size_t>(copied), bytes.size() - 1));
    return FromSystemCodePage(bytes);
}

void ListBox::AddItem(std::string_view text) {
    const std::string bytes = ToSystemCodePage(text);
    // Not LB_ADDSTRING: that would put the item in its order in a sorted list.
    const LRESULT added =
        Send(LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(bytes.c_str()));
    if (added < 0) {
        throw std::runtime_error("the list box has no room for another item");
    }
}

void ListBox::RemoveItem(std::size_t index) {
    if (Send(LB_DELETESTRING, index, 0) < 0) {
        throw std::out_of_range("list box index past the last item");
    }
}

}  // namespace platform::win32
