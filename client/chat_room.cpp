#include "client/chat_room.h"

#include "client/client_windows.h"
#include "client/window_search.h"

namespace client {

using platform::Services;
using platform::WindowHandle;

namespace {

constexpr int kSiblingsLookedAt = 100;

bool IsChatRoom(const Services& services, WindowHandle candidate) {
    return FindChildByClass(services, candidate, kRichTextClass) != 0 &&
           FindChildByClass(services, candidate, kListBoxClass) != 0;
}

}  // namespace

WindowHandle FindChatRoom(const Services& services) {
    const WindowHandle area = MdiArea(services);
    WindowHandle candidate = services.windows.FirstChild(area);
    if (IsChatRoom(services, candidate)) {
        return candidate;
    }
    // Every step lets events run, even once the siblings have run out, so a
    // search that finds nothing always costs the same.
    for (int step = 0; step < kSiblingsLookedAt; ++step) {
        services.events.ProcessPendingEvents();
        candidate = services.windows.NextSibling(candidate);
        if (IsChatRoom(services, candidate)) {
            return candidate;
        }
    }
    return 0;
}

WindowHandle ChatInputWindow(const Services& services) {
    // Without a room this searches the top-level windows, the window
    // manager's rule for a null parent.
    const WindowHandle room = FindChatRoom(services);
    const WindowHandle first = services.windows.FindChild(room, 0, kRichTextClass, std::nullopt);
    return services.windows.FindChild(room, first, kRichTextClass, std::nullopt);
}

}  // namespace client
