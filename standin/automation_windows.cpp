#include "standin/automation_windows.h"

#include <string>

#include "core/utf8.h"
#include "platform/codepage.h"

namespace standin {

using platform::WindowHandle;
using platform::fake::Message;

namespace {

// The client's records as the member list reaches them; the bytes that
// the automation does not read are filled with a marker, so a read at the
// wrong place shows.
constexpr std::size_t kRecordSize = 32;
constexpr std::uint64_t kNameRecordOffset = 24;
constexpr std::uint64_t kNameOffset = 6;
constexpr std::size_t kNameSize = 16;
constexpr char kFiller = '\xCC';

std::string LittleEndian32(std::uint32_t value) {
    std::string bytes(4, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
    return bytes;
}

}  // namespace

AutomationWindows::AutomationWindows(ChatClient& client, platform::fake::Desktop& desktop,
                                     platform::fake::EventLoop& events,
                                     platform::fake::ProcessMemory& memory)
    : client_(client), desktop_(desktop), events_(events), memory_(memory) {
    memory_.AddProcess(ChatClient::kProcessId);
    client_.AddKeywordListener([this](std::string_view keyword) {
        const std::string lower = core::ToLower(keyword);
        if (lower == "im") {
            OpenLater([this] { OpenInstantMessage(); });
        } else if (lower == "buddyview") {
            OpenLater([this] { OpenBuddyList(); });
        }
    });
    observers_.push_back(
        desktop_.AddObserver(client_.toolbarIcons().at(1), [this](WindowHandle, const Message& m) {
            if (m.id == platform::kWmLButtonUp) {
                OpenLater([this] { OpenWriteMail(); });
            }
        }));
}

AutomationWindows::~AutomationWindows() {
    for (const int id : observers_) {
        desktop_.RemoveObserver(id);
    }
}

WindowHandle AutomationWindows::AddWelcome(std::string_view screenName) {
    return client_.AddDocument("Welcome, " + std::string(screenName) + "!");
}

std::uint32_t AutomationWindows::AddMember(const ChatRoom& room, std::string_view name) {
    const auto pid = ChatClient::kProcessId;
    const std::uint32_t entry = memory_.Allocate(pid, kRecordSize);
    const std::uint32_t nameRecord = memory_.Allocate(pid, kRecordSize);
    memory_.Write(pid, entry, std::string(kRecordSize, kFiller));
    memory_.Write(pid, entry + kNameRecordOffset, LittleEndian32(nameRecord));
    memory_.Write(pid, nameRecord, std::string(kRecordSize, kFiller));
    std::string field = platform::ToCodePage(name).substr(0, kNameSize);
    if (field.size() < kNameSize) {
        field.push_back('\0');
    }
    memory_.Write(pid, nameRecord + kNameOffset, field);
    client_.AddMemberEntry(room, entry);
    return entry;
}

InstantMessageWindow AutomationWindows::OpenInstantMessage() {
    InstantMessageWindow im;
    im.window = client_.AddDocument("Send Instant Message");
    Add(im.window, "_AOL_Static", "To:");
    im.recipient = Add(im.window, "_AOL_Edit");
    im.message = Add(im.window, "RICHCNTL");
    // The send button lies 9 places after the first button, with a label
    // among the buttons ahead of it and one more button behind it.
    im.firstButton = AddButton(im.window, [] {});
    for (int i = 0; i < 7; ++i) {
        AddButton(im.window, [] {});
    }
    Add(im.window, "_AOL_Static", "");
    im.sendButton = AddButton(im.window, [this, im] {
        instantMessages_.push_back({desktop_.Text(im.recipient), desktop_.Text(im.message)});
        Answer(afterInstantMessage_, im.window);
    });
    AddButton(im.window, [] {});
    return im;
}

BuddyListWindow AutomationWindows::OpenBuddyList() {
    BuddyListWindow buddies;
    buddies.window = client_.AddDocument("Buddy List Window", {"_AOL_Static", "_AOL_Listbox"});
    AddButton(buddies.window, [] {});
    AddButton(buddies.window, [] {});
    buddies.messageButton =
        AddButton(buddies.window, [this] { OpenLater([this] { OpenInstantMessage(); }); });
    AddButton(buddies.window, [] {});
    return buddies;
}

MailWindow AutomationWindows::OpenWriteMail() {
    MailWindow mail;
    mail.window = client_.AddDocument("Write Mail");
    mail.recipient = Add(mail.window, "_AOL_Edit");
    Add(mail.window, "_AOL_Static", "Copy To:");
    Add(mail.window, "_AOL_Edit");
    Add(mail.window, "_AOL_Static", "Subject:");
    mail.subject = Add(mail.window, "_AOL_Edit");
    mail.message = Add(mail.window, "RICHCNTL");
    Add(mail.window, "_AOL_Combobox");
    // The send button lies 18 places after the first button, with a label
    // among the buttons ahead of it and one more button behind it.
    mail.firstButton = AddButton(mail.window, [] {});
    for (int i = 0; i < 16; ++i) {
        AddButton(mail.window, [] {});
    }
    Add(mail.window, "_AOL_Static", "");
    mail.sendButton = AddButton(mail.window, [this, mail] {
        mails_.push_back({desktop_.Text(mail.recipient), desktop_.Text(mail.subject),
                          desktop_.Text(mail.message)});
        Answer(afterMail_, mail.window);
    });
    AddButton(mail.window, [] {});
    mailWindows_.push_back(mail);
    return mail;
}

WindowHandle AutomationWindows::ShowMessageBox() {
    const WindowHandle box = Add(0, "#32770", "America Online");
    Add(box, "Static", "The member is not currently signed on.");
    Add(box, "Button", "OK");
    return box;
}

ModalWindow AutomationWindows::ShowModal() {
    ModalWindow modal;
    modal.window = Add(0, "_AOL_Modal", "America Online");
    Add(modal.window, "_AOL_Static", "Your mail has been sent.");
    const WindowHandle window = modal.window;
    modal.button = AddButton(window, [this, window] { desktop_.DestroyWindow(window); });
    return modal;
}

WindowHandle AutomationWindows::ShowErrorWindow() {
    return client_.AddDocument("Error", {"_AOL_Static", "_AOL_Icon"});
}

WindowHandle AutomationWindows::Add(WindowHandle parent, std::string_view className,
                                    std::string_view title, platform::fake::Procedure procedure) {
    return desktop_.AddWindow(parent, className, title, std::move(procedure),
                              ChatClient::kProcessId);
}

WindowHandle AutomationWindows::AddButton(WindowHandle parent, std::function<void()> pressed) {
    return Add(parent, "_AOL_Icon", "",
               [this, pressed = std::move(pressed)](WindowHandle button, const Message& m) {
                   if (m.id == platform::kWmLButtonUp) {
                       pressed();
                       return std::intptr_t{0};
                   }
                   return desktop_.DefaultProcedure(button, m);
               });
}

void AutomationWindows::Later(std::function<void()> action) {
    events_.PostAfter(delay_, std::move(action));
}

void AutomationWindows::OpenLater(std::function<void()> open) {
    if (opensWindows_) {
        Later(std::move(open));
    }
}

void AutomationWindows::Answer(AfterSend after, WindowHandle sentFrom) {
    switch (after) {
        case AfterSend::kNothing:
            break;
        case AfterSend::kCloseWindow:
            Later([this, sentFrom] { desktop_.DestroyWindow(sentFrom); });
            break;
        case AfterSend::kMessageBox:
            Later([this] { ShowMessageBox(); });
            break;
        case AfterSend::kErrorWindow:
            Later([this] { ShowErrorWindow(); });
            break;
        case AfterSend::kModal:
            Later([this] { ShowModal(); });
            break;
        case AfterSend::kErrorAndModal:
            Later([this] {
                ShowErrorWindow();
                ShowModal();
            });
            break;
    }
}

}  // namespace standin
