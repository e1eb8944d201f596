/*
 * Checks that encoding matches known texts, that decoding undoes it for arbitrary bytes, and that
 * decoding refuses input that is not the exact padded form.
 */
#include "platform/os/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Base64Test, StandardVectorsBothWays) {
    struct Case {
        const char* bytes;
        const char* text;
    };
    // The last two rows reach the final two letters of the alphabet: FB EF splits into the six-bit
    // values 62, 62 and 60, giving "++8=".
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"},
                          {"\xFF\xFE\xFD", "//79"},
                          {"\xFB\xEF", "++8="}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(c.bytes), c.text);
        EXPECT_EQ(Base64::Decode(c.text), c.bytes);
    }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
    std::string all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<char>(i));
    }
    // The first round covers all 256 values, zero included. The later lengths, such as 221 and
    // 186, also exercise each padding case.
    for (std::size_t n = 0; n <= all.size(); n += 37) {
        const std::string bytes = all.substr(n) + all.substr(0, n % 5);
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes) << n;
    }
}

TEST(Base64Test, AnythingButTheExactFormIsRefused) {
    // "Zh==" is refused because its unused low bits are not zero; "Zg==" is the one form for that
    // byte.
    for (const char* text : {"Zg=", "Zg", "Z===", "Zm9v\n", " Zm9v", "Zm9v ",
                             "Zh==", "Zm9=", "Zm9v====", "Zm=v", "-_8=", "Zm9v$mFy", "===="}) {
        EXPECT_FALSE(Base64::Decode(text)) << text;
    }
}

}  // namespace
