#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace fuzz {

// The fuzzer's bytes, taken apart front to back: fixed-size numbers first,
// then texts. Once the bytes run out every number reads as 0 and every text
// as empty, so any input makes a complete case.
class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    template <typename Int>
    Int Take() {
        Int value{};
        const std::size_t n = rest_.size() < sizeof(Int) ? rest_.size() : sizeof(Int);
        std::memcpy(&value, rest_.data(), n);
        rest_.remove_prefix(n);
        return value;
    }

    // The bytes up to the next NUL byte (dropped), or all that is left:
    // texts under test never need a NUL, so it can part them.
    std::string_view TakeText() {
        const std::size_t end = rest_.find('\0');
        const std::string_view text = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return text;
    }

    std::string_view Rest() const { return rest_; }

  private:
    std::string_view rest_;
};

// A broken property: the fuzzer reports the input that broke it.
inline void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace fuzz
