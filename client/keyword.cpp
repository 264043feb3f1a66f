#include "client/keyword.h"

#include "client/client_windows.h"
#include "client/window_search.h"
#include "client/window_text.h"

namespace client {

void KeywordGo(const platform::Services& services, std::string_view keyword) {
    const platform::WindowHandle frame =
        services.windows.FindTopLevel(kMainFrameClass, kMainFrameTitle);
    const platform::WindowHandle toolbar = FindChildByClass(services, frame, kToolbarClass);
    const platform::WindowHandle inner = FindChildByClass(services, toolbar, kInnerToolbarClass);
    const platform::WindowHandle combo = FindChildByClass(services, inner, kComboBoxClass);
    const platform::WindowHandle box = FindChildByClass(services, combo, kComboEditClass);
    SetText(services, box, keyword);
    services.windows.Send(box, platform::kWmChar, ' ', 0);
    services.windows.Send(box, platform::kWmChar, '\r', 0);
}

}  // namespace client
