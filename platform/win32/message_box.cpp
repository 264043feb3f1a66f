#include "platform/win32/message_box.h"

#include <string>

#include "platform/win32/system_code_page.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

void MessageBoxService::Show(std::string_view text) {
    const std::string bytes = ToSystemCodePage(text);
    const std::string caption(kCaption);
    MessageBoxA(ToHwnd(owner_), bytes.c_str(), caption.c_str(), MB_OK);
}

}  // namespace platform::win32
