#pragma once

#include <string>
#include <string_view>

namespace platform {

// Text crosses into and out of window messages in the system's 8-bit code
// page, Windows-1252 on a Western system; inside the program it is UTF-8.

// UTF-8 to Windows-1252. A character the code page lacks, and a byte that is
// not well-formed UTF-8, becomes "?", as the system's own conversion does.
std::string ToCodePage(std::string_view utf8);

// Windows-1252 to UTF-8. Every byte has a character: the five bytes that the
// code page leaves undefined (81, 8D, 8F, 90, 9D) map to the control
// characters of the same number, as the system maps them.
std::string FromCodePage(std::string_view bytes);

}  // namespace platform
