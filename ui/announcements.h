#pragma once

#include <string>
#include <string_view>

namespace ui {

// The program's home page: the announcement lines link to it and the logo
// button goes there.
inline constexpr std::string_view kHomePage = "www.tidewellfader.example";

// The fixed lines by which the main window tells the chat room what it does.
enum class AnnouncementLine { ByLine, Loaded, Unloaded, GetItToday, NowFading, StopedFading };

// The whole HTML of a line, as the chat room receives it after the font tag.
std::string AnnouncementText(AnnouncementLine line);

}  // namespace ui
