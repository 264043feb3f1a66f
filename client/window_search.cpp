#include "client/window_search.h"

#include <algorithm>

#include "client/pattern.h"
#include "core/utf8.h"

namespace client {

using platform::Services;
using platform::WindowHandle;

namespace {

// The class test: the leading characters of the class name, as many as the
// wanted text has, upper-cased, against the wanted text upper-cased as a
// pattern. The NULs after a short class name match no letter. Only the
// characters the test looks at are padded, not the whole buffer as
// ClassNameOf gives it: a search runs the test on every sibling.
bool PassesClassTest(const Services& services, WindowHandle window, std::string_view upperWanted) {
    const std::size_t wanted =
        std::min(core::CharCount(upperWanted), static_cast<std::size_t>(kClassNameBufferSize));
    const std::string name = services.windows.ClassName(window, kClassNameBufferSize);
    std::string head(core::CharSubstr(name, 0, wanted));
    head.append(wanted - core::CharCount(head), '\0');
    return Like(core::ToUpper(head), upperWanted);
}

bool TitleMatches(const Services& services, WindowHandle window, std::string_view upperPattern) {
    return Like(core::ToUpper(GetCaption(services, window)), upperPattern);
}

// Walks the siblings after `window` in window order to the first one that
// passes the class test; a walk that runs out gives 0.
WindowHandle NextPassingSibling(const Services& services, WindowHandle window,
                                std::string_view upperWanted) {
    while (window != 0) {
        window = services.windows.NextSibling(window);
        if (PassesClassTest(services, window, upperWanted)) {
            return window;
        }
    }
    return 0;
}

}  // namespace

std::string ClassNameOf(const Services& services, WindowHandle window) {
    std::string name = services.windows.ClassName(window, kClassNameBufferSize);
    name.append(kClassNameBufferSize - core::CharCount(name), '\0');
    return name;
}

WindowHandle FindChildByClass(const Services& services, WindowHandle parent,
                              std::string_view wanted) {
    const std::string upperWanted = core::ToUpper(wanted);
    const WindowHandle first = services.windows.FirstChild(parent);
    if (PassesClassTest(services, first, upperWanted)) {
        return first;
    }
    return NextPassingSibling(services, first, upperWanted);
}

WindowHandle FindSecondChildByClass(const Services& services, WindowHandle parent,
                                    std::string_view wanted) {
    const WindowHandle first = FindChildByClass(services, parent, wanted);
    if (first == 0) {
        return 0;
    }
    return NextPassingSibling(services, first, core::ToUpper(wanted));
}

std::string GetCaption(const Services& services, WindowHandle window) {
    const int length = services.windows.WindowTextLength(window);
    // A length no title can have is no title, not the size of a buffer.
    if (length <= 0 || length > platform::kMaxTextLength) {
        return {};
    }
    std::string title = services.windows.WindowText(window, length + 1);
    // A title that shrank in between leaves NULs in the buffer.
    const std::size_t count = core::CharCount(title);
    if (count < static_cast<std::size_t>(length)) {
        title.append(static_cast<std::size_t>(length) - count, '\0');
    }
    return title;
}

WindowHandle FindChildByTitle(const Services& services, WindowHandle parent,
                              std::string_view wanted) {
    const std::string upperWanted = core::ToUpper(wanted);
    WindowHandle window = services.windows.FirstChild(parent);
    if (TitleMatches(services, window, upperWanted)) {
        return window;
    }
    const std::string prefixPattern = upperWanted + "*";
    for (; window != 0; window = services.windows.NextSibling(window)) {
        if (TitleMatches(services, window, prefixPattern)) {
            return window;
        }
    }
    return 0;
}

WindowHandle FindChildByClassContaining(const Services& services, WindowHandle parent,
                                        std::string_view wanted) {
    const std::string upperWanted = core::ToUpper(wanted);
    for (WindowHandle window = services.windows.FirstChild(parent); window != 0;
         window = services.windows.NextSibling(window)) {
        if (core::ToUpper(ClassNameOf(services, window)).find(upperWanted) != std::string::npos) {
            return window;
        }
    }
    return 0;
}

}  // namespace client
