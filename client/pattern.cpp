#include "client/pattern.h"

#include <utility>
#include <vector>

#include "core/utf8.h"

namespace client {

namespace {

struct Token {
    enum class Kind { kChar, kAny, kDigit, kList, kStar } kind = Kind::kChar;
    char32_t ch = 0;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;

    bool Accepts(char32_t c) const {
        switch (kind) {
            case Kind::kChar:
                return c == ch;
            case Kind::kAny:
                return true;
            case Kind::kDigit:
                return c >= U'0' && c <= U'9';
            case Kind::kList: {
                bool inList = false;
                for (const auto& [low, high] : ranges) {
                    inList = inList || (c >= low && c <= high);
                }
                return inList != negated;
            }
            case Kind::kStar:
                break;
        }
        return false;
    }
};

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> chars;
    for (std::size_t pos = 0; pos < text.size(); pos += core::CharSize(text, pos)) {
        chars.push_back(core::DecodeChar(text, pos));
    }
    return chars;
}

// Reads the list that starts after the "[" at chars[open]; returns the
// position after its "]", or 0 when the list is not closed.
std::size_t ReadList(const std::vector<char32_t>& chars, std::size_t open, Token& token) {
    std::size_t pos = open + 1;
    if (pos < chars.size() && chars[pos] == U'!') {
        token.negated = true;
        ++pos;
    }
    for (; pos < chars.size() && chars[pos] != U']'; ++pos) {
        if (pos + 2 < chars.size() && chars[pos + 1] == U'-' && chars[pos + 2] != U']') {
            token.ranges.emplace_back(chars[pos], chars[pos + 2]);
            pos += 2;
        } else {
            token.ranges.emplace_back(chars[pos], chars[pos]);
        }
    }
    return pos < chars.size() ? pos + 1 : 0;
}

std::vector<Token> Compile(std::string_view pattern) {
    const std::vector<char32_t> chars = Decode(pattern);
    std::vector<Token> tokens;
    for (std::size_t pos = 0; pos < chars.size();) {
        Token token;
        const char32_t c = chars[pos];
        if (c == U'*') {
            token.kind = Token::Kind::kStar;
        } else if (c == U'?') {
            token.kind = Token::Kind::kAny;
        } else if (c == U'#') {
            token.kind = Token::Kind::kDigit;
        } else if (c == U'[') {
            if (const std::size_t end = ReadList(chars, pos, token); end != 0) {
                pos = end;
                // "[]" matches the empty text: it takes no character.
                if (!token.ranges.empty() || token.negated) {
                    token.kind = Token::Kind::kList;
                    tokens.push_back(std::move(token));
                }
                continue;
            }
            token = Token{};
        }
        token.ch = c;
        tokens.push_back(std::move(token));
        ++pos;
    }
    return tokens;
}

// A pattern of plain ASCII characters matches only itself; class names and
// titles are searched with such patterns many times on every Enter.
bool IsLiteralAscii(std::string_view pattern) {
    return core::IsAscii(pattern) && pattern.find_first_of("*?#[") == std::string_view::npos;
}

}  // namespace

bool Like(std::string_view text, std::string_view pattern) {
    if (IsLiteralAscii(pattern) && core::IsAscii(text)) {
        return text == pattern;
    }
    const std::vector<char32_t> chars = Decode(text);
    const std::vector<Token> tokens = Compile(pattern);
    // Greedy matching that backs up to the last "*" on a mismatch.
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t starToken = tokens.size();
    std::size_t starText = 0;
    while (t < chars.size()) {
        if (p < tokens.size() && tokens[p].kind == Token::Kind::kStar) {
            starToken = p++;
            starText = t;
        } else if (p < tokens.size() && tokens[p].Accepts(chars[t])) {
            ++p;
            ++t;
        } else if (starToken < tokens.size()) {
            p = starToken + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < tokens.size() && tokens[p].kind == Token::Kind::kStar) {
        ++p;
    }
    return p == tokens.size();
}

}  // namespace client
