/*
 * Exercises the ball processor through a whole turn: ready-up, shot clock or computer shot,
 * launch, rolling, rest, and the retake that goes back to the start. The tests set the global
 * GolfDocment and GateBallAI state, call one BallState step directly and read the result from the
 * same globals and from the engine bodies. Order matters, since ready-up clears flags and places
 * balls from their stored positions, so inputs that it reads go in before it and flags that it
 * clears go in after it. Loops that try several cases mostly call Fresh() first, so that one case
 * does not colour the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GateBallRig.h"
#include "courts/GateBallBall.h"
#include "gateball_ai/GateBallAI.h"
#include "model/GolfBallStateMove.h"
#include "model/GolfUserState.h"
#include "model/GolfViewMode.h"
#include "platform/engine/Time.h"
#include "platform/os/PlatformLog.h"
#include "platform/render/Camera.h"
#include "services/GameDebug.h"

namespace {

using namespace gateball_test;

constexpr float kPi = 3.14159265358979f;

// Adds the common path into a shot to the shared rig: ready a ball, launch the published shot, and
// look for a sound.
class BallMainTest : public GateBallRig {
  protected:
    // Slot 0 readied in court on the small court, the camera behind its ball at `ball`.
    void ReadyInCourt(const Vector3& ball, const Vector3& camera = {0.0f, 1.1f, 3.2f}) {
        Mode(_GAME_MODE::GATEBALL_COURT1);
        Players(3);
        // The lie is stored before the ready-up because that step places the ball object from
        // m_Move_Pos. Setting it later would leave the object where it was.
        B(0).m_Move_Pos = ball;
        m_Main->BallState_ReadyGate(m_Hole, U(0));
        B(0).SetState(static_cast<int>(_BALL_STATE::READY));
        // The launch line runs from the camera to the ball with height ignored. The default camera
        // at z = 3.2 and a ball at the origin therefore give a shot towards negative z.
        GolfDocment::gObjectMgr.m_CamMain->transform()->setPosition(camera);
    }

    // Needs a pending shot in gShotData, normally from PublishShot, and a ball in the READY state.
    // Tests that want another aim or camera change it before this call.
    void Launch() { m_Main->BallState_ReadyShot(m_Hole, U(0), B(0)); }

    // Matches part of a name, so a clip is found even when the recorded name has more text around
    // it.
    bool Played(const std::string& clip) const {
        for (const std::string& c : h.PlayedClips()) {
            if (c.find(clip) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(BallMainTest, CreationRegistersTheTenBallsMarksBodiesAndMaterials) {
    const GolfObjectMgr& mgr = GolfDocment::gObjectMgr;
    for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
        const auto s = Index(slot);
        // Stops the test on a missing ball, since the lines below dereference the mesh.
        ASSERT_NE(Mesh(slot), nullptr) << slot;
        EXPECT_EQ(Mesh(slot)->name(), GateBallBall::ObjectName(slot));
        EXPECT_EQ(mgr.m_GateBall_BallMesh[s].get(), Mesh(slot));
        EXPECT_EQ(mgr.m_GateBall_BallMark[s].get(), MarkOf(slot));
        EXPECT_EQ(mgr.m_GateBall_BallBody[s].get(), Body(slot));
        ASSERT_TRUE(mgr.m_GateBall_BallMaterial[s].exists()) << slot;
        EXPECT_NE(Body(slot), nullptr);
        EXPECT_FALSE(Mesh(slot)->activeSelf()) << "balls start hidden";
        const auto* user = Mesh(slot)->GetComponent<GateBallProcessor_BallUser>();
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->m_UserSlot, slot);
    }
    // Surfaces must not be shared, because the ready-up writes friction and bounciness through the
    // material of a single slot.
    EXPECT_NE(mgr.m_GateBall_BallMaterial[0].get(), mgr.m_GateBall_BallMaterial[1].get())
        << "each ball has its own surface";
}

TEST_F(BallMainTest, LaunchAlongTheCameraLineTurnedByTheSideAngle) {
    struct Case {
        float side;
        Vector3 velocity;
    };
    // The side angle turns the line about the vertical axis and keeps the speed. For 30 degrees at
    // speed 5, x is -5 * sin 30 = -2.5 and z is -5 * cos 30 = -4.330; the opposite angle mirrors
    // x.
    const std::vector<Case> cases = {
        {0.0f, {0.0f, 0.0f, -5.0f}},
        {30.0f, {-2.5f, 0.0f, -4.330f}},
        {-30.0f, {2.5f, 0.0f, -4.330f}},
    };
    for (const Case& c : cases) {
        Fresh();
        // The launch lowers the global time scale to 0.9, so it is put back to 1 before each case;
        // otherwise the check below could pass on the value left by the previous case.
        Time::setTimeScale(1.0f);
        h.ClearSounds();
        ReadyInCourt({0.0f, 0.035f, 0.0f});
        PublishShot(5.0f, c.side);
        Launch();
        const std::string at = "side " + std::to_string(c.side);
        ExpectNear(Body(0)->velocity(), c.velocity, at);
        EXPECT_EQ(B(0).GetState(), static_cast<int>(_BALL_STATE::MOVE)) << at;
        EXPECT_EQ(B(0).GetStateMove(), static_cast<int>(_BALL_STATE_MOVE::ROLL)) << at;
        EXPECT_EQ(U(0).HoleShot_Count, 1) << at;
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.9f) << at;
        EXPECT_FALSE(GolfDocment::gShotData.Event_IsSet()) << at;
        EXPECT_FLOAT_EQ(GolfDocment::gShotData.m_SpeedEx_Velocity, 5.0f) << at;
        // The stored direction has unit length. Multiplying by 0.2 divides the expected velocity
        // by its speed of 5.
        ExpectNear(B(0).m_Shot_WorldDir, c.velocity * 0.2f, at);
        EXPECT_TRUE(Played("Hit04")) << at;
    }
}

TEST_F(BallMainTest, WithoutACameraLineTheAimIsTheLaunchLineAndWithoutAimNothingMoves) {
    // The camera is almost straight above the ball, with a sideways offset of 0.000005. That is
    // too short to give a direction, so the stored aim decides the line.
    ReadyInCourt({0.0f, 0.035f, 0.0f}, {0.000005f, 1.1f, 0.0f});
    B(0).m_Taget_Dir = {1.0f, 0.0f, 0.0f};
    PublishShot(4.0f, 0.0f);
    Launch();
    ExpectNear(Body(0)->velocity(), {4.0f, 0.0f, 0.0f}, "along the aim");

    Fresh();
    // Here the offset is exactly zero and the test sets no aim either. The launch must still move
    // the state on to MOVE, so that the turn can end by the rest rule instead of hanging in READY.
    ReadyInCourt({0.0f, 0.035f, 0.0f}, {0.0f, 1.1f, 0.0f});
    PublishShot(4.0f, 0.0f);
    Launch();
    ExpectNear(Body(0)->velocity(), Vector3::zero(), "no line at all");
    EXPECT_EQ(B(0).GetState(), static_cast<int>(_BALL_STATE::MOVE)) << "the turn goes on";
}

TEST_F(BallMainTest, SparkAngleFactorFallsAtEachBoundary) {
    // The sign of the angle is ignored and a boundary value belongs to the band above it. The
    // steps lie at 1, 3, 5, 10 and 15 degrees: 0.99 still gives 0.7 while 1.0 gives 0.6, and from
    // 15 upwards the factor stays at 0.2.
    const std::vector<std::pair<float, float>> cases = {
        {0.0f, 0.7f},  {0.5f, 0.7f},   {0.99f, 0.7f}, {1.0f, 0.6f},  {2.99f, 0.6f},
        {3.0f, 0.5f},  {5.0f, 0.4f},   {9.99f, 0.4f}, {10.0f, 0.3f}, {14.99f, 0.3f},
        {15.0f, 0.2f}, {-15.0f, 0.2f}, {-0.5f, 0.7f}, {-3.0f, 0.5f}, {90.0f, 0.2f},
    };
    for (const auto& [side, factor] : cases) {
        EXPECT_FLOAT_EQ(GateBallProcessor_BallMain::SparkAngleFactor(side), factor) << side;
    }
}

TEST_F(BallMainTest, SparkShotSendsTheSparkBallToTheOtherSideAndTheStrikerStaysStill) {
    for (float side : {0.5f, 1.0f, 3.0f, 5.0f, 10.0f, 15.0f, -10.0f}) {
        Fresh();
        ReadyInCourt({0.0f, 0.035f, 0.0f});
        U(0).m_GateBall_SparkUse = true;
        U(0).m_GateBall_SparkNum = 1;
        // ReadyInCourt has already done a ready-up without the spark flags. It is repeated so that
        // the court is laid out for the spark and ball 1 is in place before the launch.
        m_Main->BallState_ReadyGate(m_Hole, U(0));
        PublishShot(5.0f, side);
        Launch();
        // The minus sign sends the spark ball to the opposite side from a normal shot. For side 10
        // the factor is 0.3, so the turn is -3 degrees and the expected velocity is about (0.262,
        // 0, -4.993), whereas a normal shot at 10 degrees would go towards negative x.
        const float turn =
            -side * GateBallProcessor_BallMain::SparkAngleFactor(side) * kPi / 180.0f;
        const Vector3 expected = {-5.0f * std::sin(turn), 0.0f, -5.0f * std::cos(turn)};
        const std::string at = "side " + std::to_string(side);
        ExpectNear(Body(1)->velocity(), expected, at);
        ExpectNear(Body(0)->velocity(), Vector3::zero(), at + " striker");
        EXPECT_EQ(B(0).GetState(), static_cast<int>(_BALL_STATE::MOVE)) << at;
    }
}

TEST_F(BallMainTest, RestRuleWithQuarterSecondSteps) {
    struct Case {
        float speed;
        int restsOnStep;  // 0: never within 20 steps
    };
    // A ball lying still rests after 8 steps of 0.25, which is 2.0 seconds. Speeds of 0.1 and 0.15
    // take one step more, and 0.16 is already too fast to count as resting.
    const std::vector<Case> cases = {{0.0f, 8}, {0.1f, 9}, {0.15f, 9}, {0.16f, 0}};
    for (const Case& c : cases) {
        Fresh();
        ReadyInCourt({0.0f, 0.035f, 0.0f});
        B(0).SetState(static_cast<int>(_BALL_STATE::MOVE));
        GolfDocment::gPlay.m_TimeMove = 0.25f;
        // Ball 0 is left as the only one shown, so the step found depends on its speed alone.
        for (int slot = 1; slot < GolfDef::USER_MAX; ++slot) {
            Mesh(slot)->SetActive(false);
        }
        int rested = 0;
        for (int step = 1; step <= 20 && rested == 0; ++step) {
            // The speed is written again before each call, so the rule sees the same value at each
            // step whatever the previous call did to the body.
            Body(0)->setVelocity({c.speed, 0.0f, 0.0f});
            m_Main->BallState_Move(U(0), B(0));
            if (B(0).GetState() == static_cast<int>(_BALL_STATE::STOP)) {
                rested = step;
            }
        }
        const std::string at = "speed " + std::to_string(c.speed);
        EXPECT_EQ(rested, c.restsOnStep) << at;
        if (rested != 0) {
            EXPECT_TRUE(B(0).StopEvent_GetFirst()) << at;
            ExpectNear(Body(0)->velocity(), Vector3::zero(), at + " held");
            EXPECT_TRUE(Body(0)->isKinematic()) << at;
        } else {
            // At 0.16 the run covers 20 * 0.25 = 5 seconds, well over the rest time. A zero timer
            // shows that a moving ball does not save up time towards its rest.
            EXPECT_FLOAT_EQ(B(0).MoveCheck_GetTime(), 0.0f) << at << ": the timer restarts";
        }
    }
}

TEST_F(BallMainTest, RestingBallsOutsideTheLineByMoreThanTheirRadiusAreMarkedOut) {
    ReadyInCourt({0.0f, 0.035f, 0.0f});
    Players(5);
    // The ready-up runs again because the number of players has changed. It also clears the move
    // flags, which is why those are set after it.
    m_Main->BallState_ReadyGate(m_Hole, U(0));
    B(0).SetState(static_cast<int>(_BALL_STATE::MOVE));
    struct Case {
        int slot;
        Vector3 at;
        bool moved;
        bool shown;
        bool out;
    };
    // The lines lie at x = 10 and z = 7.5 from the centre, and the ball radius is 0.035. At 10.035
    // a ball just touches the line and stays in, while 10.036 and 7.536 are out. Slots 3 and 4 lie
    // beyond the line too but are not judged, one because it did not move and the other because it
    // is hidden.
    const std::vector<Case> cases = {
        {1, {10.035f, 0.035f, 0.0f}, true, true, false},
        {2, {-10.036f, 0.035f, 0.0f}, true, true, true},
        {3, {10.036f, 0.035f, 0.0f}, false, true, false},
        {4, {0.0f, 0.035f, 7.536f}, true, false, false},
        {0, {0.0f, 0.035f, -7.536f}, true, true, true},
    };
    for (const Case& c : cases) {
        Mesh(c.slot)->transform()->setPosition(c.at);
        Mesh(c.slot)->SetActive(c.shown);
        U(c.slot).m_GateBall_MoveEvent = c.moved;
    }
    // One step of 2.0 seconds fills the whole rest time, so a single call both stops the balls and
    // judges them.
    GolfDocment::gPlay.m_TimeMove = 2.0f;
    for (const Case& c : cases) {
        if (c.shown) {
            Body(c.slot)->setVelocity(Vector3::zero());
        }
    }
    m_Main->BallState_Move(U(0), B(0));
    ASSERT_EQ(B(0).GetState(), static_cast<int>(_BALL_STATE::STOP));
    for (const Case& c : cases) {
        EXPECT_EQ(U(c.slot).m_GateBall_OutLine2, c.out) << "slot " << c.slot;
        if (c.moved && c.shown) {
            ExpectNear(B(c.slot).m_Stop_Pos, c.at, "stop " + std::to_string(c.slot));
        }
    }
}

// The limit is met when the count reaches or passes it, so the expiry frame follows from the step:
// 10 / 0.3 is 33.3, which rounds up to frame 34.
TEST_F(BallMainTest, ShotClockExpiresOnTheFrameItReachesItsLimit) {
    ReadyInCourt({1.0f, 0.035f, 1.0f});
    GolfDocment::gOption.m_GateBall_TimeUser = 10;
    GolfDocment::gPlay.m_TimeMove = 0.3f;
    int expired = 0;
    for (int frame = 1; frame <= 40 && expired == 0; ++frame) {
        m_Main->BallState_ReadyTimes(U(0), B(0));
        if (B(0).GetState() == static_cast<int>(_BALL_STATE::STOP)) {
            expired = frame;
        }
    }
    EXPECT_EQ(expired, 34);
    // Running out of time ends the turn through the same STOP state as a played shot, with a first
    // stop event and a stop timer at zero, but without counting a shot or marking a ball as moved.
    EXPECT_TRUE(U(0).m_GateBall_TimeOver);
    EXPECT_TRUE(B(0).StopEvent_GetFirst());
    EXPECT_FLOAT_EQ(B(0).Stop_GetTime(), 0.0f);
    EXPECT_EQ(U(0).HoleShot_Count, 0) << "no launch";
    ExpectNear(Body(0)->velocity(), Vector3::zero(), "still");
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(U(slot).m_GateBall_MoveEvent) << slot;
    }
    // Expiry also leaves a snapshot for the player whose time ran out. This is the record that
    // BallState_ReadyShot_MulliganLoad2 restores from.
    const GolfMulligan2& snap = GolfDocment::gPlay.m_MulliganData2;
    EXPECT_TRUE(snap.m_FileSave);
    EXPECT_EQ(snap.m_UserSlot, 0);
    EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State, 0);
}

TEST_F(BallMainTest, ShotClockPausesForThePopupsAndNeverRunsWhenOff) {
    // Pointers to the flags of GolfViewDlg let one loop open a single popup per round, which
    // proves that each of the four is enough to hold the clock by itself.
    bool GolfViewDlg::*const popups[] = {&GolfViewDlg::m_Pop_Mulligan, &GolfViewDlg::m_Pop_GameExit,
                                         &GolfViewDlg::m_Pop_ScoreCard,
                                         &GolfViewDlg::m_Pop_Result1};
    for (bool GolfViewDlg::*popup : popups) {
        Fresh();
        ReadyInCourt({1.0f, 0.035f, 1.0f});
        GolfDocment::gViewDlg.*popup = true;
        GolfDocment::gPlay.m_TimeMove = 0.3f;
        for (int frame = 0; frame < 100; ++frame) {
            m_Main->BallState_ReadyTimes(U(0), B(0));
        }
        EXPECT_FLOAT_EQ(U(0).m_GateBall_TimeCount, 0.0f);
        EXPECT_EQ(B(0).GetState(), static_cast<int>(_BALL_STATE::READY));
    }
    Fresh();
    ReadyInCourt({1.0f, 0.035f, 1.0f});
    // A limit of zero switches the clock off; it does not mean that time is over at once. The 1000
    // frames below amount to 300 seconds.
    GolfDocment::gOption.m_GateBall_TimeUser = 0;
    GolfDocment::gPlay.m_TimeMove = 0.3f;
    for (int frame = 0; frame < 1000; ++frame) {
        m_Main->BallState_ReadyTimes(U(0), B(0));
    }
    EXPECT_EQ(B(0).GetState(), static_cast<int>(_BALL_STATE::READY));
    EXPECT_FALSE(U(0).m_GateBall_TimeOver);
}

TEST_F(BallMainTest, ShotClockExpiryClosesTheAimingBoard) {
    if (!SceneManager::IsRegistered(GateBallProcessor_BallMain::kBoardScene)) {
        SceneManager::Register(GateBallProcessor_BallMain::kBoardScene,
                               [] { GameObject::Create("BoardFixture"); });
    }
    ASSERT_TRUE(SceneManager::LoadSceneNow(GateBallProcessor_BallMain::kBoardScene,
                                           LoadSceneMode::Additive));
    ReadyInCourt({1.0f, 0.035f, 1.0f});
    GolfDocment::gViewDlg.m_Pop_GateBall_Board = true;
    // Limit and step are equal, so the first call already expires.
    GolfDocment::gOption.m_GateBall_TimeUser = 1;
    GolfDocment::gPlay.m_TimeMove = 1.0f;
    m_Main->BallState_ReadyTimes(U(0), B(0));
    // The scene is looked at after an engine step, so the test does not demand that it is gone
    // inside the call itself.
    h.Step();
    EXPECT_FALSE(SceneManager::IsLoaded(GateBallProcessor_BallMain::kBoardScene));
}

TEST_F(BallMainTest, ComputerShotIsRaisedWhenItsCountExceedsTheThirdDelay) {
    Mode(_GAME_MODE::GATEBALL_COURT2);
    Players(2);
    U(0).m_AI_State = true;
    B(0).SetState(static_cast<int>(_BALL_STATE::READY));
    B(0).SetClub(51);
    GateBallAI::m_Play_State = 3;
    GateBallAI::m_Play_TimeCheck3 = 1.0f;
    GateBallAI::m_Shot_Speed = 4.0f;
    GateBallAI::m_Shot_Angle = 2.0f;
    GolfDocment::gPlay.m_TimeMove = 0.25f;
    // Four frames of 0.25 add up to exactly 1.0, and the delay must be exceeded, not just met. The
    // fifth call brings the count to 1.25 and raises the shot, moves the play state from 3 to 4
    // and puts the count back to zero.
    for (int frame = 0; frame < 4; ++frame) {
        m_Main->BallState_ReadyAI(U(0), B(0));
    }
    EXPECT_FALSE(GolfDocment::gShotData.Event_IsSet()) << "1.0 s does not exceed the delay";
    EXPECT_EQ(GateBallAI::m_Play_State, 3);
    m_Main->BallState_ReadyAI(U(0), B(0));
    ASSERT_TRUE(GolfDocment::gShotData.Event_IsSet());
    EXPECT_EQ(GateBallAI::m_Play_State, 4);
    EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCount, 0.0f);
    const GolfShot& shot = GolfDocment::gShotData;
    EXPECT_FLOAT_EQ(shot.m_SpeedEx_World, 4.0f);
    EXPECT_FLOAT_EQ(shot.m_Speed_Ball, 4.0f);
    EXPECT_FLOAT_EQ(shot.m_Angle_Side, 2.0f);
    EXPECT_FALSE(shot.m_SensorOn);
    EXPECT_EQ(shot.m_Club, 51);
}

TEST_F(BallMainTest, InAComputerTurnOnlyTheComputersShotIsLaunched) {
    ReadyInCourt({0.0f, 0.035f, 0.0f});
    // Set after ReadyInCourt, which chooses the small court itself.
    Mode(_GAME_MODE::GATEBALL_COURT2);
    U(0).m_AI_State = true;
    GateBallAI::m_Play_State = 3;
    // With a delay of zero a single step of 0.1 is enough. The first call below can therefore be
    // held back by the pending shot alone, not by the count.
    GateBallAI::m_Play_TimeCheck3 = 0.0f;
    GateBallAI::m_Shot_Speed = 3.0f;
    GolfDocment::gPlay.m_TimeMove = 0.1f;

    PublishShot(9.0f, 0.0f);  // a sensor swing during the computer's turn
    m_Main->BallState_ReadyAI(U(0), B(0));
    EXPECT_EQ(GateBallAI::m_Play_State, 3) << "waits while another shot is pending";
    Launch();
    EXPECT_FALSE(GolfDocment::gShotData.Event_IsSet()) << "the sensor shot is dropped";
    EXPECT_EQ(B(0).GetState(), static_cast<int>(_BALL_STATE::READY));
    m_Main->BallState_ReadyAI(U(0), B(0));
    EXPECT_EQ(GateBallAI::m_Play_State, 4);
    Launch();
    EXPECT_EQ(B(0).GetState(), static_cast<int>(_BALL_STATE::MOVE));
    // The length is compared and not the direction, because this test is about whose shot was
    // launched: 3 comes from the computer and 9 would be the swing.
    EXPECT_NEAR(Body(0)->velocity().magnitude(), 3.0f, 1e-4f);
    EXPECT_FALSE(GolfDocment::gPlay.m_MulliganData2.m_FileSave) << "no retake for the computer";
}

TEST_F(BallMainTest, ReadyUpResetsEveryBallsShotStateAndPlacesItWhereItLies) {
    Mode(_GAME_MODE::GATEBALL_COURT1);
    Players(3);
    GolfUser& u = U(2);
    // The fields get values that differ from their reset state, so the checks below can pass just
    // through the ready-up.
    u.m_GateBall_TimeOver = true;
    u.m_GateBall_TimeCount = 3.0f;
    u.m_GateBall_StartGatePass1 = true;
    u.m_GateBall_MoveEvent = true;
    u.m_GateBall_MoveNullity = true;
    u.m_GateBall_GatePass = {true, true, true, true};
    u.GateBall_GateDir_Add2(1);
    u.m_GateBall_GateRadius2 = true;
    u.GateBall_CollBallList_Add(1);
    u.m_GateBall_OutLine2 = true;
    u.m_GateBall_SparkCheck = true;
    u.m_GateBall_ScoreTable = {1, 0, 0, 0};
    B(2).m_Move_Pos = {3.0f, 0.035f, -2.0f};
    B(2).m_Move_Time = 4.0f;
    // The rest handling may leave a ball with changed surface values, so the ready-up has to write
    // them anew; zero here must come back as 0.6.
    m_Main->m_BallMaterial[2]->setBounciness(0.0f);
    // The turn belongs to slot 0 while the checks look at slot 2, which shows that the reset
    // reaches balls that are not being played.
    m_Main->BallState_ReadyGate(m_Hole, U(0));
    EXPECT_FALSE(u.m_GateBall_TimeOver);
    EXPECT_FLOAT_EQ(u.m_GateBall_TimeCount, 0.0f);
    EXPECT_FALSE(u.m_GateBall_StartGatePass1);
    EXPECT_FALSE(u.m_GateBall_MoveEvent);
    EXPECT_FALSE(u.m_GateBall_MoveNullity);
    EXPECT_EQ(u.m_GateBall_GatePass, (std::array<bool, 4>{}));
    EXPECT_EQ(u.m_GateBall_GateDir2, (std::array<int, 2>{}));
    EXPECT_FALSE(u.m_GateBall_GateRadius2);
    EXPECT_TRUE(u.m_GateBall_CollBallList.empty());
    EXPECT_FALSE(u.m_GateBall_OutLine2);
    EXPECT_FALSE(u.m_GateBall_SparkCheck);
    EXPECT_EQ(u.m_GateBall_ScoreTable[0], 1) << "game state is kept";
    EXPECT_FLOAT_EQ(B(2).m_Move_Time, 0.0f);
    ExpectNear(B(2).m_Shot_Pos, {3.0f, 0.035f, -2.0f}, "shot");
    ExpectNear(Mesh(2)->transform()->position(), {3.0f, 0.035f, -2.0f}, "object");
    ExpectNear(GolfDocment::gPlay.m_GateBall_PrevPos[2], {3.0f, 0.035f, -2.0f}, "prev");
    EXPECT_FLOAT_EQ(m_Main->m_BallMaterial[2]->bounciness(), 0.6f);
    EXPECT_FLOAT_EQ(m_Main->m_BallMaterial[2]->dynamicFriction(), 1.0f);
    EXPECT_FALSE(Body(2)->isKinematic());
    EXPECT_TRUE(Body(2)->useGravity());
}

// The three ways a slot can appear on the court: the ball itself, a flat mark in its place, or
// nothing.
enum class Look { Shown, Marked, Hidden };

// Ball and mark exclude each other. If both are on, the result is Hidden, so a slot expected to be
// Shown or Marked then fails.
Look LookOf(const GameObject* mesh, const GameObject* mark) {
    if (mesh->activeSelf()) {
        return mark->activeSelf() ? Look::Hidden : Look::Shown;
    }
    return mark->activeSelf() ? Look::Marked : Look::Hidden;
}

TEST_F(BallMainTest, EachKindOfShotLaysTheCourtOut) {
    m_Hole.m_GateBall_StartGate = {Vector3{-10.0f, 0.0f, 7.5f}, Vector3{-6.0f, 0.0f, 9.0f}};
    struct Setup {
        const char* name;
        _GAME_MODE mode;
        // A plain function pointer accepts just lambdas without captures, so U has to be callable
        // without the fixture object.
        void (*prepare)();
        std::vector<Look> looks;  // slots 0..7
        bool voidShot;
    };
    // Slots 1, 2 and 6 stay hidden throughout: not started, finished and not playing. Slot 4 is
    // out and gets a mark, except in practice, where the striker is alone. Slot 3 lies in the
    // start area and gives way to a mark just for a start shot. In the spark case slot 5 is the
    // ball being sent and slot 7, already on the spark list, disappears. Start and re-entry shots
    // are flagged void from the outset.
    const std::vector<Setup> setups = {
        {"practice",
         _GAME_MODE::GATEBALL_PRACTICE1,
         [] { U(0).m_GateBall_Start = true; },
         {Look::Shown, Look::Hidden, Look::Hidden, Look::Hidden, Look::Hidden, Look::Hidden,
          Look::Hidden, Look::Hidden},
         false},
        {"start",
         _GAME_MODE::GATEBALL_COURT1,
         [] { U(0).m_GateBall_Start = true; },
         {Look::Shown, Look::Hidden, Look::Hidden, Look::Marked, Look::Marked, Look::Shown,
          Look::Hidden, Look::Shown},
         true},
        {"spark",
         _GAME_MODE::GATEBALL_COURT1,
         [] {
             U(0).m_GateBall_SparkUse = true;
             U(0).m_GateBall_SparkNum = 5;
             U(0).GateBall_SparkListAdd1(7);
         },
         {Look::Shown, Look::Hidden, Look::Hidden, Look::Shown, Look::Marked, Look::Shown,
          Look::Hidden, Look::Hidden},
         false},
        {"re-entry",
         _GAME_MODE::GATEBALL_COURT1,
         [] { U(0).m_GateBall_OutLine1 = true; },
         {Look::Shown, Look::Hidden, Look::Hidden, Look::Shown, Look::Marked, Look::Shown,
          Look::Hidden, Look::Shown},
         true},
        {"in court",
         _GAME_MODE::GATEBALL_COURT1,
         [] {},
         {Look::Shown, Look::Hidden, Look::Hidden, Look::Shown, Look::Marked, Look::Shown,
          Look::Hidden, Look::Shown},
         false},
    };
    for (const Setup& s : setups) {
        Fresh();
        Mode(s.mode);
        Players(8);
        U(6).m_Enable_Play = false;
        U(1).m_GateBall_Start = true;
        U(2).m_GateBall_Finish = true;
        B(3).m_Move_Pos = {-8.0f, 0.035f, 8.0f};  // inside the start area
        U(4).m_GateBall_OutLine1 = true;
        U(0).m_GateBall_ScoreTable = {1, 1, 0, 0};
        // Runs after the shared set-up, so it can add to it, and before the ready-up, which reads
        // these flags to choose the layout.
        s.prepare();
        m_Main->BallState_ReadyGate(m_Hole, U(0));
        for (int slot = 0; slot < 8; ++slot) {
            EXPECT_EQ(LookOf(Mesh(slot), MarkOf(slot)), s.looks[Index(slot)])
                << s.name << " slot " << slot;
        }
        EXPECT_EQ(U(0).m_GateBall_MoveNullity, s.voidShot) << s.name;
        if (s.looks[4] == Look::Marked) {
            // The mark takes x and z from the ball's shot position but has its own fixed height of
            // 0.02.
            ExpectNear(MarkOf(4)->transform()->position(),
                       {B(4).m_Shot_Pos.x, 0.02f, B(4).m_Shot_Pos.z},
                       std::string(s.name) + " mark");
        }
        if (std::string(s.name) == "start") {
            EXPECT_EQ(U(0).m_GateBall_ScoreTable, (std::array<int, 4>{})) << "score cleared";
        }
    }
}

TEST_F(BallMainTest, RetakeRestoresTheMatchAsItWasReadiedOnce) {
    Mode(_GAME_MODE::GATEBALL_COURT1);
    Players(4);
    GolfPlay& play = GolfDocment::gPlay;
    play.m_GateBall_TimeGameCount = 12.0f;
    play.m_MulliganData2.m_GameTime2 = 12.0f;  // as the ready-up wrote it
    play.m_GateBall_TeamSelect = 1;
    play.m_GateBall_TeamSlot1 = 2;
    play.m_GateBall_TeamSlot2 = 3;
    U(2).m_GateBall_ScoreTable = {1, 1, 0, 0};
    U(3).m_GateBall_OutLine1 = true;
    const Vector3 lay2 = B(2).m_Move_Pos;
    m_Main->BallState_ReadyShot_MulliganSave2(U(0));
    ASSERT_TRUE(play.m_MulliganData2.m_FileSave);

    // Everything that was saved is now changed, including the current player, so the checks after
    // the load can pass just if the values really come back from the snapshot.
    play.m_GateBall_TimeGameCount = 40.0f;
    play.m_GateBall_TeamSelect = 0;
    play.m_GateBall_TeamSlot1 = 0;
    play.m_GateBall_TeamSlot2 = 1;
    B(2).m_Move_Pos = {5.0f, 0.035f, 5.0f};
    U(2).m_GateBall_ScoreTable = {1, 1, 1, 0};
    U(3).m_GateBall_OutLine1 = false;
    GolfDocment::gUser.UserPlay_SetSlot(3);
    play.m_GateBall_Result.List_Add(0, "stale");
    h.ClearSounds();

    // The load acts on this request flag and clears it.
    play.m_MulliganEvent = true;
    m_Main->BallState_ReadyShot_MulliganLoad2();
    EXPECT_FALSE(play.m_MulliganEvent);
    EXPECT_FLOAT_EQ(play.m_GateBall_TimeGameCount, 12.0f);
    EXPECT_EQ(play.m_GateBall_TeamSelect, 1);
    EXPECT_EQ(play.m_GateBall_TeamSlot1, 2);
    EXPECT_EQ(play.m_GateBall_TeamSlot2, 3);
    ExpectNear(B(2).m_Move_Pos, lay2, "position");
    EXPECT_EQ(U(2).m_GateBall_ScoreTable, (std::array<int, 4>{1, 1, 0, 0}));
    EXPECT_TRUE(U(3).m_GateBall_OutLine1);
    // The snapshot was taken for slot 0, so the turn goes back to that player although slot 3 had
    // become the current one.
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 0);
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetPrev(), 0);
    EXPECT_EQ(U(0).GetState(), static_cast<int>(_USER_STATE::PLAY));
    EXPECT_EQ(B(0).GetState(), static_cast<int>(_BALL_STATE::READY));
    // The ready event is raised again, so the next BallState_Ready call performs a full ready-up
    // for the repeated shot.
    EXPECT_TRUE(B(0).Event_GetReady());
    ExpectNear(B(0).m_Shot_Pos, B(0).m_Move_Pos, "played from where it lay");
    EXPECT_EQ(B(3).GetState(), static_cast<int>(_BALL_STATE::NO));
    EXPECT_TRUE(play.m_GateBall_Result.m_List.empty());
    EXPECT_FALSE(play.m_MulliganData2.m_FileSave);
    EXPECT_EQ(h.PlayedClips(), (std::vector<std::string>{"Event02"}));

    // The second request finds no snapshot. It must still be cleared, but the game time has to
    // stay at 50 and not fall back to 12.
    play.m_GateBall_TimeGameCount = 50.0f;
    play.m_MulliganEvent = true;
    m_Main->BallState_ReadyShot_MulliganLoad2();
    EXPECT_FALSE(play.m_MulliganEvent) << "consumed";
    EXPECT_FLOAT_EQ(play.m_GateBall_TimeGameCount, 50.0f) << "a snapshot serves one retake";
}

TEST_F(BallMainTest, ReadyUpWaitsForTheLoaderThenRunsOncePerTurn) {
    Mode(_GAME_MODE::GATEBALL_COURT2);
    Players(2);
    U(0).m_AI_State = true;
    B(0).SetState(static_cast<int>(_BALL_STATE::READY));
    B(0).Event_SetReady(true);
    B(0).m_ClubChoice = true;
    GolfDocment::gPlay.m_GateBall_TimeGameCount = 77.0f;
    // While the loader is open the ready event must stay set, otherwise the ready-up would be lost
    // and not merely delayed.
    GolfDocment::gViewDlg.m_Pop_Loading2 = true;
    m_Main->BallState_Ready(m_Hole, U(0), B(0));
    EXPECT_TRUE(B(0).Event_GetReady()) << "waits while the loader is open";
    EXPECT_EQ(GateBallAI::m_Play_State, 0);

    GolfDocment::gViewDlg.m_Pop_Loading2 = false;
    // Fixes the random draws of the computer's planning; the last one, 2.0, turns up as its third
    // delay.
    h.ScriptRandom({1.5, 1.5, 2.0});
    m_Main->BallState_Ready(m_Hole, U(0), B(0));
    EXPECT_FALSE(B(0).Event_GetReady());
    EXPECT_FALSE(B(0).m_ClubChoice);
    EXPECT_TRUE(Mesh(0)->activeSelf());
    ExpectNear(Mesh(0)->transform()->position(), B(0).m_Shot_Pos, "placed");
    EXPECT_FLOAT_EQ(GolfDocment::gPlay.m_MulliganData2.m_GameTime2, 77.0f);
    EXPECT_EQ(GateBallAI::m_Play_State, 1) << "the computer plans its shot";
    EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck3, 2.0f);
    EXPECT_EQ(B(0).m_ShotAreaRatio, 100);

    // State 2 is set by hand because a repeated ready-up would put it back to 1. Its survival
    // shows that the cleared event blocks the second call.
    GateBallAI::m_Play_State = 2;
    m_Main->BallState_Ready(m_Hole, U(0), B(0));
    EXPECT_EQ(GateBallAI::m_Play_State, 2) << "no second ready-up in the turn";
}

TEST_F(BallMainTest, TheStopStepLogsTwoDeveloperLinesAndJudgesOnlyCourtShots) {
    PlatformLog::SetEcho(false);
    const std::string prefix(_GameLib::GameDebug::kPrefix);
    Mode(_GAME_MODE::GATEBALL_PRACTICE1);
    Players(1);
    for (const bool developer : {true, false}) {
        // The log tail is emptied in each round, so that the developer lines of the first one
        // cannot show up in the second.
        PlatformLog::ClearTail();
        _GameLib::GameDebug::m_State = developer;
        m_Main->BallStateStop_Gate(m_Hole, U(0), B(0));
        const std::vector<std::string> expected =
            developer
                ? std::vector<
                      std::string>{prefix + "//-------------------------------------------------",
                                   prefix + "볼 멈춤 처리  : [ 1 ] GATEBALL_PRACTICE1"}
                : std::vector<std::string>{};
        EXPECT_EQ(PlatformLog::Tail(), expected) << "developer " << developer;
    }
    EXPECT_TRUE(GolfDocment::gPlay.m_GateBall_Result.m_List.empty()) << "no referee in practice";
    // The debug switch and the log echo are global and would carry over into later tests, so both
    // are put back.
    _GameLib::GameDebug::m_State = false;
    PlatformLog::SetEcho(true);
}

TEST_F(BallMainTest, APracticeLaunchBuildsTheReplayWindowAndAlwaysStopsCapture) {
    struct Case {
        const char* name;
        _GAME_MODE mode;
        bool devices;
        bool window;
        // Both default to true, so the first three rows name just what they vary and the last two
        // turn off one condition each.
        bool usable = true;
        bool videoOn = true;
    };
    const std::vector<Case> cases = {
        {"practice", _GAME_MODE::GATEBALL_PRACTICE1, true, true},
        {"no camera list", _GAME_MODE::GATEBALL_PRACTICE1, false, false},
        {"court", _GAME_MODE::GATEBALL_COURT1, true, false},
        {"camera unusable", _GAME_MODE::GATEBALL_PRACTICE1, true, false, false, true},
        {"video off", _GAME_MODE::GATEBALL_PRACTICE1, true, false, true, false},
    };
    for (const Case& c : cases) {
        Fresh();
        Mode(c.mode);
        GolfVideoMgr& video = GolfDocment::gWebVideo;
        video.m_Active = c.usable;
        GolfDocment::gOption.m_Video_Active = c.videoOn;
        if (c.devices) {
            video.m_WebCamDevices = std::vector<WebCamDevice>{{"cam0"}};
        }
        video.Capture_SetShotNum(7);
        GolfDocment::m_SenData.m_ShotCount = 7;
        // Capture starts switched on in each case, so the final check proves that the call stops
        // it even when no replay window is built.
        video.m_Capture_Save = true;
        m_Main->BallState_ReadyShot_Video();
        EXPECT_EQ(video.m_RePlay_Active, c.window) << c.name;
        EXPECT_EQ(video.m_RePlay_Count, c.window ? 91 : 0) << c.name;
        EXPECT_FALSE(video.m_Capture_Save) << c.name;
    }
}

TEST_F(BallMainTest, MenuPhasesHideTheBallsAndHoldTheirBodies) {
    Mode(_GAME_MODE::GATEBALL_COURT1);
    Players(2);
    // Gives ball 1 a mark, so that hiding marks is tested as well as hiding balls.
    U(1).m_GateBall_OutLine1 = true;
    m_Main->BallState_ReadyGate(m_Hole, U(0));
    ASSERT_TRUE(Mesh(0)->activeSelf());
    ASSERT_TRUE(MarkOf(1)->activeSelf());
    for (auto view : {_VIEW_MODE::SELECT, _VIEW_MODE::SETUP}) {
        // Repeated in each round to bring the balls back. Without it the second view would be
        // checked on balls that the first had already hidden.
        m_Main->BallState_ReadyGate(m_Hole, U(0));
        GolfDocment::gPlay.m_ViewMode = view;
        h.Step();
        // Covers slots without a player too, since the menu has to hold the body of each
        // registered ball.
        for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
            EXPECT_FALSE(Mesh(slot)->activeSelf()) << slot;
            EXPECT_FALSE(MarkOf(slot)->activeSelf()) << slot;
            EXPECT_TRUE(Body(slot)->isKinematic()) << slot;
            EXPECT_FALSE(Body(slot)->useGravity()) << slot;
        }
    }
}

}  // namespace
