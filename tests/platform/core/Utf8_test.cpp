#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8Test, SanitizeKeepsGoodTextAndReplacesEachBadByte) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"abc", "abc"},
        {"\xED\x95\x9C", "\xED\x95\x9C"},                          // a Hangul syllable stays
        {std::string("a\0b", 3), std::string("a\0b", 3)},          // NULs are characters
        {"\xFF", "\xEF\xBF\xBD"},                                  // not a lead byte
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong '/'
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // cut short
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Sanitize(c.in), c.out);
    }
}

// Text files may start with a byte-order mark (editors on other systems write one); only one
// whole mark at the very start goes.
TEST(Utf8Test, SkipsOneLeadingByteOrderMark) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"", ""},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB\xBF"
         "2\n",
         "2\n"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "2",
         "\xEF\xBB\xBF"
         "2"},
        {"2\xEF\xBB\xBF", "2\xEF\xBB\xBF"},  // only at the start
        {"\xEF\xBB"
         "2",
         "\xEF\xBB"
         "2"},  // not a whole mark
        {"\xEF\xBB\xBE"
         "2",
         "\xEF\xBB\xBE"
         "2"},
        {"\xFE\xFF"
         "2",
         "\xFE\xFF"
         "2"},  // a UTF-16 mark is no UTF-8 mark
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::SkipByteOrderMark(c.in), c.out) << testing::PrintToString(c.in);
    }
    EXPECT_EQ(Utf8::kByteOrderMark, "\xEF\xBB\xBF");
}

TEST(Utf8Test, CountsCharactersNotBytes) {
    EXPECT_EQ(Utf8::Length("\xE2\x91\xA0x"), 2);  // a circled one and an x
    EXPECT_EQ(Utf8::ByteOffset("\xE2\x91\xA0x", 1), 3u);
    EXPECT_EQ(Utf8::Prefix("\xE2\x91\xA0x", 1), "\xE2\x91\xA0");
}

}  // namespace
