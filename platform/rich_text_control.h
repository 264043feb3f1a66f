#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A rich-text edit control: its text and the formatting of its selection.
// Positions count characters from 0. With an empty selection the Sel
// formatting is that of the insertion point, which the next text written to
// SelText takes. A control that lacks a member throws MissingPropertyError.
// Versions: platform/win32/rich_text_control.h over the system's RichEdit,
// platform/fake/rich_text_model.h in memory.
class RichTextControl {
  public:
    virtual ~RichTextControl() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;

    // Setting SelStart empties the selection.
    virtual std::int32_t SelStart() const = 0;
    virtual void SetSelStart(std::int32_t start) = 0;
    virtual std::int32_t SelLength() const = 0;
    virtual void SetSelLength(std::int32_t length) = 0;

    // Writing SelText replaces the selection and leaves the insertion point
    // after the new text.
    virtual std::string SelText() const = 0;
    virtual void SetSelText(std::string_view text) = 0;

    virtual bool SelBold() const = 0;
    virtual void SetSelBold(bool on) = 0;
    virtual bool SelItalic() const = 0;
    virtual void SetSelItalic(bool on) = 0;
    virtual bool SelUnderline() const = 0;
    virtual void SetSelUnderline(bool on) = 0;
    virtual bool SelStrikeThru() const = 0;
    virtual void SetSelStrikeThru(bool on) = 0;
    virtual std::int32_t SelColor() const = 0;
    virtual void SetSelColor(std::int32_t color) = 0;
    virtual std::string SelFontName() const = 0;
    virtual void SetSelFontName(std::string_view name) = 0;
};

}  // namespace platform
