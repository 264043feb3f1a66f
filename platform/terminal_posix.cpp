#include <unistd.h>

#include "platform/terminal.h"

namespace platform {

bool StdoutTakesAnsiColors() {
    return isatty(STDOUT_FILENO) != 0;
}

}  // namespace platform
