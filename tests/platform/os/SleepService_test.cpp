/*
 * Checks that sleeps go to whichever sleeper is installed, and that scoped recorders stack: each
 * takes over while it lives and hands back to the one before.
 */
#include "platform/os/SleepService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/os/ScopedSleepRecorder.h"

namespace {

using std::chrono::milliseconds;

TEST(SleepServiceTest, RecordersNestAndRestore) {
    std::vector<milliseconds> custom;
    const SleepService::Sleeper before =
        SleepService::Install([&](milliseconds d) { custom.push_back(d); });
    EXPECT_FALSE(before);  // the real sleep was installed
    {
        ScopedSleepRecorder outer;
        SleepService::Sleep(milliseconds(20));
        {
            ScopedSleepRecorder inner;
            SleepService::Sleep(milliseconds(5));
            SleepService::Sleep(milliseconds(-3));  // taken as zero
            EXPECT_EQ(inner.Requests(),
                      (std::vector<milliseconds>{milliseconds(5), milliseconds(0)}));
            EXPECT_EQ(inner.Total(), milliseconds(5));
        }
        // The inner recorder is gone, so this reaches the outer one, which holds two 20 ms
        // requests and none of the inner ones.
        SleepService::Sleep(milliseconds(20));
        EXPECT_EQ(outer.Requests(), (std::vector<milliseconds>(2, milliseconds(20))));
        outer.Clear();
        EXPECT_TRUE(outer.Requests().empty());
    }
    SleepService::Sleep(milliseconds(7));
    EXPECT_EQ(custom, std::vector<milliseconds>{milliseconds(7)});
    // The installed lambda refers to the local vector, so it has to be removed before the test
    // returns.
    SleepService::Install({});
}

}  // namespace
