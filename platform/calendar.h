#pragma once

#include <string>

namespace platform {

// Today's date as the system writes it.
class Calendar {
  public:
    virtual ~Calendar() = default;

    // Today's date in the user's short date form (GetDateFormat with
    // DATE_SHORTDATE), UTF-8: "2/21/00" on a system set to M/d/yy.
    virtual std::string TodayShortDate() = 0;
};

}  // namespace platform
