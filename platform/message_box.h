#pragma once

#include <string_view>

namespace platform {

// The program's modal message box: the text, one OK button, no icon, and the
// program's title as its caption. Show returns when the user has closed it.
class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    virtual void Show(std::string_view text) = 0;
};

}  // namespace platform
