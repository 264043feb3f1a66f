#pragma once

namespace platform {

// Whether standard output is a terminal that shows ANSI color escapes. On
// Windows this also switches the console to them; a console that cannot be
// switched counts as no terminal.
bool StdoutTakesAnsiColors();

}  // namespace platform
