#pragma once

#include <string_view>

#include "platform/services.h"

namespace client {

// Returns once `seconds` have passed on the monotonic clock, letting the
// program's events run meanwhile; between events it sleeps. A duration of 0
// or less returns at once, without letting events run.
void Pause(const platform::Services& services, double seconds);

// The same wait.
void WaitSeconds(const platform::Services& services, double seconds);

// The same wait for the number that the text begins with, read with "." as
// the decimal point whatever the regional settings; the rest of the text is
// ignored, and a text that does not begin with a number does not wait.
void WaitSeconds(const platform::Services& services, std::string_view seconds);

}  // namespace client
