#include "swing/BT_Client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "model/BT_LinkShared.h"
#include "model/GolfDocment.h"
#include "platform/ble/SimulatedSwingDef.h"
#include "platform/os/SleepService.h"
#include "play/GolfFunction_UserReady.h"
#include "swing/WorkerFixture.h"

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

// A worker thread on a scripted putt, with a sleeper the test can park the worker in.
class WorkerThreadsTest : public swing_test::WorkerTest {
  protected:
    void SetUp() override {
        WorkerTest::SetUp();
        m_Previous = SleepService::Install([this](std::chrono::milliseconds) {
            std::unique_lock lock(m_Mutex);
            if (m_Park) {
                m_Parked = true;
                m_Changed.notify_all();
                m_Changed.wait(lock, [this] { return !m_Park; });
                return;
            }
            lock.unlock();
            std::this_thread::yield();
        });
    }
    void TearDown() override {
        Release();
        if (m_Worker.joinable()) {
            Data().m_Thread_Generation.fetch_add(1);
            m_Worker.join();
        }
        SleepService::Install(m_Previous);
        WorkerTest::TearDown();
    }
    void Start() {
        m_Worker = std::thread([this] { m_Client->MainProc(); });
    }
    void Park() {
        std::unique_lock lock(m_Mutex);
        m_Parked = false;
        m_Park = true;
        m_Changed.wait(lock, [this] { return m_Parked; });
    }
    void Release() {
        const std::lock_guard lock(m_Mutex);
        m_Park = false;
        m_Changed.notify_all();
    }
    void Push(const SimulatedSwingDef& swing, int from, int to) {
        for (int n = from; n < to; ++n) {
            m_Link->m_queueQuaternion.Push(swing_test::SampleOf(swing.ClubPose(n)));
        }
    }
    // Until the worker has taken every sample it will take (a disarmed or finished detector
    // leaves them queued).
    void WaitEmpty() {
        while (m_Link->m_queueQuaternion.Count() > 0 && Data().m_Ready_State.load() != 0 &&
               Data().m_Shot_State.load() != 5) {
            std::this_thread::yield();
        }
    }

    SleepService::Sleeper m_Previous;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Park = false;    // guarded by m_Mutex
    bool m_Parked = false;  // guarded by m_Mutex
    std::thread m_Worker;
};

// Frames beside the worker read the poses and the ring under the record's lock and arm again.
TEST_F(WorkerThreadsTest, FramesReadPosesAndArmBesideTheWorker) {
    Arm();
    Start();
    const SimulatedSwingDef swing;
    for (int batch = 0; batch < 40; ++batch) {
        Push(swing, batch * 20, batch * 20 + 20);
        const Quaternion next = Data().m_Next_Quaternion.Get();
        const Quaternion address = Data().m_Ready_Quaternion.Get();
        EXPECT_FALSE(std::isnan(next.w) || std::isnan(address.w));
        {
            const std::lock_guard lock(Data().m_Lock);
            const int slot = Data().m_Move_Slot.load();
            const auto copy = Data().m_Move_Data[static_cast<std::size_t>(slot)];
            EXPECT_EQ(copy.m_Slot, slot);
            const Vector3 pos = Data().m_Next_Pos;
            EXPECT_FALSE(std::isnan(pos.y));
        }
        if (batch % 10 == 9) {
            Arm();
        }
    }
    WaitEmpty();
}

// Replaced while parked in its sleep, a worker wakes and writes nothing: no beat, no sample,
// no state.
TEST_F(WorkerThreadsTest, AWorkerParkedInItsSleepWritesNothingOnceReplaced) {
    Arm();
    Start();
    const SimulatedSwingDef swing;
    Push(swing, 0, 50);
    WaitEmpty();
    Park();
    Push(swing, 50, 100);
    const int beat = Data().m_Thread_Count.load();
    const int slot = Data().m_Move_Slot.load();
    Data().m_Thread_Generation.fetch_add(1);
    Release();
    m_Worker.join();
    EXPECT_EQ(Data().m_Thread_Count.load(), beat);
    EXPECT_EQ(Data().m_Move_Slot.load(), slot);
    EXPECT_EQ(Data().m_Ready_State.load(), 1);
    EXPECT_EQ(m_Link->m_queueQuaternion.Count(), 50);
}

