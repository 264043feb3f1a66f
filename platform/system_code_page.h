#pragma once

#include <string>
#include <string_view>

namespace platform {

// The system's 8-bit code page, in which the platform reads and writes its
// sequential text files: Windows-1252 on a Western system, 932 on a Japanese
// one, 1251 on a Cyrillic one. Versions: platform/win32/system_code_page.h,
// the system's own; platform/fake/system_code_page.h, a Western system's.
class SystemCodePage {
  public:
    virtual ~SystemCodePage() = default;

    // UTF-8 to the code page: a character the code page lacks, and a byte
    // that is not well-formed UTF-8, becomes "?".
    virtual std::string Encode(std::string_view utf8) const = 0;
    // The code page to UTF-8; every byte string converts.
    virtual std::string Decode(std::string_view bytes) const = 0;
};

}  // namespace platform
