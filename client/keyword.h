#pragma once

#include <string_view>

#include "platform/services.h"

namespace client {

// Makes the client go to a keyword or web address: writes it into the
// address box of the toolbar of the main frame titled "America  Online",
// then types a blank and Enter there. Without that window path the messages
// go to no window.
void KeywordGo(const platform::Services& services, std::string_view keyword);

}  // namespace client
