#include "winutil/today.h"

#include <algorithm>

#include "core/utf8.h"

namespace winutil {

std::string TodayWithDashes(platform::Calendar& calendar) {
    std::string date = calendar.TodayShortDate();
    std::replace(date.begin(), date.end(), '/', '-');
    return date;
}

std::string TodayWithoutYear(platform::Calendar& calendar) {
    const std::string date = TodayWithDashes(calendar);
    const std::size_t count = core::CharCount(date);
    return std::string(core::CharSubstr(date, 0, count > 3 ? count - 3 : 0));
}

}  // namespace winutil
