#pragma once

#include <string>
#include <string_view>

#include "platform/drawing_surface.h"
#include "platform/event_loop.h"

namespace preview {

// Lines of the drawing lie this many pixels apart.
inline constexpr double kLineHeight = 16;

// Draws faded text into the surface as a chat room shows it: from a cleared
// surface, in Webdings 10 points, plain and black to begin with, each
// character in the color, style and face that the tags ahead of it set,
// "<sup>" and "<sub>" one pixel up and down, a carriage return or "+chr13+"
// starting a line 16 pixels lower. The surface keeps the last font settings
// and gets its unit of measure back. Events run once for every carriage
// return the text holds.
void DrawFadedText(platform::DrawingSurface& surface, std::string_view text,
                   platform::EventLoop& events);

// DrawFadedText with Arial as the starting face.
void DrawFadedTextArial(platform::DrawingSurface& surface, std::string_view text,
                        platform::EventLoop& events);

// The characters that DrawFadedText draws, appended to `out` as plain text:
// each in turn, after a line feed for every line the drawing moved down
// since the character before it. Events run as in DrawFadedText.
void AppendDrawnText(std::string& out, std::string_view text, platform::EventLoop& events);

}  // namespace preview
