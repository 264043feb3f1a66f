#pragma once

// The project's one include of the Windows API: every Windows-only file
// reaches <windows.h> through here, so the macros that tame it are set once.
//
// platform/win32/ implements the platform interfaces with it:
// - window_manager.h: WindowManager over user32's ANSI calls, its message
//   numbers held to <windows.h> by static_assert;
// - event_loop.h: EventLoop over the thread's message queue;
// - clock.h: Clock over the performance counter;
// - message_box.h: MessageBoxService over MessageBoxA;
// - drawing_surface.h: DrawingSurface over GDI, with a memory bitmap for
//   persistent drawing and its own Webdings squares where the font is missing;
// - color_dialog.h: ColorDialog over ChooseColorA;
// - subclass_control.h: SubclassControl over the hook DLL, which reports the
//   watched box's keys from the client's thread;
// - process_memory.h: ProcessMemory over OpenProcess and ReadProcessMemory;
// - program_starter.h: ProgramStarter over CreateProcessW;
// - calendar.h: Calendar over GetDateFormatA;
// - rich_text_control.h: RichTextControl over a RichEdit of the system's rich
//   edit library, in UTF-16;
// - list_box.h: ListBox over a LISTBOX, in the system's code page;
// - number_control.h: NumberControl over a scroll bar's, a trackbar's or an
//   up-down control's position;
// - form_canvas.h: FormCanvas over a window's device context;
// - terminal.cpp: the console's ANSI colors;
// - scoped_handle.h: owners of handles, views, hooks, windows, GDI objects and DCs;
// - private_mapping.h: shared memory only the current user may open.
//
// Each interface also has an in-memory version in platform/fake/.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "platform/window_manager.h"

namespace platform::win32 {

// A window handle is 32 bits wide on every Windows, 64-bit included, and is
// widened by sign extension (LongToHandle), so HWND_TOPMOST (-1) survives the
// trip through WindowHandle.
inline HWND ToHwnd(WindowHandle window) {
    return static_cast<HWND>(LongToHandle(static_cast<LONG>(window)));
}

inline WindowHandle FromHwnd(HWND window) {
    return static_cast<WindowHandle>(HandleToLong(window));
}

}  // namespace platform::win32
