#pragma once

#include <string>
#include <string_view>

#include "platform/event_loop.h"

namespace preview {

// Replaces every occurrence of `find` in the text by `replacement`, letting
// pending events run once before each replacement. After each replacement the
// search starts again from the front, so an occurrence that a replacement
// forms with its neighbours is replaced too ("abb", "ab" -> "a" gives "a").
// Where that could never end, it does what a plain replace-all does:
// - an empty `find` leaves the text as it is;
// - a replacement that holds `find` replaces the occurrences of the given text
//   once each, left to right, and never searches inside a replacement;
// - searching again stops once the text passes 32,767 characters (or the
//   length that replacing each occurrence of the given text once gives, if
//   longer): "aab" with "ab" -> "bbaa" would grow forever. The rest of the
//   text then stays as it is. A text that does not grow is processed to the
//   end, however many replacements that takes.
// Characters are matched whole, ill-formed bytes each as a character.
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement,
                       platform::EventLoop& events);

}  // namespace preview
