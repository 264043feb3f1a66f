#include "client/client_windows.h"

#include <optional>

namespace client {

platform::WindowHandle FindMainFrame(const platform::Services& services) {
    return services.windows.FindTopLevel(kMainFrameClass, std::nullopt);
}

}  // namespace client
