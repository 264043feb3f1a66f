#pragma once

#include <string>
#include <string_view>

namespace effects {

// Rewrites the text in chat slang: a fixed, ordered list of substitutions,
// each applied to the whole result of the ones before it.
std::string ConvertToSlang(std::string_view text);

// Replaces every occurrence of `find`, compared without regard to case, by
// `replacement`, scanning left to right; an inserted replacement is never
// searched again, so one pass always finishes (unlike ReplaceAll, it needs
// no bound). The text outside the occurrences keeps its case. An empty
// `find` occurs nowhere, so the text comes back unchanged.
std::string ReplaceIgnoringCase(std::string_view text, std::string_view find,
                                std::string_view replacement);

}  // namespace effects
