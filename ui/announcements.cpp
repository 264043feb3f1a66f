#include "ui/announcements.h"

namespace ui {

namespace {

struct LineText {
    const char* message;
    bool closed;  // a closed line has a space before the ornament and ends the link
};

LineText TextOf(AnnouncementLine line) {
    switch (line) {
        case AnnouncementLine::ByLine:
            return {"Tidewell Fader by Quill", true};
        case AnnouncementLine::Loaded:
            return {"Loaded", true};
        case AnnouncementLine::Unloaded:
            return {"Unloaded", true};
        case AnnouncementLine::GetItToday:
            return {"Get it today", true};
        case AnnouncementLine::NowFading:
            return {"Now Fading:", false};
        case AnnouncementLine::StopedFading:
            return {"Stoped fading", false};
    }
    return {"", false};
}

}  // namespace

std::string AnnouncementText(AnnouncementLine line) {
    const LineText text = TextOf(line);
    std::string html = "</B></u></s></i>< a href=";
    html += kHomePage;
    html += "><font color=#000000></u>";
    html += text.closed ? " -- -^v" : "-- -^v";
    html += "´`·\u00AD› ";
    html += text.message;
    if (text.closed) {
        html += "</a>";
    }
    return html;
}

}  // namespace ui
