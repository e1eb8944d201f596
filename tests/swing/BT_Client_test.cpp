#include "swing/BT_Client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ble/SimulatedSwingDef.h"
#include "platform/os/PlatformLog.h"

#include "swing/WorkerFixture.h"

namespace {

using _GolfLib::GolfDocment;
using std::chrono::milliseconds;
using swing_test::WorkerTest;

const Quaternion kAddress = Quaternion::Euler(-70.0f, 0.0f, 0.0f);

// Armed without samples the worker idles at 10 ms a pass and keeps beating; samples bring the
// 1 ms pace back; outside the play view it keeps the last pace and takes nothing.
TEST_F(WorkerTest, PaceAndHeartbeat) {
    Arm();
    ASSERT_TRUE(m_Client->Pass());
    ASSERT_TRUE(m_Client->Pass());
    EXPECT_EQ(m_Sleeps.Requests(), (std::vector<milliseconds>{milliseconds(1), milliseconds(10)}));
    EXPECT_EQ(Data().m_Thread_Count.load(), 2);
    Feed(kAddress);
    ASSERT_TRUE(m_Client->Pass());
    EXPECT_EQ(m_Sleeps.Requests().back(), milliseconds(1));
    GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::SELECT;
    m_Link->m_queueQuaternion.Push(swing_test::SampleOf(kAddress));
    ASSERT_TRUE(m_Client->Pass());
    ASSERT_TRUE(m_Client->Pass());
    EXPECT_EQ(m_Sleeps.Requests().back(), milliseconds(10));
    EXPECT_EQ(m_Link->m_queueQuaternion.Count(), 1);
}

// A new worker's zero reference is 180 degrees from any pose, so its first sample moves the
// reference and the 201st still one after it takes the address: the 202nd sample, event 3 once.
TEST_F(WorkerTest, StillClubTakesTheAddressOnThe202ndSample) {
    Arm();
    for (int n = 1; n <= 201; ++n) {
        Feed(kAddress);
        ASSERT_EQ(Data().m_Ready_State.load(), 1) << n;
    }
    Feed(kAddress);
    EXPECT_EQ(Data().m_Ready_State.load(), 2);
    EXPECT_EQ(Data().m_Shot_State.load(), 1);
    EXPECT_EQ(Data().m_Event_Num1.exchange(0), 3);
    EXPECT_EQ(Data().m_Ready_Slot.load(), 202);
    EXPECT_EQ(Data().m_Ready_CheckTimes.load(), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Data().m_Ready_Quaternion.Get(), kAddress), 0.0f, 0.05f);
    Feed(kAddress);
    EXPECT_EQ(Data().m_Event_Num1.load(), 0);
}

// Turns above 1.5 degrees against the reference restart the count; 1.4 does not.
TEST_F(WorkerTest, TurnsRestartTheStillnessCount) {
    struct Case {
        float turn;
        int samples;  // to the address, counted from the first sample
    };
    for (const Case c : {Case{1.6f, 302}, Case{1.4f, 202}}) {
        TearDown();
        SetUp();
        Arm();
        for (int n = 0; n < 100; ++n) {
            Feed(kAddress);
        }
        const int more = FeedUntilAddress(kAddress * Quaternion::Euler(0.0f, c.turn, 0.0f));
        EXPECT_EQ(100 + more, c.samples) << c.turn;
    }
}

// While the gateball aim is set, samples are written and the address is taken, but no check
// runs; a reset request waits for a play user; after a finished swing no sample is written.
TEST_F(WorkerTest, AimResetAndFinishedStates) {
    GolfDocment::gPlay.m_GateBall_SetupDirection = true;
    Arm();
    ASSERT_EQ(FeedUntilAddress(kAddress), 202);
    const Quaternion lifted = kAddress * Quaternion::Euler(40.0f, 0.0f, 0.0f);
    Feed(lifted);
    EXPECT_EQ(Data().m_Shot_State.load(), 1);  // a lift would be miss 2
    EXPECT_EQ(Data().m_Move_Slot.load(), 203);

    GolfDocment::gUser.UserPlay_SetSlot(-1);
    Data().m_Senser_ReSet = true;
    ASSERT_TRUE(m_Client->Pass());
    EXPECT_TRUE(Data().m_Senser_ReSet.load());
    GolfDocment::gUser.UserPlay_SetSlot(0);
    ASSERT_TRUE(m_Client->Pass());
    EXPECT_FALSE(Data().m_Senser_ReSet.load());
    EXPECT_EQ(Data().m_Ready_State.load(), 0);
    EXPECT_EQ(Data().m_Event_Num1.load(), 5);

    Data().m_Ready_State = 2;
    Data().m_Shot_State = 5;
    m_Link->m_queueQuaternion.Push(swing_test::SampleOf(kAddress));
    ASSERT_TRUE(m_Client->Pass());
    EXPECT_EQ(Data().m_Move_Slot.load(), 203);
    EXPECT_EQ(m_Link->m_queueQuaternion.Count(), 1);
}

