#include "platform/win32/rich_text_control.h"

#include <richedit.h>

#include <algorithm>
#include <stdexcept>

#include "platform/win32/system_code_page.h"

namespace platform::win32 {

namespace {

bool IsPairAt(std::wstring_view text, std::size_t i) {
    return i + 1 < text.size() && IS_HIGH_SURROGATE(text[i]) && IS_LOW_SURROGATE(text[i + 1]);
}

// Units taken by the first `count` characters of the text, or all of them.
LONG UnitsOf(std::wstring_view text, std::int64_t count) {
    std::size_t i = 0;
    for (; count > 0 && i < text.size(); --count) {
        i += IsPairAt(text, i) ? 2 : 1;
    }
    return static_cast<LONG>(i);
}

std::int32_t CharactersIn(std::wstring_view text) {
    std::int32_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += IsPairAt(text, i) ? 2 : 1) {
        ++count;
    }
    return count;
}

// A character takes at most two units, so `count` characters from `from`
// lie within this many units of it.
LONG ReachOf(LONG from, std::int32_t count, LONG length) {
    return static_cast<LONG>(std::min<std::int64_t>(length, from + 2 * std::int64_t{count}));
}

CHARFORMAT2W EmptyFormat(DWORD mask) {
    CHARFORMAT2W format = {};
    format.cbSize = sizeof format;
    format.dwMask = mask;
    return format;
}

CHARRANGE Selection(HWND control) {
    CHARRANGE range = {};
    SendMessageW(control, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    return range;
}

// Selecting the selection the control already has is left out: the control
// could take that as a move and forget the format set on an empty one.
void Select(HWND control, CHARRANGE range) {
    const CHARRANGE now = Selection(control);
    if (now.cpMin != range.cpMin || now.cpMax != range.cpMax) {
        SendMessageW(control, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    }
}

LONG UnitLength(HWND control) {
    GETTEXTLENGTHEX query = {GTL_DEFAULT, 1200};
    return static_cast<LONG>(
        SendMessageW(control, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0));
}

// The control's text from unit `from` up to unit `to`, within the text.
std::wstring Units(HWND control, LONG from, LONG to) {
    to = std::min(to, UnitLength(control));
    if (to <= from) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(to - from) + 1, L'\0');
    TEXTRANGEW range = {{from, to}, text.data()};
    const LRESULT copied =
        SendMessageW(control, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, to - from)));
    return text;
}

// For a selection of mixed formatting the control clears the field from the
// mask and need not report the first character's value, so that character
// is asked on its own.
CHARFORMAT2W Format(HWND control, DWORD mask) {
    CHARFORMAT2W format = EmptyFormat(0);
    SendMessageW(control, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    if ((format.dwMask & mask) != mask) {
        const CHARRANGE selection = Selection(control);
        CHARRANGE first = {selection.cpMin, selection.cpMin + 1};
        SendMessageW(control, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&first));
        format = EmptyFormat(0);
        SendMessageW(control, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        first = selection;
        SendMessageW(control, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&first));
    }
    return format;
}

