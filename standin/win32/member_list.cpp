#include "standin/win32/member_list.h"

#include <cstring>

#include "standin/client_model.h"

namespace standin::win32 {

namespace {

constexpr std::size_t kPage = 0x1000;
constexpr std::size_t kRecordsSize = 16 * kPage;
constexpr std::uintptr_t kLowest = 0x1000'0000;
constexpr std::uintptr_t kHighest = 0x7000'0000;
constexpr std::uintptr_t kStep = 0x10'0000;

// The first free place in the low addresses; a 64-bit program's own
// allocations may all lie above 4 GiB.
std::byte* ReserveLow(std::size_t size) {
    for (std::uintptr_t address = kLowest; address < kHighest; address += kStep) {
        if (void* block = VirtualAlloc(reinterpret_cast<void*>(address), size,
                                       MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)) {
            return static_cast<std::byte*>(block);
        }
    }
    return nullptr;
}

}  // namespace

MemberRecords::MemberRecords() : block_(ReserveLow(kRecordsSize + kPage)) {
    if (block_) {
        DWORD old = 0;
        VirtualProtect(block_.get() + kRecordsSize, kPage, PAGE_NOACCESS, &old);
    }
}

std::uint32_t MemberRecords::Add(std::string_view codePageName) {
    if (!block_ || used_ + 2 * kRecordSize > kRecordsSize) {
        return 0;
    }
    const std::uint32_t nameRecord = Write(NameRecord(codePageName));
    return Write(EntryRecord(nameRecord));
}

std::uint32_t MemberRecords::unreadable() const {
    return static_cast<std::uint32_t>(
        reinterpret_cast<std::uintptr_t>(block_.get() + kRecordsSize));
}

std::uint32_t MemberRecords::Write(const std::string& record) {
    std::byte* at = block_.get() + used_;
    std::memcpy(at, record.data(), record.size());
    used_ += record.size();
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(at));
}

void MemberList::Add(std::uint32_t itemData, std::string shown) {
    entries_.push_back(itemData);
    shown_.push_back(std::move(shown));
    InvalidateRect(window(), nullptr, TRUE);
}

LRESULT MemberList::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case LB_GETCOUNT:
            return static_cast<LRESULT>(entries_.size());
        case LB_GETITEMDATA:
            return wParam < entries_.size() ? static_cast<LRESULT>(entries_[wParam]) : LB_ERR;
        case WM_PAINT:
            PaintControl(window(), EDGE_SUNKEN, [this](HDC target, RECT area) {
                for (const std::string& name : shown_) {
                    RECT row = area;
                    row.left += 4;
                    DrawTextA(target, name.c_str(), static_cast<int>(name.size()), &row,
                              DT_SINGLELINE | DT_LEFT | DT_NOPREFIX);
                    area.top += 16;
                }
            });
            return 0;
        default:
            return Default(message, wParam, lParam);
    }
}

}  // namespace standin::win32
