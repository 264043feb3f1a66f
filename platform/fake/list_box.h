#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/list_box.h"

namespace platform::fake {

// A list box that keeps its items in memory as a LISTBOX of a Western system
// does: in Windows-1252, so a character that code page lacks is kept as "?",
// and an item ends at its first NUL.
class ListBox : public platform::ListBox {
  public:
    ListBox() = default;
    ListBox(std::initializer_list<std::string> items);

    std::size_t ItemCount() const override { return items_.size(); }
    std::string Item(std::size_t index) const override;
    void AddItem(std::string_view text) override;
    void RemoveItem(std::size_t index) override;

    const std::vector<std::string>& items() const { return items_; }

  private:
    std::vector<std::string> items_;
};

}  // namespace platform::fake
