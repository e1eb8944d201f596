/*
 * Drives a match against the computer from the menu taps to the end of its second shot, one frame
 * at a time. Random draws are scripted just before each plan, so delays, aim and launch speed are
 * known in advance. The test then follows m_Play_State from 1 to 4, the ball from ready through
 * moving to stopped, and the bonus turn that passing gate 1 earns. The steps build on each other
 * through the global player records and the static members of GateBallAI, so their order cannot be
 * changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../gateball/MenuFixture.h"
#include "gateball/GameSelect01.h"
#include "gateball/GateBallPlay.h"
#include "gateball/GateBallProcessor_BallMain.h"
#include "gateball_ai/GateBallAI.h"
#include "model/GolfBallState.h"
#include "model/GolfTee.h"
#include "platform/core/Random.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/Rigidbody.h"
#include "play/GamePlay_Base.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"
#include "services/GolfUtil.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_TEE;
using _GolfLib::GateBallAI;
using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;
using _GolfLib::GolfUtil;

constexpr const char* kSetup = "GameSetup_GateBallCourt01/BackImg/";
constexpr int kReady = static_cast<int>(_BALL_STATE::READY);
constexpr int kMove = static_cast<int>(_BALL_STATE::MOVE);
constexpr int kStop = static_cast<int>(_BALL_STATE::STOP);

// Returns a reference into the global player records, so a later call sees what the game changed
// in between. Values needed for a later comparison must be copied, as start and rest are below.
GolfUser& U(int slot) {
    return *GolfDocment::gUser.UserData_GetSlot(slot);
}
GolfBall& B(int slot) {
    return U(slot).GetBallData();
}

// From the main menu into the match against the computer, with the shell's persistent main
// root (frame clock, play processors, gateball play object).
class GateBallAIMatchTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        std::filesystem::create_directories(Play("Loading"));
        for (const char* popup : {GateBallProcessor_BallMain::kScoreCardScene,
                                  GateBallProcessor_BallMain::kVideoScene}) {
            if (!SceneManager::IsRegistered(popup)) {
                const std::string name = std::string(popup) + "Fixture";
                SceneManager::Register(popup, [name] { GameObject::Create(name); });
            }
        }
        BuildPlayRoot();
        ASSERT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
        h_.Step();
    }
};

// The computer plays the leading team at level 5; its plans are scripted to no error. The
// start shot runs the whole computer turn, passes gate 1 and earns the bonus, whose computer
// turn approaches gate 2.
TEST_F(GateBallAIMatchTest, TheComputersStartShotRunsTheTurnAndPassesGateOne) {
    ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Computer"));
    h_.Step();
    ASSERT_TRUE(GateBallAI::m_Active);
    ASSERT_TRUE(h_.TapWidget(std::string(kSetup) + "Tabs/Players/Content/AITeam"));
    // Four taps have to bring the level to 5, and the asserts after the loop confirm that before
    // the match starts. With m_Team false the computer owns slot 0 and the user slot 1, which is
    // checked again once the match runs.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(h_.TapWidget(std::string(kSetup) + "Tabs/Players/Content/AILevel"));
    }
    ASSERT_FALSE(GateBallAI::m_Team);
    ASSERT_EQ(GateBallAI::m_Level, 5);
    ASSERT_TRUE(h_.TapWidget(std::string(kSetup) + "Tab2"));
    ASSERT_TRUE(h_.TapWidget(std::string(kSetup) + "Tabs/Option/Content/Start"));

    // Until the first ball waits for its ready-up; its plan's draws come next.
    bool waiting = false;
    // Coarse steps of 0.05 get through loading quickly. The loop must stop before the first plan
    // is made: a plan made inside it would take its draws before the script below is set. The
    // scene check comes ahead of the ball checks, so the ball is looked at once the court is
    // loaded.
    for (int frame = 0; frame < 4000 && !waiting; ++frame) {
        h_.Step(1, 0.05f);
        waiting =
            GolfDocment::gPlay.GetGameMode() == static_cast<int>(_GAME_MODE::GATEBALL_COURT2) &&
            SceneManager::IsLoaded("GamePlay_GateBallCourt1") && B(0).Event_GetReady() &&
            B(0).GetState() == kReady && !GolfDocment::gViewDlg.m_Pop_Loading2;
    }
    ASSERT_TRUE(waiting) << "the match never readied its first ball";
    ASSERT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 0);
    ASSERT_TRUE(U(0).m_AI_State);
    ASSERT_FALSE(U(1).m_AI_State);
    ASSERT_TRUE(U(0).m_GateBall_Start);

    // The first three draws are the delays that end play states 1, 2 and 3. One step must use up
    // the whole script, which shows that the plan takes exactly seven draws and takes them in a
    // single frame.
    h_.ScriptRandom({1.6, 1.8, 3.0, 50, 0, 0, 100});
    h_.Step();
    ASSERT_EQ(Random::ScriptedLeft(), 0);
    ASSERT_EQ(GateBallAI::m_Play_State, 1);
    ASSERT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck1, 1.6f);
    ASSERT_EQ(GateBallAI::m_DecideNum, 101);
    // Both are copied now because the ball's records change once the shot is played. The aim lies
    // straight down -z, 11 m from the ball.
    const Vector3 start = B(0).m_Shot_Pos;
    const Vector3 aim = GateBallAI::m_Shot_TagetPos;
    EXPECT_EQ(GateBallAI::m_Shot_TagetDir, Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_NEAR(aim.z, start.z - 11.0f, 1e-4f);
    ASSERT_TRUE(SceneManager::IsLoaded(GateBallProcessor_BallMain::kBoardScene));

    // The board counts the frame step; the aim shows in the first frame past delay 1.
    float before = GateBallAI::m_Play_TimeCount;
    int frames = 0;
    // On exit, before holds the count from ahead of the step that changed the state, so the delay
    // must lie between before and before plus one frame. With a frame of 0.02, a count of 1.59
    // stays in state 1 and 1.61 leaves it: 1.59 <= 1.6 < 1.61. The 600 frame limit turns a stuck
    // state into a failed assert.
    while (GateBallAI::m_Play_State == 1 && frames < 600) {
        before = GateBallAI::m_Play_TimeCount;
        h_.Step();
        ++frames;
    }
    ASSERT_EQ(GateBallAI::m_Play_State, 2);
    EXPECT_LE(before, 1.6f);
    EXPECT_GT(before + GolfDocment::gPlay.m_TimeMove, 1.6f);
    EXPECT_EQ(B(0).m_Taget_Pos, aim);
    EXPECT_EQ(B(0).m_Taget_Dir, Vector3(0.0f, 0.0f, -1.0f));

    frames = 0;
    while (GateBallAI::m_Play_State == 2 && frames < 600) {
        before = GateBallAI::m_Play_TimeCount;
        h_.Step();
        ++frames;
    }
    ASSERT_EQ(GateBallAI::m_Play_State, 3);
    EXPECT_LE(before, 1.8f);
    EXPECT_GT(before + GolfDocment::gPlay.m_TimeMove, 1.8f);
    // The board is checked one step after the state change, so its scene has a frame in which to
    // unload.
    h_.Step();
    EXPECT_FALSE(SceneManager::IsLoaded(GateBallProcessor_BallMain::kBoardScene));

    frames = 0;
    while (GateBallAI::m_Play_State == 3 && frames < 600) {
        before = GateBallAI::m_Play_TimeCount;
        // The third delay runs with the ball still waiting; a launch before state 4 fails here.
        ASSERT_EQ(B(0).GetState(), kReady);
        h_.Step();
        ++frames;
    }
    ASSERT_EQ(GateBallAI::m_Play_State, 4);
    EXPECT_LE(before, 3.0f);
    EXPECT_GT(before + GolfDocment::gPlay.m_TimeMove, 3.0f);
    EXPECT_TRUE(GolfDocment::gShotData.Event_IsSet()) << "published, launched next frame";
    EXPECT_EQ(B(0).GetState(), kReady);
    // Publishing the shot and launching the ball take two frames. State 4 leaves the shot data set
    // with the ball still ready, and this step consumes it.
    h_.Step();
    ASSERT_EQ(B(0).GetState(), kMove);
    const Rigidbody* body = GolfDocment::gObjectMgr.m_GateBall_BallBody[0].get();
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-3f);
    EXPECT_NEAR(body->velocity().z, -7.22f, 1e-3f);
    // The body has already moved for part of a frame. At 7.22 m/s a sixtieth of a second covers
    // about 0.12 m, which fits within the 0.2 m allowed.
    EXPECT_NEAR(GolfUtil::Distance3D_XZ(body->position(), start), 0.0f, 0.2f);

    frames = 0;
    while (B(0).GetState() != kStop && frames < 60 * 30) {
        h_.Step();
        ++frames;
    }
    ASSERT_EQ(B(0).GetState(), kStop);
    const Vector3 rest = B(0).m_Stop_Pos;
    EXPECT_NEAR(start.z - rest.z, 11.0f, 0.55f) << "within 5 % of the planned 11 m";
    EXPECT_NEAR(rest.x, start.x, 0.1f);
    EXPECT_TRUE(U(0).m_GateBall_GatePass[0]);

    // The bonus turn's plan: delays, the far band's draw r (no pass), then no error.
    h_.ScriptRandom({1.6, 1.8, 3.0, 50, 0, 0, 100});
    frames = 0;
    // Both conditions are needed: the play state tells that a new computer turn has begun, the
    // ball state that the ball has been readied for it.
    while (!(B(0).GetState() == kReady && GateBallAI::m_Play_State == 1) && frames < 60 * 10) {
        h_.Step();
        ++frames;
    }
    std::vector<std::string> log;
    for (const auto& line : GolfDocment::gPlay.m_GateBall_Result.m_List) {
        log.push_back(line.GetString());
    }
    // The order counts too: the start shot, then the gate it passed, then the ball coming to rest
    // in the court.
    EXPECT_EQ(log, (std::vector<std::string>{"\xE2\x91\xA0 Start blow", "1 Gate Pass", "InBall"}));
    EXPECT_FALSE(U(0).m_GateBall_Start);
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 0) << "the same player plays its bonus";
    EXPECT_EQ(B(0).GetState(), kReady);
    EXPECT_EQ(GateBallAI::m_Play_State, 1) << "a new computer turn";
    EXPECT_EQ(Random::ScriptedLeft(), 0);

    // Past gate 1 the ball plays for gate 2: an approach to the spot 3 m before it.
    ASSERT_EQ(GateBallAI::m_DecideNum, 407);
    const Vector3 from = B(0).m_Shot_Pos;
    const Vector3 spot = GateBallAI::m_Shot_TagetPos;
    EXPECT_NEAR(spot.x, -1.0f, 1e-3f);
    EXPECT_NEAR(spot.z, -5.5f, 1e-3f);
    const float planned = GateBallAI::m_Shot_TagetDist;
    EXPECT_NEAR(planned, GolfUtil::Distance3D_XZ(from, spot), 1e-4f);
    frames = 0;
    while (GateBallAI::m_Play_State != 2 && frames < 600) {
        h_.Step();
        ++frames;
    }
    ASSERT_EQ(GateBallAI::m_Play_State, 2);
    EXPECT_EQ(B(0).m_Taget_Pos, spot) << "the board shows the planned spot";
    frames = 0;
    while (B(0).GetState() != kMove && frames < 600) {
        h_.Step();
        ++frames;
    }
    ASSERT_EQ(B(0).GetState(), kMove);
    frames = 0;
    while (B(0).GetState() != kStop && frames < 60 * 30) {
        h_.Step();
        ++frames;
    }
    ASSERT_EQ(B(0).GetState(), kStop);
    // The tolerance grows with the shot: a planned 6 m may miss the spot by 0.3 m, in any
    // direction.
    EXPECT_LE(GolfUtil::Distance3D_XZ(B(0).m_Stop_Pos, spot), 0.05f * planned)
        << "within 5 % of the planned " << planned << " m";
}

}  // namespace
