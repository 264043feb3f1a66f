#include "client/keyword.h"

#include "client/window_search.h"
#include "client/window_text.h"

namespace client {

void KeywordGo(const platform::Services& services, std::string_view keyword) {
    const platform::WindowHandle frame =
        services.windows.FindTopLevel("AOL Frame25", "America  Online");
    const platform::WindowHandle toolbar = FindChildByClass(services, frame, "AOL Toolbar");
    const platform::WindowHandle inner = FindChildByClass(services, toolbar, "_AOL_Toolbar");
    const platform::WindowHandle combo = FindChildByClass(services, inner, "_AOL_Combobox");
    const platform::WindowHandle box = FindChildByClass(services, combo, "Edit");
    SetText(services, box, keyword);
    services.windows.Send(box, platform::kWmChar, ' ', 0);
    services.windows.Send(box, platform::kWmChar, '\r', 0);
}

}  // namespace client
