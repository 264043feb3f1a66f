#include "client/mail.h"

#include <optional>

#include "client/client_windows.h"
#include "client/press.h"
#include "client/wait_until.h"
#include "client/window_search.h"
#include "client/window_steps.h"
#include "client/window_text.h"

namespace client {

using platform::Services;
using platform::WindowHandle;

namespace {

constexpr std::string_view kMailTitle = "Write Mail";
constexpr int kSubjectPlace = 4;
constexpr int kSendButtonPlace = 18;
// The mail window is taken as fully built once it has this many buttons.
constexpr int kMailWindowButtons = 14;

WindowHandle Child(const Services& services, WindowHandle parent, std::string_view className) {
    return services.windows.FindChild(parent, 0, className, std::nullopt);
}

WindowHandle InnerToolbar(const Services& services) {
    return Child(services, Child(services, FindMainFrame(services), kToolbarClass),
                 kInnerToolbarClass);
}

WindowHandle MailWindow(const Services& services) {
    return services.windows.FindChild(MdiArea(services), 0, kDocumentClass, kMailTitle);
}

}  // namespace

SendOutcome SendMail(const Services& services, std::string_view recipient, std::string_view subject,
                     std::string_view message) {
    const WindowHandle toolbar = FindChildByClassContaining(
        services, FindChildByClassContaining(services, FindMainFrame(services), kToolbarClass),
        kInnerToolbarClass);
    ClickWindow(
        services,
        StepSiblings(services, FindChildByClassContaining(services, toolbar, kIconClass), 1));

    WindowHandle area = 0;
    WindowHandle mail = 0;
    WindowHandle recipientField = 0;
    WindowHandle messageField = 0;
    WindowHandle firstIcon = 0;
    const bool opened = WaitUntil(services, kWindowOpenLimit, [&] {
        area = MdiArea(services);
        mail = FindChildByTitle(services, area, kMailTitle);
        recipientField = FindChildByClassContaining(services, mail, kEditClass);
        messageField = FindChildByClassContaining(services, mail, kRichTextClass);
        firstIcon = FindChildByClassContaining(services, mail, kIconClass);
        return mail != 0 && recipientField != 0 && messageField != 0 && firstIcon != 0;
    });
    if (!opened) {
        return SendOutcome::kNoWindow;
    }
    SetText(services, recipientField, recipient);
    SetText(services, StepSiblings(services, recipientField, kSubjectPlace), subject);
    SetText(services, messageField, message);
    ClickWindow(services, StepSiblings(services, firstIcon, kSendButtonPlace));

    SendOutcome outcome = SendOutcome::kNoAnswer;
    WaitUntil(services, kSendAnswerLimit, [&] {
        const WindowHandle error = FindChildByTitle(services, area, "Error");
        if (const WindowHandle modal = services.windows.FindTopLevel(kModalClass, std::nullopt)) {
            ClickWindow(services, FindChildByClassContaining(services, modal, kIconClass));
            services.windows.Send(mail, platform::kWmClose, 0, 0);
            outcome = SendOutcome::kModalAnswered;
            return true;
        }
        if (error != 0) {
            services.windows.Send(error, platform::kWmClose, 0, 0);
            services.windows.Send(mail, platform::kWmClose, 0, 0);
            outcome = SendOutcome::kErrorClosed;
            return true;
        }
        return false;
    });
    return outcome;
}

bool FillMail(const Services& services, std::string_view recipient, std::string_view subject,
              std::string_view message) {
    // A press posted to no window would land in this program's own queue.
    if (const WindowHandle button =
            NthChildOfClass(services, InnerToolbar(services), kIconClass, 2)) {
        PostPressWindow(services, button);
    }
    services.events.ProcessPendingEvents();

    WindowHandle recipientField = 0;
    WindowHandle subjectField = 0;
    WindowHandle messageField = 0;
    const bool opened = WaitUntil(services, kWindowOpenLimit, [&] {
        const WindowHandle mail = MailWindow(services);
        recipientField = NthChildOfClass(services, mail, kEditClass, 1);
        subjectField = NthChildOfClass(services, mail, kEditClass, 3);
        messageField = Child(services, mail, kRichTextClass);
        // The walk to the last button goes round past the last one, so a
        // window with fewer buttons can pass; only landing on the second
        // button or on none fails.
        const WindowHandle secondIcon = NthChildOfClass(services, mail, kIconClass, 2);
        const WindowHandle lastIcon =
            NthChildOfClassWrapping(services, mail, kIconClass, kMailWindowButtons);
        return mail != 0 && subjectField != 0 && messageField != 0 &&
               Child(services, mail, kComboBoxClass) != 0 && secondIcon != 0 && lastIcon != 0 &&
               lastIcon != secondIcon;
    });
    if (!opened) {
        return false;
    }
    SetText(services, recipientField, recipient);
    services.events.ProcessPendingEvents();
    SetText(services, subjectField, subject);
    services.events.ProcessPendingEvents();
    SetText(services, messageField, message);
    return true;
}

void PressFirstMailButton(const Services& services) {
    ClickWindow(services, Child(services, MailWindow(services), kIconClass));
}

}  // namespace client
