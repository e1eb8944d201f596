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

TEST(Utf8Test, CountsCharactersNotBytes) {
    EXPECT_EQ(Utf8::Length("\xE2\x91\xA0x"), 2);  // a circled one and an x
    EXPECT_EQ(Utf8::ByteOffset("\xE2\x91\xA0x", 1), 3u);
    EXPECT_EQ(Utf8::Prefix("\xE2\x91\xA0x", 1), "\xE2\x91\xA0");
}

}  // namespace
