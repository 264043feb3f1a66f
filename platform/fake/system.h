#pragma once

#include "platform/fake/clock.h"
#include "platform/fake/desktop.h"
#include "platform/fake/event_loop.h"
#include "platform/services.h"

namespace platform::fake {

// The fake platform assembled: a desktop whose posted messages and a clock
// whose time both go through one event loop, and the services that hand them
// to the client routines.
struct System {
    Clock clock;
    EventLoop events{clock};
    Desktop desktop{events};
    platform::Services services{desktop, events, clock};
};

}  // namespace platform::fake
