#pragma once

#include <string>
#include <string_view>

#include "platform/list_box.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// A LISTBOX control of this program that keeps its items' texts, through its
// ANSI messages: items go in and come out in the system's code page, so a
// character that code page lacks is kept as its "?". An item is added after
// the last one even in a sorted list box, and ends at its first NUL. An index
// at or past the item count throws std::out_of_range; a list box that has no
// room for another item throws std::runtime_error.
class ListBox : public platform::ListBox {
  public:
    explicit ListBox(HWND list) : list_(list) {}

    HWND window() const { return list_; }

    std::size_t ItemCount() const override;
    std::string Item(std::size_t index) const override;
    void AddItem(std::string_view text) override;
    void RemoveItem(std::size_t index) override;

  private:
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;

    HWND list_;
};

}  // namespace platform::win32
