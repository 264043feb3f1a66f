#include "client/client_windows.h"

#include <optional>

namespace client {

platform::WindowHandle FindMainFrame(const platform::Services& services) {
    return services.windows.FindTopLevel(kMainFrameClass, std::nullopt);
}

platform::WindowHandle MdiArea(const platform::Services& services) {
    return services.windows.FindChild(FindMainFrame(services), 0, kMdiClientClass, std::nullopt);
}

}  // namespace client
