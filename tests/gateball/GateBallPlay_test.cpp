/*
 * Plays gateball turns through the processor on a loaded court: a shot is published, the ball
 * rolls under physics, the referee judges it at rest, and the turn passes on after a wait. Some
 * tests step frames through the whole chain, others set the ball state and stop clock by hand and
 * call BallStateStop_NextPlay directly to pin one decision. Turn, user, ball and log all live in
 * the shared GolfDocment model, so each test loads its hole before it arranges anything else.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GateBallCourtFixture.h"
#include "model/GolfUserStateEx.h"
#include "platform/physics/MeshCollider.h"
#include "play/GolfFunction_UserOrder.h"

namespace {

using namespace gateball_test;

class GateBallPlayTest : public GateBallCourtTest {
  protected:
    // Copies out just the strings of the referee's result list, in order, so that a whole
    // judgement can be compared in one expectation.
    static std::vector<std::string> Log() {
        std::vector<std::string> lines;
        for (const auto& line : GolfDocment::gPlay.m_GateBall_Result.m_List) {
            lines.push_back(line.m_String);
        }
        return lines;
    }
    static bool Is(int slot, _BALL_STATE state) {
        return B(slot).GetState() == static_cast<int>(state);
    }
};

TEST_F(GateBallPlayTest, AStartShotThroughGateOneIsJudgedAndEarnsTheBonus) {
    LoadHole(_GAME_MODE::GATEBALL_COURT1, 5100, 0, 2);
    for (int slot = 0; slot < 2; ++slot) {
        U(slot).m_GateBall_Start = true;
    }
    // Both players are marked as start players before the search, which then hands the first turn
    // to slot 0.
    _GolfFunction::GolfFunction_UserOrder().SearchNext(_GAME_MODE::GATEBALL_COURT1, true, -1, 0);
    ASSERT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 0);
    TurnAtStart(0);
    h.Step();  // ready-up
    ASSERT_FALSE(B(0).Event_GetReady());
    EXPECT_TRUE(Mesh(0)->activeSelf());
    EXPECT_FALSE(Mesh(1)->activeSelf()) << "a ball still at the start is hidden";
    EXPECT_TRUE(SceneManager::IsLoaded(GateBallProcessor_BallMain::kBoardScene));
    const auto* court = GameObject::Find("21_TERRAIN/Terrain")->GetComponent<MeshCollider>();
    ASSERT_NE(court, nullptr);
    EXPECT_FLOAT_EQ(court->sharedMaterial()->dynamicFriction(), 0.12f);
    EXPECT_FLOAT_EQ(court->sharedMaterial()->bounciness(), 0.1f);

    const Vector3 gate1 = Hole().GateBall_GetGatePos(0);
    const Vector3 from = B(0).m_Shot_Pos;
    // Published after the ready-up step has cleared the ready event; the next step launches it, as
    // the MOVE state shows.
    PublishShot(5.26f, 0.0f);  // about 7 m along the line to gate 1
    h.Step();
    ASSERT_TRUE(Is(0, _BALL_STATE::MOVE));
    ASSERT_TRUE(StepUntil([] { return Is(0, _BALL_STATE::STOP); }, 30.0f));
    const Vector3 rest = B(0).m_Stop_Pos;
    // Play runs towards smaller z here, so a ball that has passed the gate rests at a lower z than
    // the gate.
    EXPECT_LT(rest.z, gate1.z) << "beyond gate 1";
    EXPECT_NEAR(rest.x, from.x, 0.05f) << "straight along the line";
    // The tolerance is 5 % of the 7 m, which leaves room for small changes in the rolling.
    EXPECT_NEAR(from.z - rest.z, 7.0f, 0.35f) << "the calibrated distance";
    EXPECT_TRUE(U(0).m_GateBall_GatePass[0]);
    EXPECT_FALSE(U(0).m_GateBall_OutLine2);

    ASSERT_TRUE(StepUntil(
        [] { return U(0).m_StateEx == static_cast<int>(_USER_STATEEX::NEXT_PLAY); }, 1.0f));
    // The escaped bytes are the UTF-8 form of ①, the number shown for slot 0.
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"\xE2\x91\xA0 Start blow", "1 Gate Pass", "InBall"}));
    EXPECT_FALSE(U(0).m_GateBall_Start);

    // The limit of 5 s has to exceed the 4.01 s handover wait that the next test pins.
    ASSERT_TRUE(StepUntil([] { return Is(0, _BALL_STATE::READY); }, 5.0f));
    EXPECT_GE(B(0).Stop_GetTime(), 0.0f);
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 0) << "the same player plays its bonus";
    EXPECT_TRUE(B(0).Event_GetReady());
    EXPECT_NEAR(B(0).m_Shot_Pos.y, 0.035f, 1e-3f);
    EXPECT_NEAR(B(0).m_Shot_Pos.z, rest.z, 1e-3f);
}

TEST_F(GateBallPlayTest, HandoverWaitsForFourPointZeroOneSecondsOnTheStopClock) {
    LoadHole(_GAME_MODE::GATEBALL_COURT1, 5100, 0, 2);
    GolfDocment::gUser.UserPlay_SetSlot(0);
    // One metre up, so the expected y of 0.035 can only come from a drop to the ground.
    B(1).m_Move_Pos = {2.0f, 1.0f, -1.0f};
    B(0).SetState(static_cast<int>(_BALL_STATE::STOP));
    U(0).m_StateEx = static_cast<int>(_USER_STATEEX::NEXT_PLAY);
    B(0).SetClub(51);
    m_Main->m_ShotTaken.m_Club = 51;
    m_Main->m_ShotTaken.m_Right = false;
    // The shot copy holds -3 and the live shot data 8, so the -3 expected below shows which of the
    // two was read.
    m_Main->m_ShotTaken.m_SwingPath_ClubRot = {0.0f, -3.0f, 0.0f};
    m_Main->m_ShotTaken.m_SwingTempo_Check2 = true;
    m_Main->m_ShotTaken.m_SwingTempo_Count2 = 200;
    GolfDocment::gShotData.m_SwingPath_ClubRot = {0.0f, 8.0f, 0.0f};  // the next shot's
    B(0).Stop_SetTime(4.0f);
    m_Main->BallStateStop_NextPlay(U(0), B(0));
    EXPECT_TRUE(Is(0, _BALL_STATE::STOP)) << "4.00 s: still waiting";
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 0);

    B(0).Stop_SetTime(4.01f);
    m_Main->BallStateStop_NextPlay(U(0), B(0));
    EXPECT_TRUE(Is(0, _BALL_STATE::NO));
    EXPECT_EQ(U(0).m_StateEx, static_cast<int>(_USER_STATEEX::NEXT_STOP));
    ASSERT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 1);
    EXPECT_TRUE(Is(1, _BALL_STATE::READY));
    EXPECT_TRUE(B(1).Event_GetReady());
    ExpectNear(B(1).m_Shot_Pos, {2.0f, 0.035f, -1.0f}, "on the ground");
    ExpectNear(B(1).m_Move_Pos, {2.0f, 0.035f, -1.0f}, "move");
    EXPECT_NE(B(1).m_Shot_Area, 0);
    EXPECT_EQ(GolfDocment::gClubAnalysis.m_ClubNum, 51);
    EXPECT_TRUE(GolfDocment::gClubAnalysis.m_Event_Init);
    // The request carries the finished shot as the launch copied it.
    const auto& shot = GolfDocment::gClubAnalysis.m_Shot;
    EXPECT_EQ(shot.m_Club, 51);
    EXPECT_FALSE(shot.m_Right);
    EXPECT_FLOAT_EQ(shot.m_SwingPath_ClubRot[1], -3.0f);
    EXPECT_TRUE(shot.m_SwingTempo_Check2);
    EXPECT_EQ(shot.m_SwingTempo_Count2, 200);
}

TEST_F(GateBallPlayTest, ABallWithNoGroundBelowStaysWhereItStopped) {
    LoadHole(_GAME_MODE::GATEBALL_COURT1, 5100, 0, 2);
    GolfDocment::gUser.UserPlay_SetSlot(0);
    // Far off the court, where no ground is found: the area stays 0 and the position is kept, yet
    // the ball is still made ready, so the match goes on.
    B(1).m_Move_Pos = {400.0f, 0.035f, 400.0f};
    B(0).SetState(static_cast<int>(_BALL_STATE::STOP));
    B(0).Stop_SetTime(5.0f);
    m_Main->BallStateStop_NextPlay(U(0), B(0));
    ASSERT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 1);
    EXPECT_TRUE(Is(1, _BALL_STATE::READY));
    EXPECT_TRUE(B(1).Event_GetReady());
    ExpectNear(B(1).m_Shot_Pos, {400.0f, 0.035f, 400.0f}, "kept");
    EXPECT_EQ(B(1).m_Shot_Area, 0);
}

TEST_F(GateBallPlayTest, WhenNobodyIsLeftTheTeamsScoreCardOpens) {
    LoadHole(_GAME_MODE::GATEBALL_COURT1, 5100, 0, 2);
    GolfDocment::gUser.UserPlay_SetSlot(0);
    U(0).m_GateBall_Finish = true;
    U(1).m_GateBall_Finish = true;
    GolfDocment::gPlay.m_GateBall_PlayCount = 2;
    B(0).SetState(static_cast<int>(_BALL_STATE::STOP));
    B(0).Stop_SetTime(4.01f);
    m_Main->BallStateStop_NextPlay(U(0), B(0));
    // With both players finished the search selects nobody, and the next frame opens the score
    // card instead of a turn.
    EXPECT_EQ(GolfDocment::gUser.UserData_GetPlayUser(), nullptr);
    h.Step();
    EXPECT_TRUE(SceneManager::IsLoaded(GateBallProcessor_BallMain::kScoreCardScene));
}

TEST_F(GateBallPlayTest, APracticeShotLeavesARecord) {
    LoadHole(_GAME_MODE::GATEBALL_PRACTICE1, 5000, 0, 1);
    TurnAtStart(0);
    h.Step();
    ASSERT_FALSE(B(0).Event_GetReady());
    PublishShot(3.54f, 0.0f);  // about 4 m
    ASSERT_TRUE(StepUntil([] { return Is(0, _BALL_STATE::STOP); }, 30.0f));
    h.Step();
    ASSERT_EQ(GolfDocment::gTempMgr.PutResult_List.size(), 1u);
    const GolfTempData01& r = GolfDocment::gTempMgr.PutResult_List.back();
    EXPECT_NEAR(r.m_Stop_DistMove, 4.0f, 0.3f);
    // A ball speed of 3.54 is below the 4.15 step, so its factor is 1.174: 3.54 x 1.174 x 0.99 is
    // about 4.114.
    EXPECT_NEAR(r.m_Shot_SpeedBall, 3.54f * 1.174f * 0.99f, 1e-4f);
}

}  // namespace
