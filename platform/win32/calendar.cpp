#include "platform/win32/calendar.h"

#include "platform/win32/system_code_page.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

std::string Calendar::TodayShortDate() {
    char text[80] = {};
    // Written in the system's code page, the one it is read back from: the
    // user's own may differ (a Greek date on a Western system).
    const int written = GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE | LOCALE_USE_CP_ACP,
                                       nullptr, nullptr, text, sizeof text);
    return written > 0 ? FromSystemCodePage(text) : std::string();
}

}  // namespace platform::win32
