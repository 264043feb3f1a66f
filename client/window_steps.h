#pragma once

#include <string_view>

#include "platform/services.h"

namespace client {

// The window `count` places after `window` in window order, stepping from
// sibling to next sibling whatever their classes; 0 when the siblings run
// out first.
platform::WindowHandle StepSiblings(const platform::Services& services,
                                    platform::WindowHandle window, int count);

// The n-th direct child (counting from 1) whose class name is `className`,
// compared whole and without regard to case, found as the window manager's
// search for the next child of that class after the one before; 0 when the
// parent has fewer such children.
platform::WindowHandle NthChildOfClass(const platform::Services& services,
                                       platform::WindowHandle parent, std::string_view className,
                                       int n);

// The same walk without stopping where the children run out: the search
// after the last such child gives 0, and the next, asked for the child after
// none, starts again at the first. So with fewer than n such children the
// walk comes round to one of them, or ends on 0.
platform::WindowHandle NthChildOfClassWrapping(const platform::Services& services,
                                               platform::WindowHandle parent,
                                               std::string_view className, int n);

}  // namespace client
