#include "ui/announcements.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"

namespace ui {
namespace {

TEST(AnnouncementText, EveryLineByteForByte) {
    const std::string head =
        "</B></u></s></i>< a href=www.tidewellfader.example><font color=#000000></u>";
    const struct {
        AnnouncementLine line;
        std::string text;
    } cases[] = {
        {AnnouncementLine::ByLine, head + " -- -^v´`·\u00AD› Tidewell Fader by Quill</a>"},
        {AnnouncementLine::Loaded, head + " -- -^v´`·\u00AD› Loaded</a>"},
        {AnnouncementLine::Unloaded, head + " -- -^v´`·\u00AD› Unloaded</a>"},
        {AnnouncementLine::GetItToday, head + " -- -^v´`·\u00AD› Get it today</a>"},
        {AnnouncementLine::NowFading, head + "-- -^v´`·\u00AD› Now Fading:"},
        {AnnouncementLine::StopedFading, head + "-- -^v´`·\u00AD› Stoped fading"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnnouncementText(c.line), c.text);
        // In the chat room's code page the ornament ends in the bytes B4 60 B7 AD 9B.
        const std::string bytes = platform::ToCodePage(c.text);
        EXPECT_NE(bytes.find("-- -^v\xB4\x60\xB7\xAD\x9B "), std::string::npos) << c.text;
        EXPECT_EQ(bytes.find('?'), std::string::npos) << c.text;
    }
}

}  // namespace
}  // namespace ui
