#pragma once

#include "platform/codepage.h"
#include "platform/system_code_page.h"

namespace platform::fake {

// A Western system's code page, Windows-1252.
class SystemCodePage : public platform::SystemCodePage {
  public:
    std::string Encode(std::string_view utf8) const override { return ToCodePage(utf8); }
    std::string Decode(std::string_view bytes) const override { return FromCodePage(bytes); }
};

}  // namespace platform::fake
