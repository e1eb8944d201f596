/*
 * Checks that the clock reads from a replaceable source, and that an empty one brings back a
 * running clock.
 */
#include "platform/os/RealClock.h"

#include <gtest/gtest.h>

namespace {

TEST(RealClockTest, SourceIsReplaceable) {
    RealClock::SetSource([] { return 12.5; });
    EXPECT_EQ(RealClock::SecondsSinceStart(), 12.5);
    RealClock::SetSource({});
    const double first = RealClock::SecondsSinceStart();
    EXPECT_GE(first, 0.0);
    EXPECT_GE(RealClock::SecondsSinceStart(), first);
}

}  // namespace
