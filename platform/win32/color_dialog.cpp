#include "platform/win32/color_dialog.h"

#include <commdlg.h>

namespace platform::win32 {

void ColorDialog::ShowColor() {
    CHOOSECOLORA choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = ToHwnd(owner_);
    choice.lpCustColors = customColors_.data();
    // No flags: no initial color is handed over, and Cancel keeps the color.
    if (ChooseColorA(&choice)) {
        color_ = static_cast<std::int32_t>(choice.rgbResult & 0xFFFFFF);
    }
}

}  // namespace platform::win32
