#include "app/cli/well_formed.h"

#include <gtest/gtest.h>

#include <string>

namespace cli {
namespace {

#define R "\xEF\xBF\xBD"  // U+FFFD

TEST(WellFormed, ReplacesEachMaximalSubpartOfIllFormedUtf8) {
    const struct {
        const char* text;
        const char* wellFormed;
    } cases[] = {
        {"", ""},
        {"plain ASCII", "plain ASCII"},
        // The edges of every well-formed range stay as they are.
        {"\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         "\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        // Unicode's own example: a truncated sequence is one replacement,
        // a lone continuation byte is one.
        {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64", "a" R R R "b" R "c" R R "d"},
        // Overlong forms, surrogates and code points past U+10FFFF: their
        // second byte is out of range, so every byte is one replacement.
        {"\xC0\xAF", R R},
        {"\xE0\x80\xAF", R R R},
        {"\xF0\x80\x80\x80", R R R R},
        {"\xED\xA0\x80", R R R},
        {"\xF4\x90\x80\x80", R R R R},
        {"\xF5\xFF", R R},
        // Cut short by the end of the line.
        {"x\xE2\x82", "x" R},
        {"\xF0\x9F\x98", R},
        {"\xE2\x82\xAC\xFF\xE2\x82\xAC", "\xE2\x82\xAC" R "\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        std::string storage;
        EXPECT_EQ(WellFormed(c.text, storage), c.wellFormed) << c.text;
    }
}

#undef R

}  // namespace
}  // namespace cli
