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
    chars_.clear();
    start_ = 0;
    length_ = 0;
    Append(text, insertion_);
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
        start_ = position;
        TakeFormatAtCaret();
    }
    length_ = 0;
}

void RichTextModel::TakeFormatAtCaret() {
    if (start_ > 0) {
        insertion_ = chars_[start_ - 1].format;
    } else if (!chars_.empty()) {
        insertion_ = chars_[0].format;
    }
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
    length_ = std::min<std::size_t>(length, chars_.size() - start_);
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
    const CharFormat format = length_ > 0 ? chars_[start_].format : insertion_;
    const auto first = chars_.begin() + static_cast<std::ptrdiff_t>(start_);
    chars_.erase(first, first + static_cast<std::ptrdiff_t>(length_));
    std::vector<Char> inserted;
    for (std::string_view c : core::SplitChars(text)) {
        inserted.push_back({std::string(c), format});
    }
    chars_.insert(chars_.begin() + static_cast<std::ptrdiff_t>(start_), inserted.begin(),
                  inserted.end());
    start_ += inserted.size();
    length_ = 0;
    insertion_ = format;
}

const CharFormat& RichTextModel::Selected(const char* member) const {
    Use(member);
    return length_ > 0 ? chars_[start_].format : insertion_;
}

void RichTextModel::Apply(const char* member, const std::function<void(CharFormat&)>& change) {
    Use(member);
    ++writes_;
    if (length_ == 0) {
        change(insertion_);
    }
    for (std::size_t i = start_; i < start_ + length_; ++i) {
        change(chars_[i].format);
    }
}

void RichTextModel::Append(std::string_view text, const CharFormat& format) {
    for (std::string_view c : core::SplitChars(text)) {
        chars_.push_back({std::string(c), format});
    }
    TakeFormatAtCaret();
}

}  // namespace platform::fake
