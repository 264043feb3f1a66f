#include "platform/win32/number_control.h"

#include <commctrl.h>

#include <array>
#include <stdexcept>

#include "platform/property_error.h"

namespace platform::win32 {

namespace {

// How long a control of another program may take to answer.
constexpr UINT kAnswerTimeoutMs = 2000;

int Ask(HWND control, UINT message) {
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutA(control, message, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &answer) ==
        0) {
        throw std::runtime_error("the control did not answer");
    }
    return static_cast<int>(answer);
}

}  // namespace

double NumberControl::Value() const {
    std::array<char, 64> name = {};
    if (window_ == nullptr ||
        GetClassNameA(window_, name.data(), static_cast<int>(name.size())) == 0) {
        throw MissingPropertyError("Value");
    }
    // Class names are compared without regard to case, as the system does.
    const auto is = [&](const char* className) { return lstrcmpiA(name.data(), className) == 0; };
    if (is(WC_SCROLLBARA)) {
        return Ask(window_, SBM_GETPOS);
    }
    if (is(TRACKBAR_CLASSA)) {
        return Ask(window_, TBM_GETPOS);
    }
    if (is(UPDOWN_CLASSA)) {
        // The 32-bit position: the older message gives 16 bits and an error
        // flag in the high word.
        return Ask(window_, UDM_GETPOS32);
    }
    throw MissingPropertyError("Value");
}

}  // namespace platform::win32
