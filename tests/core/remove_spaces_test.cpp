#include "core/remove_spaces.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(RemoveSpaces, RemovesOnlyTheSpaceCharacter) {
    EXPECT_EQ(RemoveSpaces(""), "");
    EXPECT_EQ(RemoveSpaces("   "), "");
    EXPECT_EQ(RemoveSpaces(" Screen Name 1 "), "ScreenName1");
    EXPECT_EQ(RemoveSpaces("\t\t"), "\t\t");
    EXPECT_EQ(RemoveSpaces("a\u00A0b"), "a\u00A0b");  // a no-break space is no space
}

}  // namespace
}  // namespace core
