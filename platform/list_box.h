#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A list box control, as the list routines use it: its items are texts,
// indexed from 0. Versions: platform/win32/list_box.h over the system's
// LISTBOX, platform/fake/list_box.h in memory.
class ListBox {
  public:
    virtual ~ListBox() = default;

    virtual std::size_t ItemCount() const = 0;
    // The item at an index below ItemCount().
    virtual std::string Item(std::size_t index) const = 0;
    // Adds an item after the last one.
    virtual void AddItem(std::string_view text) = 0;
    // Removes the item at an index below ItemCount(); the later ones move up.
    virtual void RemoveItem(std::size_t index) = 0;
};

}  // namespace platform
