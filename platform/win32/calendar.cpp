#include "platform/win32/calendar.h"

#include "platform/win32/system_code_page.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

std::string Calendar::TodayShortDate() {
    char text[80] = {};
    const int written =
        GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, sizeof text);
    return written > 0 ? FromSystemCodePage(text) : std::string();
}

}  // namespace platform::win32
