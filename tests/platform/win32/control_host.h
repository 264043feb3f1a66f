#pragma once

#include "platform/win32/scoped_handle.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// A top-level window of the test program that holds controls under test;
// they go with it.
class ControlHost {
  public:
    ControlHost();
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;

    // A multi-line rich edit control whose default format is plain, 10-point
    // Arial in the automatic (window text) color.
    HWND AddRichEdit();
    // A list box of the standard style, which sorts the items it is given
    // with LB_ADDSTRING.
    HWND AddListBox();

  private:
    ScopedWindow window_;
};

}  // namespace platform::win32