void SetFormat(HWND control, CHARFORMAT2W format) {
    SendMessageW(control, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

bool Effect(HWND control, DWORD mask, DWORD effect) {
    return (Format(control, mask).dwEffects & effect) != 0;
}

void SetEffect(HWND control, DWORD mask, DWORD effect, bool on) {
    CHARFORMAT2W format = EmptyFormat(mask);
    format.dwEffects = on ? effect : 0;
    SetFormat(control, format);
}

}  // namespace

const wchar_t* RichEditClass() {
    static const wchar_t* const name = []() -> const wchar_t* {
        if (LoadLibraryExW(L"Msftedit.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            return MSFTEDIT_CLASS;
        }
        if (LoadLibraryExW(L"riched20.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            return RICHEDIT_CLASSW;
        }
        return nullptr;
    }();
    return name;
}

std::string RichTextControl::Text() const {
    return FromUtf16(Units(control_, 0, UnitLength(control_)));
}

void RichTextControl::SetText(std::string_view text) {
    const std::wstring units = ToUtf16(text);
    SendMessageW(control_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(units.c_str()));
}

std::int32_t RichTextControl::SelStart() const {
    return CharactersIn(Units(control_, 0, Selection(control_).cpMin));
}

void RichTextControl::SetSelStart(std::int32_t start) {
    if (start < 0) {
        throw std::out_of_range("SelStart must not be negative");
    }
    const LONG unit = UnitsOf(Units(control_, 0, ReachOf(0, start, UnitLength(control_))), start);
    Select(control_, {unit, unit});
}

std::int32_t RichTextControl::SelLength() const {
    const CHARRANGE selection = Selection(control_);
    return CharactersIn(Units(control_, selection.cpMin, selection.cpMax));
}

void RichTextControl::SetSelLength(std::int32_t length) {
    if (length < 0) {
        throw std::out_of_range("SelLength must not be negative");
    }
    const LONG start = Selection(control_).cpMin;
    const std::wstring ahead = Units(control_, start, ReachOf(start, length, UnitLength(control_)));
    Select(control_, {start, start + UnitsOf(ahead, length)});
}

std::string RichTextControl::SelText() const {
    const CHARRANGE selection = Selection(control_);
    return FromUtf16(Units(control_, selection.cpMin, selection.cpMax));
}

void RichTextControl::SetSelText(std::string_view text) {
    const std::wstring units = ToUtf16(text);
    const CHARRANGE selection = Selection(control_);
    // Replacing nothing by nothing must not cost the empty selection its format.
    if (units.empty() && selection.cpMin == selection.cpMax) {
        return;
    }
    SendMessageW(control_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(units.c_str()));
}

bool RichTextControl::SelBold() const {
    return Effect(control_, CFM_BOLD, CFE_BOLD);
}

void RichTextControl::SetSelBold(bool on) {
    SetEffect(control_, CFM_BOLD, CFE_BOLD, on);
}

bool RichTextControl::SelItalic() const {
    return Effect(control_, CFM_ITALIC, CFE_ITALIC);
}

void RichTextControl::SetSelItalic(bool on) {
    SetEffect(control_, CFM_ITALIC, CFE_ITALIC, on);
}

bool RichTextControl::SelUnderline() const {
    return Effect(control_, CFM_UNDERLINE, CFE_UNDERLINE);
}

void RichTextControl::SetSelUnderline(bool on) {
    SetEffect(control_, CFM_UNDERLINE, CFE_UNDERLINE, on);
}

bool RichTextControl::SelStrikeThru() const {
    return Effect(control_, CFM_STRIKEOUT, CFE_STRIKEOUT);
}

void RichTextControl::SetSelStrikeThru(bool on) {
    SetEffect(control_, CFM_STRIKEOUT, CFE_STRIKEOUT, on);
}

std::int32_t RichTextControl::SelColor() const {
    const CHARFORMAT2W format = Format(control_, CFM_COLOR);
    const COLORREF color = (format.dwEffects & CFE_AUTOCOLOR) != 0 ? GetSysColor(COLOR_WINDOWTEXT)
                                                                   : format.crTextColor;
    return static_cast<std::int32_t>(color);
}

void RichTextControl::SetSelColor(std::int32_t color) {
    CHARFORMAT2W format = EmptyFormat(CFM_COLOR);
    format.crTextColor = static_cast<COLORREF>(color);
    SetFormat(control_, format);
}

std::string RichTextControl::SelFontName() const {
    const CHARFORMAT2W format = Format(control_, CFM_FACE);
    return FromUtf16(std::wstring_view(format.szFaceName, wcsnlen(format.szFaceName, LF_FACESIZE)));
}

// A face name has room for LF_FACESIZE - 1 units; a longer one is cut there.
void RichTextControl::SetSelFontName(std::string_view name) {
    CHARFORMAT2W format = EmptyFormat(CFM_FACE);
    const std::wstring units = ToUtf16(name);
    const std::size_t kept = std::min<std::size_t>(units.size(), LF_FACESIZE - 1);
    std::copy_n(units.begin(), kept, format.szFaceName);
    SetFormat(control_, format);
}

}  // namespace platform::win32
