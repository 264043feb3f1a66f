#include "effects/nested_pre_text.h"

#include "core/utf8.h"

namespace effects {

namespace {

constexpr std::string_view kBlueTag = "<FONT COLOR=\"#0000FF\">";
constexpr std::string_view kOpenThree = "<pre><html><pre><html><pre><html>";
constexpr std::string_view kCloseThree = "</html></pre></html></pre></html></pre>";
constexpr std::string_view kOpenOne = "<pre><html>";
constexpr std::string_view kCloseOne = "</html></pre>";

}  // namespace

std::string NestedPreText(std::string_view text) {
    const auto chars = core::SplitChars(text);
    // A character past the end of the text is empty, but the tags of its
    // place in the group are still written.
    const auto charAt = [&chars](std::size_t i) {
        return i < chars.size() ? chars[i] : std::string_view();
    };
    std::string result;
    for (std::size_t i = 0; i < chars.size(); i += 3) {
        result.append(kBlueTag).append(kOpenThree).append(charAt(i));
        result.append(kCloseThree).append(kBlueTag).append(charAt(i + 1));
        result.append(kBlueTag).append(kOpenOne).append(charAt(i + 2)).append(kCloseOne);
    }
    return result;
}

}  // namespace effects
