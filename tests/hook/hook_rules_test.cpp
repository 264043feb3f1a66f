// The hook's rules that need no system, run natively.
#include "platform/hook_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::hook {
namespace {

// The texts as the hook would write them, or nothing when it would not.
std::vector<std::string> Split(std::string area, std::uint32_t writes) {
    const auto bytes = static_cast<std::uint32_t>(area.size());
    area.push_back('\0');  // the NUL the hook's copy ends in
    Texts texts{};
    if (!SplitTexts(area.data(), bytes, writes, texts)) {
        return {};
    }
    return {texts.starts, texts.starts + texts.count};
}

TEST(SplitTexts, WritesOnlyTextsThatFillTheAreaExactly) {
    using Texts = std::vector<std::string>;
    struct Case {
        std::string area;
        std::uint32_t writes;
        Texts expected;
    };
    for (const Case& c : {
             Case{std::string("\0faded\0", 7), 2, Texts{"", "faded"}},
             Case{std::string("one\0", 4), 1, Texts{"one"}},
             Case{std::string("\0", 1), 1, Texts{""}},
             // Fewer texts than the block says, or more.
             Case{std::string("one\0", 4), 2, {}},
             Case{std::string("a\0b\0", 4), 1, {}},
             // A last text without its NUL, and no texts at all.
             Case{"unfinished", 1, {}},
             Case{"", 1, {}},
             Case{std::string("a\0", 2), 0, {}},
             // More texts than a report may write.
             Case{std::string(kMaxWrites + 1, '\0'), kMaxWrites + 1, {}},
             Case{std::string(kMaxWrites, '\0'), kMaxWrites, Texts(kMaxWrites, "")},
         }) {
        EXPECT_EQ(Split(c.area, c.writes), c.expected) << c.area.size() << " " << c.writes;
    }
}

TEST(MayHear, OnlyTheClientsUserAtNoLowerALevelHearsIt) {
    constexpr std::uint32_t kLow = 0x1000;
    constexpr std::uint32_t kMedium = 0x2000;
    constexpr std::uint32_t kHigh = 0x3000;
    const Rights client{true, true, kMedium};
    const Rights noLevels{true, false, 0};  // Wine
    struct Case {
        Rights sink;
        Rights client;
        bool hears;
    };
    for (const Case& c : {
             Case{{true, true, kMedium}, client, true},
             Case{{true, true, kHigh}, client, true},
             Case{{true, true, kLow}, client, false},
             Case{{false, true, kMedium}, client, false},  // another user
             Case{{false, true, kHigh}, client, false},
             Case{{true, false, 0}, client, false},  // a sink whose level is unknown
             Case{{true, false, 0}, noLevels, true},
             Case{{true, true, kLow}, noLevels, true},
             Case{{false, false, 0}, noLevels, false},
         }) {
        EXPECT_EQ(MayHear(c.sink, c.client), c.hears)
            << c.sink.clientsUser << c.sink.hasLevel << c.sink.level << " / " << c.client.hasLevel;
    }
}

}  // namespace
}  // namespace platform::hook
