#include "client/client_windows.h"

#include <optional>

#include "client/window_search.h"

namespace client {

platform::WindowHandle FindMainFrame(const platform::Services& services) {
    return services.windows.FindTopLevel(kMainFrameClass, std::nullopt);
}

platform::WindowHandle MdiArea(const platform::Services& services) {
    return FindChildByClass(services, FindMainFrame(services), kMdiClientClass);
}

}  // namespace client
