#pragma once

#include <string>
#include <utility>

#include "platform/calendar.h"

namespace platform::fake {

// A calendar whose date text the test sets.
class Calendar : public platform::Calendar {
  public:
    explicit Calendar(std::string shortDate) : shortDate_(std::move(shortDate)) {}

    std::string TodayShortDate() override { return shortDate_; }

  private:
    std::string shortDate_;
};

}  // namespace platform::fake
