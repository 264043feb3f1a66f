#include "platform/win32/calendar.h"

#include "platform/codepage.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

std::string Calendar::TodayShortDate() {
    char text[80] = {};
    const int written =
        GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, sizeof text);
    return written > 0 ? FromCodePage(text) : std::string();
}

}  // namespace platform::win32
