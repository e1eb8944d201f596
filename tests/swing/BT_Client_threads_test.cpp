#include "swing/BT_Client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "model/GolfDocment.h"
#include "platform/os/SleepService.h"
#include "sensor/BT_LinkShared.h"

namespace {

using _GolfLib::GolfDocment;

// Each pass beats once and sleeps 1 ms, the heartbeat wrapping from 10,000 to 0; a worker of a
// replaced generation stops at its next pass without another beat.
TEST(BT_ClientThreadsTest, WorkerBeatsUntilItsGenerationIsReplaced) {
    auto& data = GolfDocment::m_SenData;
    GolfDocment::Reset();
    std::mutex mutex;
    std::condition_variable changed;
    int sleeps = 0;
    std::chrono::milliseconds longest{0};
    bool go = false;
    const SleepService::Sleeper previous = SleepService::Install([&](std::chrono::milliseconds d) {
        std::unique_lock lock(mutex);
        ++sleeps;
        longest = std::max(longest, d);
        changed.notify_all();
        changed.wait(lock, [&] { return go; });
        go = false;
    });
    data.m_Thread_Count = 9999;
    data.m_Thread_Generation = 4;
    BT_Client client(4, std::make_shared<BT_LinkShared>());
    std::thread worker([&client] { client.MainProc(); });
    auto nextPass = [&](int expectedSleeps) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return sleeps == expectedSleeps; });
    };
    nextPass(1);
    EXPECT_EQ(data.m_Thread_Count.load(), 10000);
    {
        const std::lock_guard lock(mutex);
        go = true;
        changed.notify_all();
    }
    nextPass(2);
    EXPECT_EQ(data.m_Thread_Count.load(), 0);  // wrapped
    data.m_Thread_Generation = 5;
    {
        const std::lock_guard lock(mutex);
        go = true;
        changed.notify_all();
    }
    worker.join();
    EXPECT_EQ(data.m_Thread_Count.load(), 0);
    EXPECT_EQ(sleeps, 2);
    EXPECT_EQ(longest, std::chrono::milliseconds(1));
    SleepService::Install(previous);
    GolfDocment::Reset();
}

}  // namespace
