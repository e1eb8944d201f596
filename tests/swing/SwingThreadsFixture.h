#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ble/SimulatedSwingDef.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/os/SleepService.h"
#include "sensor/SupervisorFixture.h"
#include "swing/WorkerFixture.h"

namespace swing_test {

// The reference full driver swing of the driver tests: an address pitch of -45, a 240-degree
// back-swing of 160 samples, a down-swing of 64 slowed to 0.75 at impact, the face 3 degrees
// shut. The simulator's lean lowers the club's pitch; this swing's shaft meets the ball 8.5
// degrees higher than at the address (the clean accuracy class).
inline SimulatedSwingDef ReferenceDrive() {
    SimulatedSwingDef d = SimulatedSwingDef::FullSwing();
    d.m_AddressPitch = -45.0f;
    d.m_BackSwing = 240.0f;
    d.m_BackSwingSamples = 160;
    d.m_DownSwingSamples = 64;
    d.m_ImpactSlowDown = 0.75f;
    d.m_Face = -3.0f;
    d.m_ShaftLean = -8.5f;
    return d;
}

// A putt without a drop of the club's speed at impact, carried through to 40 degrees past the
// address line: with ball hit on, the analysis finds no usable impact and rejects it.
inline SimulatedSwingDef RejectedPutt() {
    SimulatedSwingDef d;
    d.m_ImpactSlowDown = 1.0f;
    d.m_ImpactDecay = 1.0f;
    d.m_FollowThrough = 40.0f;
    return d;
}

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
        m_PreviousFactory = SwingAnalysis::Install(
            [script = m_Script] { return std::make_unique<swing_test::ScriptedAnalysis>(script); });
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(4000);
        GolfDocment::gCourse.Hole_SetSelect(0);
    }
    void TearDown() override {
        SupervisorTest::TearDown();
        SwingAnalysis::Install(m_PreviousFactory);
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

    Outcome Play(const SimulatedSwingDef& swing, int club, int samples,
                 _GolfLib::_GAME_MODE mode = _GolfLib::_GAME_MODE::GATEBALL_PRACTICE1) {
        GolfDocment::gUser.m_UserData[0].m_Batter_Right = swing.m_RightHanded;
        BootToLoop();
        // Nothing plays the published shot here: the tests read it where the worker left it
        // (the turn engine would take it in gateball practice). Play starts once it is gone.
        if (GameObject* play = GameObject::Find("MainProcessor/GateBallPlay")) {
            Object::Destroy(play);
            Step();
        }
        PlayView(mode, club);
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
    SwingAnalysis::Factory m_PreviousFactory;
    SleepService::Sleeper m_PreviousSleeper;
};

}  // namespace swing_test
