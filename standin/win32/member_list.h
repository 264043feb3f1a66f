#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/scoped_handle.h"
#include "standin/win32/controls.h"

namespace standin::win32 {

// The client's member records in its own memory, where another program
// reads them: a block below 4 GiB, since a list entry's item data holds a
// 32-bit address, followed by a page that cannot be read.
class MemberRecords {
  public:
    MemberRecords();

    // Writes an entry record and its name record for the name (in the code
    // page); returns the entry record's address, 0 when the block is full.
    std::uint32_t Add(std::string_view codePageName);

    // An address in the page that cannot be read.
    std::uint32_t unreadable() const;

  private:
    static void Release(std::byte* block) { VirtualFree(block, 0, MEM_RELEASE); }
    std::uint32_t Write(const std::string& record);

    platform::win32::Scoped<std::byte*, Release> block_;
    std::size_t used_ = 0;
};

// The room's member list: an entry for each member, whose item data
// (LB_GETITEMDATA) is the address of the member's entry record; it shows the
// members' names.
class MemberList : public Control {
  public:
    void Add(std::uint32_t itemData, std::string shown);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    std::vector<std::uint32_t> entries_;
    std::vector<std::string> shown_;  // in the code page
};

}  // namespace standin::win32
