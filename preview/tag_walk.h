#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace preview {

// What the walk over faded text finds, in the order it finds it.
class TagTarget {
  public:
    virtual ~TagTarget() = default;

    // One character to show, with everything set so far.
    virtual void Character(std::string_view character) = 0;
    // The line-break marker "+chr13+".
    virtual void LineBreak() = 0;
    virtual void Bold(bool on) = 0;
    virtual void Italic(bool on) = 0;
    virtual void Underline(bool on) = 0;
    virtual void Strikethru(bool on) = 0;
    // -1 after "<sup>", +1 after "<sub>", 0 after either closing tag.
    virtual void Shift(std::int16_t shift) = 0;
    virtual void Color(std::int32_t color) = 0;
    // The face name as the tag gives it, lower-cased.
    virtual void Face(std::string_view name) = 0;
};

enum class LineBreaks {
    kMarker,  // "+chr13+" breaks the line
    kNone,    // "+chr13+" is plain text
};

// The line-break marker that stands for a carriage return in faded text.
inline constexpr std::string_view kLineBreakMarker = "+chr13+";

// Walks faded text character by character. A "<" opens a tag that runs to the
// next ">"; its text, lower-cased, is one of "b", "i", "u", "s", "sup", "sub",
// those with a leading "/", or begins with "font color" or "font face", and
// any other tag is passed over. Nothing of a tag is shown; a ">" outside a tag
// is. A "<" that no ">" follows is shown as a character.
void WalkFadedText(std::string_view text, TagTarget& target, LineBreaks lineBreaks);

// The characters that WalkFadedText shows with line breaks at the marker,
// appended to `out` byte for byte, with a line feed for every line break
// that a shown character follows.
void AppendShownText(std::string& out, std::string_view text);

}  // namespace preview
