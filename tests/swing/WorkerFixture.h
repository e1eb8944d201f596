#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <memory>

#include "model/BT_LinkShared.h"
#include "model/GolfDocment.h"
#include "model/GolfViewMode.h"
#include "platform/os/ScopedSleepRecorder.h"
#include "swing/BT_Client.h"
#include "swing/SwingAnalysis.h"

// Reaches the worker's measures and steps, so a check can be driven with chosen measures.
class BT_ClientProbe {
  public:
    explicit BT_ClientProbe(BT_Client& client) : c(client) {}

    float& H() { return c.m_ShotCheck1_Height; }
    float& S() { return c.m_ShotCheck2_Angle; }
    Vector3& B() { return c.m_ShotCheck2_AngleNum; }
    float& R() { return c.m_ShotCheck3_Angle; }
    float& Rmax() { return c.m_ShotCheck3_AngleMax; }
    Vector3& A() { return c.m_ShotCheck3_AngleNum; }
    Vector3& E() { return c.m_ShotCheck3_EulerAbs; }
    float& P() { return c.m_Move_PrevSpeed; }
    float& N() { return c.m_Move_NextSpeed; }
    const Quaternion& Address() const { return c.m_Ready_Quaternion; }

    void Putter(_GolfLib::GolfUser& u) { c.ShotStatePutter(u); }
    void Driver(_GolfLib::GolfUser& u) { c.ShotStateDriver(u); }
    bool HitYes(_GolfLib::GolfUser& u) { return c.ShotStateDriver_Check2_HitYes(u); }
    bool HitNo(_GolfLib::GolfUser& u) { return c.ShotStateDriver_Check2_HitNo(u); }

    BT_Client& c;
};

namespace swing_test {

using _GolfLib::GolfDocment;

// A scripted analysis: it counts its calls, answers as told, and publishes by raising event
// 6. Its hooks let a threads test hold the worker inside the analysis.
struct AnalysisScript {
    std::atomic<int> m_Sets{0};
    std::atomic<int> m_Shots{0};
    std::atomic<bool> m_Impact{true};
    std::atomic<bool> m_Range{true};
    std::function<void()> m_InSet;  // runs inside Set, on the worker
};

class ScriptedAnalysis final : public SwingAnalysis {
  public:
    explicit ScriptedAnalysis(std::shared_ptr<AnalysisScript> script) : m(std::move(script)) {}
    void Set(_GolfLib::GolfUser&) override {
        m->m_Sets.fetch_add(1);
        if (m->m_InSet) {
            m->m_InSet();
        }
    }
    bool CheckImpact() const override { return m->m_Impact.load(); }
    bool CheckRange() const override { return m->m_Range.load(); }
    void ShotData(_GolfLib::GolfUser&) override {
        m->m_Shots.fetch_add(1);
        GolfDocment::m_SenData.m_Event_Num1.store(6);
    }

  private:
    std::shared_ptr<AnalysisScript> m;
};

// The sensor sample of a club pose: the sensor's x, y, z, w are the club's z, x, y, w, each
// times 10000 as the sensor sends them.
inline QueueQuaternionData SampleOf(const Quaternion& club, std::int64_t stamp = 1) {
    auto n = [](float v) { return static_cast<std::int32_t>(std::lround(v * 10000.0f)); };
    return {stamp, n(club.w), n(club.z), n(club.x), n(club.y)};
}

// A clean model in the play view with player 0 in turn on a built-in hole, the worker's link
// streaming, sleeps recorded instead of slept, and a scripted analysis installed.
class WorkerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GolfDocment::Reset();
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(4000);
        GolfDocment::gCourse.Hole_SetSelect(0);
        GolfDocment::gUser.UserPlay_SetSlot(0);
        User().m_BallData.m_Club = 51;
        m_Previous = SwingAnalysis::Install(
            [script = m_Script] { return std::make_unique<ScriptedAnalysis>(script); });
        m_Link->m_bDeviceActive = true;
        m_Link->m_bHasActiveID = true;
        m_Link->m_bDataSending = true;
        Data().m_Thread_Generation = 1;
        m_Client = std::make_unique<BT_Client>(1, m_Link);
    }
    void TearDown() override {
        m_Client.reset();
        SwingAnalysis::Install(m_Previous);
        GolfDocment::Reset();
    }

    static _GolfLib::GolfSenData& Data() { return GolfDocment::m_SenData; }
    static _GolfLib::GolfUser& User() { return GolfDocment::gUser.m_UserData[0]; }

    // Arms the detector as the supervisor's key 2 does.
    static void Arm() {
        auto& d = Data();
        d.m_ShotCount.fetch_add(1);
        d.m_Shot_State = 0;
        d.m_Ready_CheckTimes = 0.0f;
        d.m_Shot_TimeCount = 0.0;
        d.m_ReadyQuat_Angle.Set({});
        d.m_ReadyQuat_AngleMove1.Set({});
        d.m_ReadyQuat_AngleMove2.Set({});
        d.Move_DataClear();
        d.m_Ready_State = 1;
    }
    // Queues one sample of the pose and runs one pass.
    void Feed(const Quaternion& club) {
        m_Link->m_queueQuaternion.Push(SampleOf(club));
        ASSERT_TRUE(m_Client->Pass());
    }
    // Feeds the pose until the address is taken; answers the samples it took (0: never).
    int FeedUntilAddress(const Quaternion& club, int limit = 1000) {
        for (int n = 1; n <= limit; ++n) {
            Feed(club);
            if (Data().m_Ready_State.load() == 2) {
                return n;
            }
        }
        return 0;
    }

    ScopedSleepRecorder m_Sleeps;
    std::shared_ptr<AnalysisScript> m_Script = std::make_shared<AnalysisScript>();
    SwingAnalysis::Factory m_Previous;
    std::shared_ptr<BT_LinkShared> m_Link = std::make_shared<BT_LinkShared>();
    std::unique_ptr<BT_Client> m_Client;
};

}  // namespace swing_test
