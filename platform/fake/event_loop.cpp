#include "platform/fake/event_loop.h"

#include <utility>

namespace platform::fake {

void EventLoop::ProcessPendingEvents() {
    ++passes_;
    // Handlers posted while these run wait for the next pass, as in a real queue.
    auto handlers = std::exchange(pending_, {});
    for (auto& handler : handlers) {
        handler();
    }
}

void EventLoop::Post(std::function<void()> handler) { pending_.push_back(std::move(handler)); }

}  // namespace platform::fake
