#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ble/SimulatedSwingDef.h"
#include "platform/os/SleepService.h"
#include "sensor/SupervisorFixture.h"
#include "swing/WorkerFixture.h"

namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::GolfDocment;

// Scripted swings end to end: a simulated sensor streams through the link to the worker thread
// the supervisor started, armed by the sensor's key 2. Sleeps return at once (the worker
// yields); after each batch of samples the test waits until the worker has taken them all and
// finished its pass, so every sample is handled in order without any timing.
class SwingThreadsTest : public sensor_test::SupervisorTest {
  protected:
    // What the analysis saw and where the swing ended.
    struct Outcome {
        int ready = -1;     // ring slot of the address, -1 none
        int hit = -1;       // ring slot of the hit, -1 none
        int analysis = -1;  // ring slot of the analysis, -1 none
        int last = 0;       // ring slot of the last sample taken
        int shotState = 0;
        std::vector<std::string> writes;  // commands the sensor received, in order
        std::vector<bool> missed;
    };

    void SetUp() override {
        SupervisorTest::SetUp();
        Main_Senser::s_ThreadStart = true;
        m_Beat = false;
        const std::thread::id main = std::this_thread::get_id();
        m_PreviousSleeper = SleepService::Install([main](std::chrono::milliseconds) {
            if (std::this_thread::get_id() != main) {
                std::this_thread::yield();
            }
        });
        // Weak: the script owns this function, so a strong capture would keep both alive.
        m_Script->m_InSet = [weak = std::weak_ptr<Script>(m_Script)] {
            if (const auto script = weak.lock()) {
                script->m_AnalysisSlot = GolfDocment::m_SenData.m_Move_Slot.load();
            }
        };
        m_PreviousFactory = BT_ResultSeam::Install(
            [script = m_Script] { return std::make_unique<swing_test::ScriptedAnalysis>(script); });
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(4000);
        GolfDocment::gCourse.Hole_SetSelect(0);
    }
    void TearDown() override {
        SupervisorTest::TearDown();
        BT_ResultSeam::Install(m_PreviousFactory);
        SleepService::Install(m_PreviousSleeper);
    }

    // Waits until the worker has taken every queued sample it will take (a disarmed or
    // finished detector leaves them) and started a pass after that.
    void Drain() {
        const auto& d = GolfDocment::m_SenData;
        while (Link().GetQuaternionCount() > 0 && d.m_Ready_State.load() != 0 &&
               d.m_Shot_State.load() != 5) {
            std::this_thread::yield();
        }
        const int seen = GolfDocment::m_SenData.m_Thread_Count.load();
        while (GolfDocment::m_SenData.m_Thread_Count.load() == seen) {
            std::this_thread::yield();
        }
    }

    Outcome Play(const SimulatedSwingDef& swing, int club, int samples) {
        PlayView(_GAME_MODE::GATEBALL_PRACTICE1, club);
        GolfDocment::gUser.m_UserData[0].m_Batter_Right = swing.m_RightHanded;
        BootToLoop();
        SimulatedSensor& sensor = Active(1);
        sensor.SetMotion(swing.Motion());
        Step(4);
        sensor.PressKey(2);
        Step();
        sensor.ReleaseKey(2);
        Step();
        EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 1);
        constexpr int kBatch = 10;
        for (int sent = 0; sent < samples && sensor.Streaming(); sent += kBatch) {
            sensor.Advance(kBatch / 200.0);
            Step();
            Drain();
        }
        Step(2);
        Outcome out;
        auto& d = GolfDocment::m_SenData;
        const std::lock_guard lock(d.m_Lock);
        if (d.m_Ready_Slot.load() != 0) {
            out.ready = d.m_Ready_Slot.load();
        }
        if (d.m_Shot_State.load() >= 3 || m_Script->m_Sets.load() > 0) {
            out.hit = d.m_HitNum.load();
        }
        if (m_Script->m_Sets.load() > 0) {
            out.analysis = m_Script->m_AnalysisSlot.load();
        }
        out.last = d.m_Move_Slot.load();
        out.shotState = d.m_Shot_State.load();
        out.missed.assign(d.m_MissShot.begin(), d.m_MissShot.end());
        for (const std::string& w : sensor.Writes()) {
            out.writes.push_back(w.substr(0, w.size() - 1));  // without the carriage return
        }
        return out;
    }

    struct Script : swing_test::AnalysisScript {
        std::atomic<int> m_AnalysisSlot{-1};
    };
    std::shared_ptr<Script> m_Script = std::make_shared<Script>();
    BT_ResultSeam::Factory m_PreviousFactory;
    SleepService::Sleeper m_PreviousSleeper;
};

using Writes = std::vector<std::string>;

