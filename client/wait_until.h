#pragma once

#include <chrono>
#include <functional>

#include "platform/services.h"

namespace client {

// How long the routines wait for the client to open a window that they
// asked it for.
inline constexpr std::chrono::seconds kWindowOpenLimit{10};

// How long they wait for the client's answer to a pressed send button.
inline constexpr std::chrono::seconds kSendAnswerLimit{30};

// How often a wait looks at the client's windows again: the client runs in
// its own process, so no event of this program tells when they change.
inline constexpr std::chrono::milliseconds kClientPollInterval{50};

// Lets pending events run and then asks `done`, again and again, until it
// answers true or `limit` has passed on the monotonic clock; between two
// looks it sleeps until the next event, at most kClientPollInterval.
// Returns whether `done` answered true.
bool WaitUntil(const platform::Services& services, std::chrono::steady_clock::duration limit,
               const std::function<bool()>& done);

}  // namespace client
