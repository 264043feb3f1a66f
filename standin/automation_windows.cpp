#include "standin/automation_windows.h"

#include <string>

#include "platform/codepage.h"

namespace standin {

using platform::WindowHandle;
using platform::fake::Message;

namespace {

// The child at the place of the layout's first window of the part, or 0.
WindowHandle At(std::span<const DocumentChild> layout, const std::vector<WindowHandle>& children,
                DocumentPart part) {
    const std::size_t place = PlaceOf(layout, part);
    return place < children.size() ? children[place] : 0;
}

WindowHandle FirstButton(std::span<const DocumentChild> layout,
                         const std::vector<WindowHandle>& children) {
    const std::size_t place = FirstButtonOf(layout);
    return place < children.size() ? children[place] : 0;
}

}  // namespace

AutomationWindows::AutomationWindows(ChatClient& client, platform::fake::Desktop& desktop,
                                     platform::fake::EventLoop& events,
                                     platform::fake::ProcessMemory& memory)
    : client_(client), desktop_(desktop), events_(events), memory_(memory) {
    memory_.AddProcess(ChatClient::kProcessId);
    client_.AddKeywordListener([this](std::string_view keyword) {
        if (const auto opened = WindowForKeyword(keyword)) {
            OpenLater([this, opened = *opened] {
                AddChildren(client_.AddDocument(opened.title), opened.children);
            });
        }
    });
    observers_.push_back(desktop_.AddObserver(client_.toolbarIcons().at(kMailToolbarIcon),
                                              [this](WindowHandle, const Message& m) {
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
    memory_.Write(pid, entry, EntryRecord(nameRecord));
    memory_.Write(pid, nameRecord, NameRecord(platform::ToCodePage(name)));
    client_.AddMemberEntry(room, entry);
    return entry;
}

InstantMessageWindow AutomationWindows::OpenInstantMessage() {
    const auto layout = InstantMessageChildren();
    const WindowHandle window = client_.AddDocument(kInstantMessageTitle);
    const auto children = AddChildren(window, layout);
    return {window, At(layout, children, DocumentPart::kRecipient),
            At(layout, children, DocumentPart::kMessage), FirstButton(layout, children),
            At(layout, children, DocumentPart::kSendButton)};
}

BuddyListWindow AutomationWindows::OpenBuddyList() {
    const auto layout = BuddyListChildren();
    const WindowHandle window = client_.AddDocument(kBuddyListTitle);
    const auto children = AddChildren(window, layout);
    return {window, At(layout, children, DocumentPart::kMessageButton)};
}

MailWindow AutomationWindows::OpenWriteMail() {
    const auto layout = MailChildren();
    const WindowHandle window = client_.AddDocument(kMailTitle);
    const auto children = AddChildren(window, layout);
    mailWindows_.push_back(
        {window, At(layout, children, DocumentPart::kRecipient),
         At(layout, children, DocumentPart::kSubject), At(layout, children, DocumentPart::kMessage),
         FirstButton(layout, children), At(layout, children, DocumentPart::kSendButton)});
    return mailWindows_.back();
}

WindowHandle AutomationWindows::ShowMessageBox() {
    const WindowHandle box = Add(0, kMessageBoxClass, kMessageBoxTitle);
    Add(box, "Static", kMessageBoxText);
    Add(box, "Button", "OK");
    return box;
}

ModalWindow AutomationWindows::ShowModal() {
    const auto layout = ModalChildren();
    const WindowHandle window = Add(0, kModalClass, kModalTitle);
    const auto children = AddChildren(window, layout);
    return {window, At(layout, children, DocumentPart::kCloseButton)};
}

WindowHandle AutomationWindows::ShowErrorWindow() {
    const WindowHandle window = client_.AddDocument(kErrorTitle);
    AddChildren(window, ErrorChildren());
    return window;
}

std::vector<WindowHandle> AutomationWindows::AddChildren(WindowHandle window,
                                                         std::span<const DocumentChild> layout) {
    std::vector<WindowHandle> children;
    for (const DocumentChild& child : layout) {
        switch (child.part) {
            case DocumentPart::kSendButton:
                children.push_back(AddButton(window, [this, window, layout] {
                    Answer(sends_.Record(layout,
                                         [&](DocumentPart part) {
                                             return desktop_.Text(PartOf(window, layout, part));
                                         }),
                           window);
                }));
                break;
            case DocumentPart::kMessageButton:
                children.push_back(
                    AddButton(window, [this] { OpenLater([this] { OpenInstantMessage(); }); }));
                break;
            case DocumentPart::kCloseButton:
                children.push_back(
                    AddButton(window, [this, window] { desktop_.DestroyWindow(window); }));
                break;
            default:
                children.push_back(Add(window, child.className, child.title));
                break;
        }
    }
    return children;
}

WindowHandle AutomationWindows::PartOf(WindowHandle window, std::span<const DocumentChild> layout,
                                       DocumentPart part) {
    WindowHandle child = desktop_.FirstChild(window);
    for (const DocumentChild& each : layout) {
        if (each.part == part) {
            return child;
        }
        child = desktop_.NextSibling(child);
    }
    return 0;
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
    const std::span<const AnswerStep> steps = AnswerTo(after);
    if (steps.empty()) {
        return;
    }
    Later([this, steps, sentFrom] {
        for (const AnswerStep step : steps) {
            switch (step) {
                case AnswerStep::kCloseSentWindow:
                    desktop_.DestroyWindow(sentFrom);
                    break;
                case AnswerStep::kMessageBox:
                    ShowMessageBox();
                    break;
                case AnswerStep::kErrorWindow:
                    ShowErrorWindow();
                    break;
                case AnswerStep::kModal:
                    ShowModal();
                    break;
            }
        }
    });
}

}  // namespace standin
