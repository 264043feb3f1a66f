#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace standin {

// The online client's window model, as both stand-ins build it: the classes
// and titles the automation finds the client by, and the order of the
// windows it walks.
inline constexpr std::string_view kFrameClass = "AOL Frame25";
inline constexpr std::string_view kFrameTitle = "America  Online";  // two blanks
inline constexpr std::string_view kMdiClientClass = "MDIClient";
inline constexpr std::string_view kDocumentClass = "AOL Child";
inline constexpr std::string_view kRichTextClass = "RICHCNTL";
inline constexpr std::string_view kMemberListClass = "_AOL_Listbox";
inline constexpr std::string_view kIconClass = "_AOL_Icon";
inline constexpr std::string_view kRoomComboClass = "_AOL_ComboBox";
inline constexpr std::string_view kStaticClass = "_AOL_Static";
inline constexpr std::string_view kToolbarClass = "AOL Toolbar";
inline constexpr std::string_view kInnerToolbarClass = "_AOL_Toolbar";
inline constexpr std::string_view kAddressComboClass = "_AOL_Combobox";
inline constexpr std::string_view kAddressBoxClass = "Edit";
inline constexpr std::string_view kDefaultRoomTitle = "Town Square - Lobby 12";

// The main frame holds the toolbar ahead of the MDI client area; the inner
// toolbar holds its icons ahead of the address combo box.
inline constexpr int kToolbarIcons = 10;

// What each direct child of a chat room window is.
enum class RoomPart {
    kTitle,    // shows the room's title
    kView,     // first rich-text control: the room's lines
    kMembers,  // the member list
    kInput,    // second rich-text control: the chat input box
    kIcon,     // a room button
    kCombo,
};

struct RoomChild {
    RoomPart part;
    std::string_view className;
};

// The children of a chat room window, in window order.
std::span<const RoomChild> RoomChildren();

inline constexpr std::uintptr_t kEnter = '\r';
inline constexpr std::uintptr_t kBackspace = '\b';

// An edit box's text (UTF-8) after a typed character other than Enter, given
// by its code page code: a backspace takes the last character away, a
// printable character is added, and anything else leaves the text as it is.
std::string TypeCharacter(std::string_view text, std::uintptr_t code);

// The keyword that Enter in the address box goes to: the box's text without
// the blanks around it (the automation types a blank before Enter); nothing
// for a box of blanks.
std::optional<std::string> KeywordIn(std::string_view text);

}  // namespace standin
