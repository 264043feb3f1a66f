#include "client/pattern.h"

#include <gtest/gtest.h>

namespace client {
namespace {

struct LikeCase {
    const char* text;
    const char* pattern;
    bool matches;
};

TEST(Like, FollowsThePatternRules) {
    const LikeCase cases[] = {
        {"RICHCNTL", "RICHCNTL", true},
        {"RICHCNTL", "RICHCNT", false},   // the whole text must match
        {"RICHCNTL", "richcntl", false},  // letter case counts
        {"", "", true},
        {"", "*", true},
        {"a", "", false},
        {"SEND INSTANT MESSAGE TO BOB", "SEND INSTANT MESSAGE*", true},
        {"RE: SEND INSTANT MESSAGE", "SEND INSTANT MESSAGE*", false},
        {"ABCABD", "*AB?", true},  // "*" backs up to find a later match
        {"ABC", "A*B*C*", true},
        {"ABC", "A*D", false},
        {"ROOM 12", "ROOM ##", true},
        {"ROOM 1A", "ROOM ##", false},
        {"_AOL_ICON", "_AOL_[IL]CON", true},
        {"_AOL_ECON", "_AOL_[!IL]CON", true},
        {"_AOL_ICON", "_AOL_[!IL]CON", false},
        {"X7", "X[0-9]", true},
        {"X-", "X[A-]", true},  // a "-" at the end of a list stands for itself
        {"X", "X[]", true},     // "[]" takes no character
        {"A*B", "A[*]B", true},
        {"AxB", "A[*]B", false},
        {"A[B", "A[B", true},  // an unclosed "[" stands for itself
        {"ÉTÉ", "?T?", true},  // one character each, not one byte
        {"ÉTÉ", "ÉTÉ", true},
        {"ÉTÉ", "ETE", false},
        {"ETE", "ÉTÉ", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Like(c.text, c.pattern), c.matches) << c.text << " Like " << c.pattern;
    }
    EXPECT_FALSE(Like(std::string("RICH\0\0\0\0", 8), "RICHCNTL"));
    EXPECT_TRUE(Like(std::string("RICH\0", 5), "RICH?"));
}

}  // namespace
}  // namespace client
