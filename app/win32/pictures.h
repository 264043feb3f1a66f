#pragma once

#include <string_view>

#include "platform/win32/scoped_handle.h"
#include "platform/win32/windows_api.h"

namespace app::win32 {

// The pictures of the main window, drawn by the program itself.

// A blue texture of waves and grain, as a bitmap of the given size; null
// when Windows made none.
platform::win32::ScopedGdi<HBITMAP> MakeBlueTexture(int width, int height);

// A picture button: the texture stretched over the rectangle, a raised edge
// and the word in white capitals.
void DrawWordPicture(HDC target, const RECT& area, HBITMAP texture, std::string_view word);

// The logo: the program's name in italics, its letters running from pale
// blue to white, on the texture.
void DrawLogoPicture(HDC target, const RECT& area, HBITMAP texture, std::string_view name);

// Stretches the texture over the rectangle.
void StretchTexture(HDC target, const RECT& area, HBITMAP texture);

}  // namespace app::win32
