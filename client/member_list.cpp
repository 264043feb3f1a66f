#include "client/member_list.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "client/chat_room.h"
#include "client/client_windows.h"
#include "client/window_search.h"
#include "core/remove_spaces.h"
#include "core/utf8.h"

namespace client {

using platform::Services;
using platform::WindowHandle;

namespace {

// Where the client keeps a member's name: the list entry's item data is the
// address of an entry record, which holds the address of the name record,
// which holds the name in a field of 16 code page bytes.
constexpr std::uint64_t kNameRecordOffset = 24;
constexpr std::uint64_t kNameOffset = 6;
constexpr std::size_t kNameSize = 16;

constexpr std::string_view kWelcome = "Welcome, ";

// Far more entries than a chat room's member list holds.
constexpr std::intptr_t kMaxMembers = 1024;

std::uint32_t LittleEndian32(const std::array<std::byte, 4>& bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) {
        value = (value << 8) | std::to_integer<std::uint32_t>(bytes[i]);
    }
    return value;
}

std::string MemberName(platform::WindowManager& windows, platform::ProcessReader& process,
                       std::uint32_t entryRecord) {
    std::array<std::byte, 4> address{};
    process.ReadOrZeros(std::uint64_t{entryRecord} + kNameRecordOffset, address);
    std::array<std::byte, kNameSize> field{};
    process.ReadOrZeros(std::uint64_t{LittleEndian32(address)} + kNameOffset, field);
    const std::string_view bytes(reinterpret_cast<const char*>(field.data()), field.size());
    return windows.DecodeText(bytes.substr(0, bytes.find('\0')));
}

// The screen name in a welcome window's title; nothing for another title.
// A title without the closing "!" is not taken: where the name ends is not
// known, and a wrong name would hide someone else from the member list.
std::optional<std::string> NameInWelcome(std::string_view title) {
    if (!title.starts_with(kWelcome)) {
        return std::nullopt;
    }
    const std::size_t end = title.find('!', kWelcome.size());
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(title.substr(kWelcome.size(), end - kWelcome.size()));
}

}  // namespace

void GetRoomMembers(const Services& services, platform::ProcessMemory& memory,
                    platform::ListBox& members) {
    while (members.ItemCount() > 0) {
        members.RemoveItem(members.ItemCount() - 1);
    }
    const WindowHandle room = FindChatRoom(services);
    const WindowHandle list = FindChildByClassContaining(services, room, kListBoxClass);
    const std::uint32_t processId = services.windows.ProcessIdOf(list);
    if (processId == 0) {
        return;
    }
    platform::ProcessReader process(memory, processId);
    if (!process.IsOpen()) {
        return;
    }
    const std::optional<std::intptr_t> count =
        services.windows.Send(list, platform::kLbGetCount, 0, 0);
    // The count comes from another program: one that no room can have is no list.
    if (!count || *count > kMaxMembers) {
        return;
    }
    // The user's name is read once: the welcome window does not change its
    // title while the list is read.
    const std::string user = UserScreenName(services);
    for (std::intptr_t i = 0; i < *count; ++i) {
        const std::optional<std::intptr_t> itemData = services.windows.Send(
            list, platform::kLbGetItemData, static_cast<std::uintptr_t>(i), 0);
        // A client that stopped answering would cost the wait for every
        // entry left; the names read so far stay.
        if (!itemData) {
            return;
        }
        // The client's records live at 32-bit addresses.
        const std::string name =
            MemberName(services.windows, process, static_cast<std::uint32_t>(*itemData));
        if (name == user) {
            continue;
        }
        members.AddItem(core::RemoveSpaces(core::ToLower(name)));
    }
}

std::string UserScreenName(const Services& services) {
    const WindowHandle area = MdiArea(services);
    for (WindowHandle document = services.windows.FindChild(area, 0, kDocumentClass, std::nullopt);
         document != 0;
         document = services.windows.FindChild(area, document, kDocumentClass, std::nullopt)) {
        if (auto name = NameInWelcome(GetCaption(services, document))) {
            return *std::move(name);
        }
    }
    return {};
}

}  // namespace client
