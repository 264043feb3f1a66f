#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/utf8.h"
#include "platform/rich_text_control.h"

namespace platform::fake {

// The formatting of one character of a rich-text control.
struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeThru = false;
    std::int32_t color = 0;
    std::string fontName = "Arial";

    friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

// An in-memory rich-text control that behaves as the system's RichEdit does:
// every character with its own formatting, a selection, and a line break
// stored as one "\r" whether it came as "\r\n", "\n" or "\r". An empty
// selection takes the formatting of the character before it (of the first
// character at position 0, the default formatting in an empty text); setting
// a format there is kept for the next text written, until the selection
// moves. Setting Text gives the new text the default formatting and puts the
// insertion point at 0. Positions past the end are moved back to the end. A
// selection of mixed formatting reports its first character's.
class RichTextModel : public platform::RichTextControl {
  public:
    struct Char {
        std::string text;
        CharFormat format;
    };

    std::string Text() const override;
    void SetText(std::string_view text) override;
    std::int32_t SelStart() const override;
    void SetSelStart(std::int32_t start) override;
    std::int32_t SelLength() const override;
    void SetSelLength(std::int32_t length) override;
    std::string SelText() const override;
    void SetSelText(std::string_view text) override;
    bool SelBold() const override { return Selected("SelBold").bold; }
    void SetSelBold(bool on) override {
        Apply("SelBold", [&](CharFormat& f) { f.bold = on; });
    }
    bool SelItalic() const override { return Selected("SelItalic").italic; }
    void SetSelItalic(bool on) override {
        Apply("SelItalic", [&](CharFormat& f) { f.italic = on; });
    }
    bool SelUnderline() const override { return Selected("SelUnderline").underline; }
    void SetSelUnderline(bool on) override {
        Apply("SelUnderline", [&](CharFormat& f) { f.underline = on; });
    }
    bool SelStrikeThru() const override { return Selected("SelStrikeThru").strikeThru; }
    void SetSelStrikeThru(bool on) override {
        Apply("SelStrikeThru", [&](CharFormat& f) { f.strikeThru = on; });
    }
    std::int32_t SelColor() const override { return Selected("SelColor").color; }
    void SetSelColor(std::int32_t color) override {
        Apply("SelColor", [&](CharFormat& f) { f.color = color; });
    }
    std::string SelFontName() const override { return Selected("SelFontName").fontName; }
    // A face name longer than the control's room is cut to fit.
    void SetSelFontName(std::string_view name) override {
        Apply("SelFontName", [&](CharFormat& f) { f.fontName = core::CharSubstr(name, 0, 31); });
    }

    // Appends text in the given formatting, as a test's starting content.
    void Append(std::string_view text, const CharFormat& format);
    const std::vector<Char>& chars() const { return chars_; }
    // Makes every later use of the member throw MissingPropertyError.
    void RemoveMember(std::string name) { missing_.insert(std::move(name)); }
    // Number of member writes so far.
    int writes() const { return writes_; }

  private:
    void Use(const char* member) const;
    // What an empty selection shows and the next written text takes.
    CharFormat InsertionFormat() const;
    CharFormat Selected(const char* member) const;
    // Counts the write and changes the insertion point's format, or with a
    // selection every selected character's.
    void Apply(const char* member, const std::function<void(CharFormat&)>& change);
    // Inserts the characters at a position; returns how many went in.
    std::size_t Insert(std::size_t position, std::string_view text, const CharFormat& format);

    std::vector<Char> chars_;
    std::size_t start_ = 0;
    std::size_t length_ = 0;
    // A format set on the empty selection, until the selection moves.
    std::optional<CharFormat> pending_;
    std::set<std::string, std::less<>> missing_;
    int writes_ = 0;
};

}  // namespace platform::fake