// An address near the vertical puts no NaN into the ring.
TEST_F(WorkerTest, AddressAtPitchMinus88PutsNoNaNInTheRing) {
    const Quaternion steep = Quaternion::Euler(-88.0f, 30.0f, 0.0f);
    Arm();
    ASSERT_EQ(FeedUntilAddress(steep), 202);
    for (int n = 0; n < 20; ++n) {
        Feed(steep * Quaternion::Euler(0.0f, -0.5f * static_cast<float>(n), 0.0f));
    }
    for (int slot = 1; slot <= 222; ++slot) {
        const auto& s = Data().m_Move_Data[static_cast<std::size_t>(slot)];
        for (float v : {s.m_Next_PitchYawRoll.x, s.m_Next_PitchYawRoll.y, s.m_Next_PitchYawRoll.z,
                        s.m_Next_Pos.y, s.m_Next_PosEx.x, s.m_Move_Angle, s.m_Move_AngleRatio,
                        s.m_ReadyInfo_Angle, s.m_ReadyQuat_Angle.x, s.m_ReadyQuat_Angle.y,
                        s.m_ReadyQuat_AngleMove2.z, s.m_ReadyInfo_Quaternion.w}) {
            ASSERT_FALSE(std::isnan(v)) << slot;
        }
    }
}

// A replaced worker stops before it takes a sample and writes nothing more.
TEST_F(WorkerTest, AReplacedWorkerWritesNothing) {
    Arm();
    Feed(kAddress);
    Data().m_Thread_Generation = 2;
    m_Link->m_queueQuaternion.Push(swing_test::SampleOf(kAddress));
    EXPECT_FALSE(m_Client->Pass());
    EXPECT_EQ(Data().m_Move_Slot.load(), 1);
    EXPECT_EQ(Data().m_Thread_Count.load(), 1);
}

// The ring sample carries the swing counter, the state, the poses and the continuous angles.
TEST_F(WorkerTest, RingSamplesCarryTheSwing) {
    Arm();
    ASSERT_EQ(FeedUntilAddress(kAddress), 202);
    const Quaternion back = kAddress * Quaternion::Euler(0.0f, -2.0f, 0.0f);
    Feed(back);
    const auto& s = Data().m_Move_Data[203];
    EXPECT_EQ(s.m_ShotNum, 1);
    EXPECT_EQ(s.m_ShotState, 1);
    EXPECT_NEAR(s.m_ReadyQuat_Angle.y, -2.0f, 0.01f);
    EXPECT_NEAR(s.m_ReadyQuat_AngleMove1.y, -2.0f, 0.01f);
    EXPECT_NEAR(Data().m_ReadyQuat_Angle.Get().y, -2.0f, 0.01f);
    EXPECT_NEAR(s.m_Move_Angle, Vector3::Angle(s.m_Prev_Pos, s.m_Next_Pos), 1e-6);
    EXPECT_FLOAT_EQ(s.m_Next_Vector4.w,
                    static_cast<float>(std::lround(back.w * 10000.0f)) * 0.0001f);
    // The address-turned direction of the address itself points straight back.
    const auto& address = Data().m_Move_Data[202];
    EXPECT_NEAR(address.m_Next_Pos.y, std::sin(-70.0f * 3.14159265f / 180.0f), 1e-3);
    EXPECT_NEAR(s.m_Next_PosEx.y, 0.0f, 1e-3);
}

// A failure inside a pass ends the thread body with one log line instead of the process.
TEST_F(WorkerTest, AFailureEndsTheWorkerWithOneLogLine) {
    m_Script->m_InSet = [] { throw std::runtime_error("no impact table"); };
    PlatformLog::SetEcho(false);
    PlatformLog::ClearTail();
    Arm();
    const SimulatedSwingDef swing;
    for (int n = 0; n < 700; ++n) {
        m_Link->m_queueQuaternion.Push(swing_test::SampleOf(swing.ClubPose(n)));
    }
    m_Client->MainProc();
    EXPECT_EQ(m_Script->m_Sets.load(), 1);
    EXPECT_EQ(PlatformLog::Tail(),
              (std::vector<std::string>{"sensor worker ended: no impact table"}));
    EXPECT_GT(m_Link->m_queueQuaternion.Count(), 0);
    PlatformLog::SetEcho(true);
}

}  // namespace
