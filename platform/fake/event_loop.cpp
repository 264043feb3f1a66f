#include "platform/fake/event_loop.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform::fake {

void EventLoop::ProcessPendingEvents() {
    ++passes_;
    MakeDueHandlersPending();
    // Handlers posted while these run wait for the next pass, as in a real queue.
    auto handlers = std::exchange(pending_, {});
    for (auto& handler : handlers) {
        handler();
    }
}

void EventLoop::WaitForEvent(std::chrono::milliseconds timeout) {
    ++waits_;
    if (clock_ == nullptr || !pending_.empty()) {
        return;
    }
    const duration deadline = clock_->Now() + timeout;
    if (!timed_.empty() && timed_.begin()->first <= deadline) {
        clock_->Advance(std::max(timed_.begin()->first - clock_->Now(), duration::zero()));
    } else {
        clock_->Advance(deadline - clock_->Now());
    }
    MakeDueHandlersPending();
}

void EventLoop::Post(std::function<void()> handler) {
    pending_.push_back(std::move(handler));
}

void EventLoop::PostAfter(duration delay, std::function<void()> handler) {
    if (clock_ == nullptr) {
        throw std::logic_error("a timed handler needs an event loop with a clock");
    }
    timed_.emplace(clock_->Now() + delay, std::move(handler));
}

void EventLoop::MakeDueHandlersPending() {
    if (clock_ == nullptr) {
        return;
    }
    const duration now = clock_->Now();
    while (!timed_.empty() && timed_.begin()->first <= now) {
        pending_.push_back(std::move(timed_.begin()->second));
        timed_.erase(timed_.begin());
    }
}

}  // namespace platform::fake
