#include "client/window_commands.h"

#include <optional>

#include "client/chat_room.h"
#include "client/chat_send.h"
#include "client/client_windows.h"
#include "client/press.h"
#include "client/window_search.h"
#include "client/window_steps.h"
#include "client/window_text.h"

namespace client {

using platform::Services;
using platform::WindowHandle;

namespace {

constexpr std::string_view kCannedLine =
    "<body bgcolor=#fffffe link=#00FF00><font color=#ff9900></b></i></u>[dask mirel]k‹-´¯`v¬›tazu "
    "<b>•</b> links blue";

WindowHandle FirstRoomIcon(const Services& services) {
    return FindChildByClass(services, FindChatRoom(services), kIconClass);
}

// The first document window in window order, or 0 when no chat room is
// open: the commands on it act only while the client is in a room.
WindowHandle TopWindowWhileInRoom(const Services& services) {
    if (FindChatRoom(services) == 0) {
        return 0;
    }
    return services.windows.FindChild(MdiArea(services), 0, kDocumentClass, std::nullopt);
}

}  // namespace

void PressRoomIcon1(const Services& services) {
    PressWindow(services, FirstRoomIcon(services));
}

void PressRoomIcon2(const Services& services) {
    ClickWindow(services, StepSiblings(services, FirstRoomIcon(services), 1));
}

void PressRoomIcon3(const Services& services) {
    PressWindow(services, StepSiblings(services, FirstRoomIcon(services), 2));
}

void PressRoomIcon4(const Services& services) {
    PressWindow(services, StepSiblings(services, FirstRoomIcon(services), 3));
}

void PressRoomCombo(const Services& services) {
    PressWindow(services, FindChildByClass(services, FindChatRoom(services), kComboBoxClass));
}

void SetRoomLabel(const Services& services, std::string_view text) {
    SetText(services, FindChildByClassContaining(services, FindChatRoom(services), kStaticClass),
            text);
}

void SetTopWindowTitle(const Services& services, std::string_view text) {
    if (const WindowHandle top = TopWindowWhileInRoom(services)) {
        SetText(services, top, text);
    }
}

void MaximizeTopWindow(const Services& services) {
    if (const WindowHandle top = TopWindowWhileInRoom(services)) {
        services.windows.ShowWindow(top, platform::kSwShowMaximized);
    }
}

void MinimizeTopWindow(const Services& services) {
    if (const WindowHandle top = TopWindowWhileInRoom(services)) {
        services.windows.ShowWindow(top, platform::kSwShowMinimized);
    }
}

void SetClientTitle(const Services& services, std::string_view text) {
    SetText(services, FindMainFrame(services), text);
}

void PressToolbarIcon7(const Services& services) {
    const WindowHandle toolbar =
        services.windows.FindChild(FindMainFrame(services), 0, kToolbarClass, std::nullopt);
    const WindowHandle inner =
        services.windows.FindChild(toolbar, 0, kInnerToolbarClass, std::nullopt);
    if (const WindowHandle icon = NthChildOfClass(services, inner, kIconClass, 7)) {
        PostPressWindow(services, icon);
    }
}

void SendCannedLine(const Services& services) {
    ChatSend(services, kCannedLine);
}

}  // namespace client
