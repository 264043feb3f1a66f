#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rich_text_control.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// The window class of the system's rich edit control, its library loaded on
// first use from the system folder: "RICHEDIT50W" of Msftedit.dll, or
// "RichEdit20W" of riched20.dll where that is missing; null when neither
// loads.
const wchar_t* RichEditClass();

// A multi-line rich edit control of one of the Unicode classes above,
// created on this thread.
//
// The control counts UTF-16 units; positions here count characters, so a
// character outside the Basic Multilingual Plane (a surrogate pair in the
// control) is one position, and a position is turned into the control's by
// reading the text ahead of it. The control keeps a line break as one "\r",
// so "\r\n" and "\n" written to it come back as "\r", and that "\r" is one
// position. Text goes in and out in UTF-16, so characters outside the
// system's code page survive. Colors are the control's COLORREF, which is a
// color value; the automatic color reads as the system's window text color.
class RichTextControl : public platform::RichTextControl {
  public:
    explicit RichTextControl(HWND control) : control_(control) {}

    HWND window() const { return control_; }

    std::string Text() const override;
    void SetText(std::string_view text) override;
    std::int32_t SelStart() const override;
    void SetSelStart(std::int32_t start) override;
    std::int32_t SelLength() const override;
    void SetSelLength(std::int32_t length) override;
    std::string SelText() const override;
    void SetSelText(std::string_view text) override;
    bool SelBold() const override;
    void SetSelBold(bool on) override;
    bool SelItalic() const override;
    void SetSelItalic(bool on) override;
    bool SelUnderline() const override;
    void SetSelUnderline(bool on) override;
    bool SelStrikeThru() const override;
    void SetSelStrikeThru(bool on) override;
    std::int32_t SelColor() const override;
    void SetSelColor(std::int32_t color) override;
    std::string SelFontName() const override;
    void SetSelFontName(std::string_view name) override;

  private:
    HWND control_;
};

}  // namespace platform::win32
