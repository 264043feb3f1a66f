#pragma once

#include <string>

#include "platform/calendar.h"

namespace winutil {

// Today's date in the short date form with every "/" turned into "-":
// "2-21-00" on a system set to M/d/yy.
std::string TodayWithDashes(platform::Calendar& calendar);

// TodayWithDashes less its last three characters, which leaves month and day
// where the form ends in a separator and a two-digit year: "2-21". Empty
// when the date text has three characters or fewer.
std::string TodayWithoutYear(platform::Calendar& calendar);

}  // namespace winutil
