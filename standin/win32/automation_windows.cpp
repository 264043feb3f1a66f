#include "standin/win32/automation_windows.h"

#include "platform/win32/system_code_page.h"
#include "standin/win32/stand_in_client.h"

namespace standin::win32 {

namespace {

// How long the client takes to answer.
constexpr UINT kAnswerDelayMs = 100;

}  // namespace

void AutomationWindows::KeywordGone(std::string_view keyword) {
    if (const auto opened = WindowForKeyword(keyword)) {
        Later([this, opened = *opened] { Open(opened.title, opened.children); });
    }
}

void AutomationWindows::MailButtonPressed() {
    Later([this] { OpenWriteMail(); });
}

HWND AutomationWindows::OpenInstantMessage() {
    return Open(kInstantMessageTitle, InstantMessageChildren()).window();
}

HWND AutomationWindows::OpenBuddyList() {
    return Open(kBuddyListTitle, BuddyListChildren()).window();
}

HWND AutomationWindows::OpenWriteMail() {
    const auto layout = MailChildren();
    const PartsWindow& mail = Open(kMailTitle, layout);
    const auto at = [&](DocumentPart part) { return mail.PartAt(PlaceOf(layout, part)); };
    mailWindows_.push_back({mail.window(), at(DocumentPart::kRecipient), at(DocumentPart::kSubject),
                            at(DocumentPart::kMessage), mail.PartAt(FirstButtonOf(layout))});
    return mail.window();
}

HWND AutomationWindows::OpenErrorWindow() {
    return Open(kErrorTitle, ErrorChildren()).window();
}

HWND AutomationWindows::ShowModal() {
    return Open(kModalTitle, ModalChildren(), kModalClass).window();
}

HWND AutomationWindows::InstantMessageArrives(std::string_view sender) {
    const HWND focus = GetFocus();
    const HWND window =
        Open(std::string(sender) + " Instant Message", InstantMessageChildren()).window();
    SetFocus(focus);
    return window;
}

void AutomationWindows::TimerWentOff(UINT_PTR timer) {
    KillTimer(client_.window(), timer);
    const auto waiting = waiting_.find(timer);
    if (waiting == waiting_.end()) {
        return;
    }
    const auto action = std::move(waiting->second);
    waiting_.erase(waiting);
    action();
}

PartsWindow& AutomationWindows::Open(std::string_view title, std::span<const DocumentChild> layout,
                                     std::string_view topLevelClass) {
    PartsWindow& window = windows_.emplace_back(topLevelClass.empty());
    if (topLevelClass.empty()) {
        client_.OpenDocument(window, title);
    } else {
        RegisterControlClass(topLevelClass, COLOR_BTNFACE);
        CreateControl(window, topLevelClass, title, nullptr,
                      WS_POPUPWINDOW | WS_CAPTION | WS_VISIBLE);
        SetWindowPos(window.window(), nullptr, 0, 0, 400, 120, SWP_NOMOVE | SWP_NOZORDER);
    }
    for (const DocumentChild& child : layout) {
        std::function<void()> pressed;
        switch (child.part) {
            case DocumentPart::kSendButton:
                pressed = [this, layout, &window] { Sent(layout, window); };
                break;
            case DocumentPart::kMessageButton:
                pressed = [this] { Later([this] { OpenInstantMessage(); }); };
                break;
            case DocumentPart::kCloseButton:
                pressed = [&window] { DestroyWindow(window.window()); };
                break;
            default:
                break;
        }
        window.AddPart(child.className, child.title, std::move(pressed));
    }
    return window;
}

void AutomationWindows::Sent(std::span<const DocumentChild> layout, const PartsWindow& window) {
    const AfterSend after = sends_.Record(layout, [&](DocumentPart part) {
        return WindowTextOf(window.PartAt(PlaceOf(layout, part)));
    });
    Answer(after, window.window());
}

void AutomationWindows::Answer(AfterSend after, HWND sentFrom) {
    const std::span<const AnswerStep> steps = AnswerTo(after);
    if (steps.empty()) {
        return;
    }
    Later([this, steps, sentFrom] {
        for (const AnswerStep step : steps) {
            switch (step) {
                case AnswerStep::kCloseSentWindow:
                    client_.CloseDocument(sentFrom);
                    break;
                case AnswerStep::kMessageBox: {
                    // The system's own message box, modal: the client waits
                    // in it until someone closes it.
                    const std::string text = platform::win32::ToSystemCodePage(kMessageBoxText);
                    const std::string title = platform::win32::ToSystemCodePage(kMessageBoxTitle);
                    MessageBoxA(client_.window(), text.c_str(), title.c_str(), MB_OK);
                    break;
                }
                case AnswerStep::kErrorWindow:
                    OpenErrorWindow();
                    break;
                case AnswerStep::kModal:
                    ShowModal();
                    break;
            }
        }
    });
}

void AutomationWindows::Later(std::function<void()> action) {
    const UINT_PTR timer = nextTimer_++;
    waiting_.emplace(timer, std::move(action));
    SetTimer(client_.window(), timer, kAnswerDelayMs, nullptr);
}

}  // namespace standin::win32
