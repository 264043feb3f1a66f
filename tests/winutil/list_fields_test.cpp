#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "winutil/list_fields.h"

namespace winutil {
namespace {

TEST(ReadListFields, SplitsLinesAtCommasAndHonoursQuotes) {
    const struct {
        const char* text;
        std::vector<std::string> fields;
    } cases[] = {
        {"", {}},
        {"one\r\ntwo\r\nthree\r\n", {"one", "two", "three"}},
        {"last line without an end", {"last line without an end"}},
        {"a,b\r\n", {"a", "b"}},
        {"a,\r\n", {"a", ""}},
        {"  x\r\n", {"x"}},    // leading blanks are skipped
        {"x  \r\n", {"x  "}},  // trailing ones stay
        {"a, b\r\n", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},  // an empty line is an empty item
        {"\r\n", {""}},
        {"\"a,b\",c\r\n", {"a,b", "c"}},
        {"  \"q\"\r\n", {"q"}},
        {"\"hi\" there,z\r\n", {"hi there", "z"}},
        {"\"open, never closed\r\nnext\r\n", {"open, never closed", "next"}},
        {"red*blue\r\n", {"red*blue"}},
        {"a\nb\rc", {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadListFields(c.text), c.fields) << c.text;
    }
}

}  // namespace
}  // namespace winutil
