#pragma once

#include "platform/calendar.h"

namespace platform::win32 {

// GetDateFormatA with the user's short date form.
class Calendar : public platform::Calendar {
  public:
    std::string TodayShortDate() override;
};

}  // namespace platform::win32
