#pragma once

#include "platform/clock.h"
#include "platform/event_loop.h"
#include "platform/window_manager.h"

namespace platform {

// What the client automation needs of the platform, handed to every routine.
struct Services {
    WindowManager& windows;
    EventLoop& events;
    Clock& clock;
};

}  // namespace platform
