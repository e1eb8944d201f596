#include "platform/core/VersionCompare.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* a;
    const char* b;
    int expected;
};

TEST(VersionCompareTest, OrdersVersionTexts) {
    const Case cases[] = {
        {"2020-05", "2020-04", 1},  // newer course data
        {"2020-04", "2020-05", -1},
        {"2020-05", "2020-05", 0},
        {"1.0.10", "1.0.9", 1},  // numbers by value, not as text
        {"1.0.9", "1.0.10", -1},
        {"1.2.3", "1.2.3", 0},
        {"1.0", "1.0.1", -1},  // a beginning of the other is older
        {"", "", 0},
        {"", "1", -1},
        {"007", "7", 0},                                        // leading zeros do not count
        {"99999999999999999999", "100000000000000000000", -1},  // beyond any integer type
        {"1.2b", "1.2a", 1},
        {"1.2a", "1.2B", -1},  // case ignored first ...
        {"a", "A", -1},        // ... then lower case first
        {"2020-05", "2020-5a", -1},
        {"v2", "v10", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VersionCompare::Compare(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(VersionCompare::Compare(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
    }
}

}  // namespace
