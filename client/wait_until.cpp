#include "client/wait_until.h"

#include <algorithm>

namespace client {

bool WaitUntil(const platform::Services& services, std::chrono::steady_clock::duration limit,
               const std::function<bool()>& done) {
    const auto deadline = services.clock.Now() + limit;
    for (;;) {
        services.events.ProcessPendingEvents();
        if (done()) {
            return true;
        }
        const auto remaining = deadline - services.clock.Now();
        if (remaining <= remaining.zero()) {
            return false;
        }
        services.events.WaitForEvent(
            std::min(kClientPollInterval, std::chrono::ceil<std::chrono::milliseconds>(remaining)));
    }
}

}  // namespace client