// The default putt: address on the 202nd sample, the hit a few samples past the address line,
// the analysis exactly 31 samples after it and event 4 exactly 201 after that.
TEST_F(SwingThreadsTest, DefaultPuttGoesThroughEveryEvent) {
    const Outcome out = Play(SimulatedSwingDef{}, 51, 1000);
    EXPECT_EQ(out.ready, 202);
    EXPECT_GE(out.hit, 425);
    EXPECT_LE(out.hit, 431);
    EXPECT_EQ(out.analysis, out.hit + 31);
    EXPECT_EQ(out.last, out.analysis + 201);
    EXPECT_EQ(out.shotState, 5);
    EXPECT_EQ(m_Script->m_Shots.load(), 1);
    EXPECT_EQ(out.writes, (Writes{"MDRQ", "RLOFF", "RLON", "RNGB", "MDST"}));
}

TEST_F(SwingThreadsTest, LeftHandedPuttLikewise) {
    SimulatedSwingDef swing;
    swing.m_RightHanded = false;
    const Outcome out = Play(swing, 51, 1000);
    EXPECT_EQ(out.ready, 202);
    EXPECT_EQ(out.analysis, out.hit + 31);
    EXPECT_EQ(out.last, out.analysis + 201);
    EXPECT_EQ(out.writes, (Writes{"MDRQ", "RLOFF", "RLON", "RNGB", "MDST"}));
}

// A driver's empty swing: the hit on the down-swing, the analysis 51 samples after it.
TEST_F(SwingThreadsTest, DriverEmptySwing) {
    const Outcome out = Play(SimulatedSwingDef::FullSwing(), 1, 1200);
    EXPECT_EQ(out.ready, 202);
    EXPECT_GT(out.hit, 260 + 180);
    EXPECT_LE(out.hit, 260 + 180 + 50);
    EXPECT_EQ(out.analysis, out.hit + 51);
    EXPECT_EQ(out.last, out.analysis + 201);
    EXPECT_EQ(out.writes, (Writes{"MDRQ", "RLOFF", "RLON", "RNGB", "MDST"}));
}

// Misses disarm with event 2 and their reason.
TEST_F(SwingThreadsTest, MissesTable) {
    struct Case {
        const char* name;
        SimulatedSwingDef swing;
        int miss;
    };
    SimulatedSwingDef drift;
    drift.m_Drift = 21.0f;
    SimulatedSwingDef face;
    face.m_Face = 61.0f;
    SimulatedSwingDef lift;
    lift.m_Lift = {12.0f, 3.5f};
    for (const Case& c : {Case{"drift", drift, 1}, Case{"face", face, 0}, Case{"lift", lift, 2}}) {
        TearDown();
        SetUp();
        const Outcome out = Play(c.swing, 51, 800);
        EXPECT_EQ(out.ready, 202) << c.name;
        EXPECT_EQ(out.hit, -1) << c.name;
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(out.missed[static_cast<std::size_t>(k)], k == c.miss) << c.name << k;
        }
        EXPECT_EQ(out.writes, (Writes{"MDRQ", "RLOFF", "RLON", "MDST", "RLOFF"})) << c.name;
    }
}

// A twitch on the 201st sample delays the address by 201 samples; a hold of 150 samples is too
// short for an address before the swing, and none follows; a back-swing that never returns
// stays in state 2; a rejecting analysis gives event 100 and never event 4.
TEST_F(SwingThreadsTest, TwitchShortHoldNoReturnAndRejection) {
    SimulatedSwingDef twitch;
    twitch.m_TwitchSample = 200;
    twitch.m_HoldSamples = 600;
    Outcome out = Play(twitch, 51, 450);
    EXPECT_EQ(out.ready, 202 + 201);

    TearDown();
    SetUp();
    SimulatedSwingDef shortHold;
    shortHold.m_HoldSamples = 150;
    out = Play(shortHold, 51, 900);
    EXPECT_GT(out.ready, 150 + 100 + 60);  // taken only at the follow-through
    EXPECT_EQ(out.hit, -1);
    EXPECT_EQ(out.shotState, 1);

    TearDown();
    SetUp();
    SimulatedSwingDef stays;
    stays.m_Returns = false;
    out = Play(stays, 51, 900);
    EXPECT_EQ(out.shotState, 2);
    EXPECT_EQ(out.writes, (Writes{"MDRQ", "RLOFF", "RLON"}));

    TearDown();
    SetUp();
    m_Script->m_Impact = false;
    out = Play(SimulatedSwingDef{}, 51, 1000);
    EXPECT_EQ(out.analysis, out.hit + 31);
    EXPECT_TRUE(out.missed[3]);
    EXPECT_EQ(out.shotState, 0);
    EXPECT_EQ(out.writes, (Writes{"MDRQ", "RLOFF", "RLON", "MDST", "RLOFF"}));
}

}  // namespace
