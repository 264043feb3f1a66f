#include "winutil/today.h"

#include <gtest/gtest.h>

#include "platform/fake/calendar.h"

namespace winutil {
namespace {

TEST(TodayTest, DashesReplaceSlashesAndTheYearIsTheLastThreeCharacters) {
    struct Case {
        const char* shortDate;
        const char* withDashes;
        const char* withoutYear;
    };
    const Case cases[] = {
        {"2/21/00", "2-21-00", "2-21"},
        {"12/31/99", "12-31-99", "12-31"},
        {"21.02.2000", "21.02.2000", "21.02.2"},  // no "/": unchanged
        {"2000/02/21", "2000-02-21", "2000-02"},
        {"2000年2月21日", "2000年2月21日", "2000年2月"},  // characters, not bytes
        {"1/2", "1-2", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        platform::fake::Calendar calendar(c.shortDate);
        EXPECT_EQ(TodayWithDashes(calendar), c.withDashes) << c.shortDate;
        EXPECT_EQ(TodayWithoutYear(calendar), c.withoutYear) << c.shortDate;
    }
}

}  // namespace
}  // namespace winutil
