#pragma once

#include <string_view>

#include "platform/services.h"

namespace client {

// The window classes and titles of the chat client, as its windows carry them.
inline constexpr std::string_view kMainFrameClass = "AOL Frame25";
inline constexpr std::string_view kMainFrameTitle = "America  Online";
inline constexpr std::string_view kMdiClientClass = "MDIClient";
inline constexpr std::string_view kDocumentClass = "AOL Child";
inline constexpr std::string_view kToolbarClass = "AOL Toolbar";
inline constexpr std::string_view kInnerToolbarClass = "_AOL_Toolbar";
inline constexpr std::string_view kIconClass = "_AOL_Icon";
inline constexpr std::string_view kEditClass = "_AOL_Edit";
inline constexpr std::string_view kRichTextClass = "RICHCNTL";
inline constexpr std::string_view kListBoxClass = "_AOL_Listbox";
inline constexpr std::string_view kComboBoxClass = "_AOL_Combobox";
// The edit box inside a combo box: a standard edit control.
inline constexpr std::string_view kComboEditClass = "Edit";
inline constexpr std::string_view kStaticClass = "_AOL_Static";
inline constexpr std::string_view kModalClass = "_AOL_Modal";
// The client's message boxes: standard dialog boxes with this title.
inline constexpr std::string_view kDialogBoxClass = "#32770";
inline constexpr std::string_view kMessageBoxTitle = "America Online";

// The client's main frame: the first top-level window of its class, whatever
// its title; 0 when the client is not running.
platform::WindowHandle FindMainFrame(const platform::Services& services);

// The main frame's MDI client area, the parent of the client's document
// windows: the frame's first child whose class begins with "MDIClient", by
// the same class test as every other search of the client's tree; 0 when
// the client is not running.
platform::WindowHandle MdiArea(const platform::Services& services);

}  // namespace client
