#pragma once

#include "platform/no_events.h"

namespace cli {

// A command-line run has no window events to let through.
using platform::NoEvents;

}  // namespace cli
