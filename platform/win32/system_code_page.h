#pragma once

#include <string>
#include <string_view>

#include "platform/system_code_page.h"

namespace platform::win32 {

// Text of the system's ANSI code page (CP_ACP: 1252 on a Western system, 932
// on a Japanese one, 1251 on a Cyrillic one), in which the ANSI calls and
// every ANSI window take and give text, to and from UTF-8. A double-byte
// character is one character either way.

// A character the code page lacks, and a byte that is not well-formed UTF-8,
// becomes the code page's "?".
std::string ToSystemCodePage(std::string_view utf8);

// Every byte string converts, NUL bytes included: a lead byte without its
// trail byte becomes what the system makes of it.
std::string FromSystemCodePage(std::string_view bytes);

// The same conversions behind the platform's interface.
class SystemCodePage : public platform::SystemCodePage {
  public:
    std::string Encode(std::string_view utf8) const override { return ToSystemCodePage(utf8); }
    std::string Decode(std::string_view bytes) const override { return FromSystemCodePage(bytes); }
};

// UTF-8 to and from UTF-16, the text of the system's Unicode calls and
// controls. A byte that is not well-formed UTF-8 becomes U+FFFD.
std::wstring ToUtf16(std::string_view utf8);
std::string FromUtf16(std::wstring_view utf16);

}  // namespace platform::win32
