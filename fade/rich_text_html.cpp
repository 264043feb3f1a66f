#include "fade/rich_text_html.h"

#include "fade/color_codes.h"
#include "fade/color_helpers.h"
#include "fade/fade_piece.h"

namespace fade {

namespace {

struct StyleTag {
    bool (platform::RichTextControl::*read)() const;
    const char* open;
    const char* close;
};

constexpr StyleTag kStyleTags[] = {
    {&platform::RichTextControl::SelBold, "<b>", "</b>"},
    {&platform::RichTextControl::SelUnderline, "<u>", "</u>"},
    {&platform::RichTextControl::SelStrikeThru, "<s>", "</s>"},
    {&platform::RichTextControl::SelItalic, "<i>", "</i>"},
};

}  // namespace

std::string RichTextToHtml(platform::RichTextControl& control, std::int16_t first,
                           std::int16_t last) {
    std::string html;
    bool styles[std::size(kStyleTags)] = {};
    std::int32_t color = 0;
    std::string fontName;
    // A 32-bit position, so that a range ending at 32767 ends.
    for (std::int32_t i = first; i <= last; ++i) {
        control.SetSelStart(i);
        control.SetSelLength(1);
        for (std::size_t s = 0; s < std::size(kStyleTags); ++s) {
            const bool on = (control.*kStyleTags[s].read)();
            if (on != styles[s] || i == first) {
                html += on ? kStyleTags[s].open : kStyleTags[s].close;
                styles[s] = on;
            }
        }
        const std::int32_t selColor = control.SelColor();
        if (selColor != color || i == first) {
            // Blue lies in the 16-bit range for every 32-bit value.
            const Rgb rgb = ColorToRgb(selColor);
            html +=
                ColorTag(static_cast<std::int16_t>(rgb.red), static_cast<std::int16_t>(rgb.green),
                         static_cast<std::int16_t>(rgb.blue));
            color = selColor;
        }
        std::string selFont = control.SelFontName();
        if (selFont != fontName) {
            html += "<font face=\"" + selFont + "\">";
            fontName = std::move(selFont);
        }
        html += control.SelText();
    }
    return html;
}

}  // namespace fade
