#include "platform/fake/rich_text_model.h"

#include <algorithm>
#include <stdexcept>

#include "core/utf8.h"
#include "platform/property_error.h"

namespace platform::fake {

void RichTextModel::Use(const char* member) const {
    if (missing_.contains(std::string_view(member))) {
        throw MissingPropertyError(member);
    }
}

std::string RichTextModel::Text() const {
    Use("Text");
    std::string text;
    for (const auto& c : chars_) {
        text += c.text;
    }
    return text;
}

void RichTextModel::SetText(std::string_view text) {
    Use("Text");
    ++writes_;
    // A format set on the empty selection at 0 stays there, since the
    // selection does not move.
    if (start_ != 0 || length_ != 0) {
        pending_.reset();
    }
    chars_.clear();
    start_ = 0;
    length_ = 0;
    Insert(0, text, CharFormat{});
}

std::int32_t RichTextModel::SelStart() const {
    Use("SelStart");
    return static_cast<std::int32_t>(start_);
}

void RichTextModel::SetSelStart(std::int32_t start) {
    Use("SelStart");
    ++writes_;
    if (start < 0) {
        throw std::out_of_range("SelStart must not be negative");
    }
    const std::size_t position = std::min<std::size_t>(start, chars_.size());
    if (position != start_ || length_ != 0) {
        pending_.reset();
    }
    start_ = position;
    length_ = 0;
}

std::int32_t RichTextModel::SelLength() const {
    Use("SelLength");
    return static_cast<std::int32_t>(length_);
}

void RichTextModel::SetSelLength(std::int32_t length) {
    Use("SelLength");
    ++writes_;
    if (length < 0) {
        throw std::out_of_range("SelLength must not be negative");
    }
    const std::size_t clamped = std::min<std::size_t>(length, chars_.size() - start_);
    if (clamped != length_) {
        pending_.reset();
    }
    length_ = clamped;
}

std::string RichTextModel::SelText() const {
    Use("SelText");
    std::string text;
    for (std::size_t i = start_; i < start_ + length_; ++i) {
        text += chars_[i].text;
    }
    return text;
}

void RichTextModel::SetSelText(std::string_view text) {
    Use("SelText");
    ++writes_;
    const CharFormat format = length_ > 0 ? chars_[start_].format : InsertionFormat();
    const auto first = chars_.begin() + static_cast<std::ptrdiff_t>(start_);
    chars_.erase(first, first + static_cast<std::ptrdiff_t>(length_));
    length_ = 0;
    if (!text.empty()) {
        pending_.reset();
    }
    start_ += Insert(start_, text, format);
}

CharFormat RichTextModel::InsertionFormat() const {
    if (pending_) {
        return *pending_;
    }
    if (start_ > 0) {
        return chars_[start_ - 1].format;
    }
    return chars_.empty() ? CharFormat{} : chars_[0].format;
}

CharFormat RichTextModel::Selected(const char* member) const {
    Use(member);
    return length_ > 0 ? chars_[start_].format : InsertionFormat();
}

void RichTextModel::Apply(const char* member, const std::function<void(CharFormat&)>& change) {
    Use(member);
    ++writes_;
    if (length_ == 0) {
        CharFormat format = InsertionFormat();
        change(format);
        pending_ = std::move(format);
    }
    for (std::size_t i = start_; i < start_ + length_; ++i) {
        change(chars_[i].format);
    }
}

void RichTextModel::Append(std::string_view text, const CharFormat& format) {
    Insert(chars_.size(), text, format);
}

std::size_t RichTextModel::Insert(std::size_t position, std::string_view text,
                                  const CharFormat& format) {
    std::vector<Char> inserted;
    const std::vector<std::string_view> characters = core::SplitChars(text);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // The control keeps one "\r" for each line break, however it came.
        if (characters[i] == "\r" && i + 1 < characters.size() && characters[i + 1] == "\n") {
            continue;
        }
        inserted.push_back({characters[i] == "\n" ? "\r" : std::string(characters[i]), format});
    }
    chars_.insert(chars_.begin() + static_cast<std::ptrdiff_t>(position), inserted.begin(),
                  inserted.end());
    return inserted.size();
}

}  // namespace platform::fake
