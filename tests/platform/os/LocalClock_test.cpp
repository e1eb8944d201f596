/*
 * Checks the conversion from calendar fields to ticks against fixed dates, and that a replaced
 * clock source lasts only as long as the harness.
 */
#include "platform/os/LocalClock.h"

#include <gtest/gtest.h>

#include "support/Harness.h"

namespace {

// Ticks count 100 ns from 0001-01-01 00:00 over the Gregorian calendar, leap days included.
TEST(LocalClock, TicksCountFromTheFirstDayOfTheCalendar) {
    struct Case {
        LocalDateTime at;
        std::int64_t milliseconds;
    };
    // The second row is one day plus one millisecond: 86400000 + 1. The row for 1 March 2000 lies
    // just after a leap day in a century year.
    const Case cases[] = {
        {LocalDateTime::Of(1, 1, 1, 0, 0, 0), 0},
        {LocalDateTime::Of(1, 1, 2, 0, 0, 0, 1), 86400001},
        {LocalDateTime::Of(1970, 1, 1, 0, 0, 0), 62135596800000},
        {LocalDateTime::Of(2000, 3, 1, 0, 0, 0), 63087465600000},
        {LocalDateTime::Of(2024, 3, 15, 14, 7, 9), 63846108429000},
        {LocalDateTime::Of(2024, 12, 31, 23, 59, 59, 999), 63871286399999},
    };
    for (const Case& c : cases) {
        // One millisecond is 10000 ticks of 100 ns.
        EXPECT_EQ(c.at.ticks, c.milliseconds * 10000) << c.at.year << "-" << c.at.month;
    }
}

// Tests set the clock; the harness puts the machine's clock back.
TEST(LocalClock, ASetSourceAnswersUntilTheHarnessResetsIt) {
    {
        // The inner block ends the harness's life, which brings the real clock back for the checks
        // below.
        Harness h;
        LocalClock::SetSource([] { return LocalDateTime::Of(2024, 3, 15, 14, 7, 9); });
        EXPECT_EQ(LocalClock::Now().minute, 7);
        EXPECT_EQ(LocalClock::Now().ticks, 638461084290000000);
    }
    const LocalDateTime now = LocalClock::Now();
    EXPECT_GE(now.year, 2024);
    // Rebuilding from the fields must give the same ticks, so Now carries nothing finer than a
    // millisecond.
    EXPECT_EQ(LocalDateTime::Of(now.year, now.month, now.day, now.hour, now.minute, now.second,
                                now.millisecond)
                  .ticks,
              now.ticks);
}

}  // namespace
