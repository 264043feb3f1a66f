#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
inline constexpr std::string_view kInstantMessageTitle = "Send Instant Message";
inline constexpr std::string_view kBuddyListTitle = "Buddy List Window";
inline constexpr std::string_view kMailTitle = "Write Mail";
inline constexpr std::string_view kErrorTitle = "Error";
inline constexpr std::string_view kMessageBoxClass = "#32770";
inline constexpr std::string_view kMessageBoxTitle = "America Online";
inline constexpr std::string_view kMessageBoxText = "The member is not currently signed on.";
inline constexpr std::string_view kModalClass = "_AOL_Modal";
inline constexpr std::string_view kModalTitle = "America Online";
inline constexpr std::string_view kModalText = "Your mail has been sent.";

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

// The toolbar's button that opens the "Write Mail" window: its second icon.
inline constexpr int kMailToolbarIcon = 1;

// What each direct child of the client's other document windows and of its
// "_AOL_Modal" window is.
enum class DocumentPart {
    kOther,          // a label, a field or a button that does nothing
    kRecipient,      // the field of the recipient
    kSubject,        // the mail's subject
    kMessage,        // the text of the message or mail
    kSendButton,     // records what was sent and answers as AfterSend says
    kMessageButton,  // the buddy list's button that opens a new instant message
    kCloseButton,    // closes the window it is in
};

struct DocumentChild {
    DocumentPart part;
    std::string_view className;
    std::string_view title;
};

// The children of the windows, in window order. The instant message
// window's send button lies 9 places after its first button, the mail
// window's 18 places after its first and its subject 4 places after its
// recipient, each with a label among the windows in between and one more
// button behind; the buddy list's message button is its third button.
std::span<const DocumentChild> InstantMessageChildren();
std::span<const DocumentChild> BuddyListChildren();
std::span<const DocumentChild> MailChildren();
std::span<const DocumentChild> ErrorChildren();
std::span<const DocumentChild> ModalChildren();

// What the client shows once a send button has been pressed.
enum class AfterSend {
    kNothing,
    kCloseWindow,    // closes the window that was sent from
    kMessageBox,     // its "#32770" message box titled "America Online"
    kErrorWindow,    // a document window titled "Error"
    kModal,          // a top-level "_AOL_Modal" window
    kErrorAndModal,  // both of the last two
};

// One thing the client does once a send button has been pressed.
enum class AnswerStep {
    kCloseSentWindow,
    kMessageBox,
    kErrorWindow,
    kModal,
};
// What the client does once a send button has been pressed, all at once, in
// this order.
std::span<const AnswerStep> AnswerTo(AfterSend after);

// The place in the layout of its first window of the part, or of its first
// button; layout.size() when it has none.
std::size_t PlaceOf(std::span<const DocumentChild> layout, DocumentPart part);
std::size_t FirstButtonOf(std::span<const DocumentChild> layout);

// A document window of the client: its title and its children in order.
struct DocumentWindow {
    std::string_view title;
    std::span<const DocumentChild> children;
};

// The window a keyword opens, letters compared without regard to case: "im"
// the instant message window, "BuddyView" the buddy list; other keywords
// open nothing.
std::optional<DocumentWindow> WindowForKeyword(std::string_view keyword);

struct SentInstantMessage {
    std::string recipient;
    std::string message;
    bool operator==(const SentInstantMessage&) const = default;
};

struct SentMail {
    std::string recipient;
    std::string subject;
    std::string message;
    bool operator==(const SentMail&) const = default;
};

// What the client keeps of the instant messages and mails sent through its
// windows, and how it is set to answer them.
class Sends {
  public:
    void SetAfterInstantMessage(AfterSend after) { afterInstantMessage_ = after; }
    void SetAfterMail(AfterSend after) { afterMail_ = after; }

    // Records what a window of the layout (MailChildren() or
    // InstantMessageChildren()) sent, reading its parts' texts with
    // `textOf`; returns how the client answers.
    AfterSend Record(std::span<const DocumentChild> layout,
                     const std::function<std::string(DocumentPart)>& textOf);

    const std::vector<SentInstantMessage>& instantMessages() const { return instantMessages_; }
    const std::vector<SentMail>& mails() const { return mails_; }

  private:
    AfterSend afterInstantMessage_ = AfterSend::kCloseWindow;
    AfterSend afterMail_ = AfterSend::kModal;
    std::vector<SentInstantMessage> instantMessages_;
    std::vector<SentMail> mails_;
};

// The client's records behind its member list, each kRecordSize bytes: the
// entry record, whose address is the list entry's item data, holds the
// address of the name record (32-bit, little-endian) at offset 24; the name
// record holds the name, in the code page, in a field of 16 bytes at offset
// 6, ended by a NUL when shorter. The bytes around them are filled with a
// marker, so a read at the wrong place shows.
inline constexpr std::size_t kRecordSize = 32;
std::string EntryRecord(std::uint32_t nameRecordAddress);
std::string NameRecord(std::string_view codePageName);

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