// Replaced while inside the analysis, a worker publishes no shot and raises no event.
TEST_F(WorkerThreadsTest, AWorkerInTheAnalysisWritesNothingOnceReplaced) {
    std::mutex mutex;
    std::condition_variable changed;
    bool inside = false;  // guarded by mutex, like released
    bool released = false;
    m_Script->m_InSet = [&] {
        std::unique_lock lock(mutex);
        inside = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
    };
    Arm();
    Start();
    Push(SimulatedSwingDef{}, 0, 700);
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return inside; });
    }
    const int slot = Data().m_Move_Slot.load();
    Data().m_Event_Num1 = 0;
    Data().m_Thread_Generation.fetch_add(1);
    {
        const std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    m_Worker.join();
    EXPECT_EQ(m_Script->m_Sets.load(), 1);
    EXPECT_EQ(m_Script->m_Shots.load(), 0);
    EXPECT_EQ(Data().m_Event_Num1.load(), 0);
    EXPECT_EQ(Data().m_Shot_State.load(), 4);
    EXPECT_EQ(Data().m_Move_Slot.load(), slot);
}

// A ready-up beside a running worker: the worker serves the reset request with ready state 0
// and event 5, whatever the game mode (mode 0 and no player included).
TEST_F(WorkerThreadsTest, AReadyUpResetsTheRunningWorker) {
    Arm();
    Start();
    const _GolfFunction::GolfFunction_UserReady ready;
    ready.SetReady(_GolfLib::_GAME_MODE::NO, nullptr, nullptr, false);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The event is the worker's last write of the reset.
    while (Data().m_Event_Num1.load() != 5 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(Data().m_Senser_ReSet.load());
    EXPECT_EQ(Data().m_Ready_State.load(), 0);
    EXPECT_EQ(Data().m_Event_Num1.load(), 5);
}

// The main thread disarms while the worker stands between its check that the detector is armed
// and still and its taking of the address: the disarm holds, the address is never taken.
TEST_F(WorkerThreadsTest, ADisarmBetweenTheWorkersCheckAndItsStoreHolds) {
    std::mutex mutex;
    std::condition_variable changed;
    bool inside = false;  // guarded by mutex, like disarmed
    bool disarmed = false;
    BT_Client::SetArmHook([&] {
        std::unique_lock lock(mutex);
        inside = true;
        changed.notify_all();
        changed.wait(lock, [&] { return disarmed; });
    });
    Arm();
    Start();
    const Quaternion still = SimulatedSwingDef{}.ClubPose(0);
    for (int n = 0; n < 400; ++n) {
        m_Link->m_queueQuaternion.Push(swing_test::SampleOf(still));
    }
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return inside; });
    }
    Data().m_Event_Num1 = 0;
    Data().Ready_Disarm();
    {
        const std::lock_guard lock(mutex);
        disarmed = true;
        changed.notify_all();
    }
    // Two more beats: the worker has finished that pass and served the request.
    const int beat = Data().m_Thread_Count.load();
    while (Data().m_Thread_Count.load() < beat + 2) {
        std::this_thread::yield();
    }
    Data().m_Thread_Generation.fetch_add(1);
    m_Worker.join();
    BT_Client::SetArmHook({});
    EXPECT_EQ(Data().m_Ready_State.load(), 0);
    EXPECT_FALSE(Data().m_Ready_Disarm.load());
    EXPECT_NE(Data().m_Event_Num1.load(), 3);
    EXPECT_EQ(Data().m_Shot_State.load(), 0);
}

}  // namespace
