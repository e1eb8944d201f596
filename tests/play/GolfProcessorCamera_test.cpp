/*
 * Steps the play camera one simulated frame at a time and checks where it stands, which way it
 * looks and what it writes back to the ball in hand. Input goes in through the global GolfDocment
 * state or held keys, a Step of the harness lets the processors act on it, and the results are
 * read from the camera's transform, the ball and the object manager. Every test starts from the
 * fixture's readied camera, so expected positions are worked out from an offset of 3.2 m behind
 * the ball at height 1.135 m. The tests cover turning about the ball, following a putt, chasing a
 * drive, the intro flight and the camera's own clock.
 */
#include "play/GolfProcessorCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TerrainWorld.h"
#include "model/GolfBallState.h"
#include "model/GolfCamState.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "play/GolfFunction_UserReady.h"
#include "play/PlayProcessors.h"
#include "support/Harness.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_CAM_STATE;
using _GolfLib::_GOLF_CLUB;
using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;
using _GolfLib::GolfUser;

// Compares component by component, so a failure names the axis. The checks are non-fatal: a caller
// inside a loop goes on to its next case, and the label in what tells the cases apart.
void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Horizontal distance only. Height is left out because the follow camera keeps its own height
// while it closes on the ball.
float Flat(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A court hole in play with slot 0 READY at the origin aiming at a gate 5 m ahead (+z): the
// ready-up has put the camera 3.2 m behind at 1.135 m, looking along +z.
class PlayCameraTest : public ::testing::Test {
  protected:
    // The gate, the cup and the ground must be in place before ReadyUp, which aims the ball and
    // places the camera from them. The camera is fetched only after BuildPlayProcessors has run,
    // and the play user only after slot 0 has been selected.
    void SetUp() override {
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(5100);
        GolfDocment::gCourse.Hole_SetSelect(0);
        hole_ = GolfDocment::gCourse.CourseData_GetSelectHole();
        ASSERT_NE(hole_, nullptr);
        hole_->GateBall_SetGatePos(0, {0.0f, 0.0f, 5.0f});
        hole_->m_HoleCup_Average = {0.0f, 0.0f, 20.0f};
        terrain_test::Surface("Court", 0.0f, {"GATEBALL_GREEN"}, "LAND", 40.0f);
        root_ = GameObject::Create("MainProcessor");
        BuildPlayProcessors(root_->transform());
        camera_ = GolfDocment::gObjectMgr.m_CamMain.get();
        ASSERT_NE(camera_, nullptr);
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_COURT1;
        GolfDocment::gUser.UserPlay_SetSlot(0);
        user_ = GolfDocment::gUser.UserData_GetPlayUser();
        ReadyUp();
    }

    // Also called in the middle of a test to put ball and camera back at the start. The ball gets
    // its position and READY state first, then the ready-up works on it, and the closing Step lets
    // the processors see the result before anything is checked.
    void ReadyUp() {
        GolfBall& ball = user_->GetBallData();
        ball.SetReady(0, {0.0f, 0.035f, 0.0f});
        ball.SetState(static_cast<int>(_BALL_STATE::READY));
        _GolfFunction::GolfFunction_UserReady().SetReady(_GAME_MODE::GATEBALL_COURT1, hole_, user_,
                                                         false);
        h_.Step();
    }

    Transform* Cam() { return camera_->transform(); }
    GolfBall& Ball() { return user_->GetBallData(); }

    // As a member it is constructed before SetUp creates the first object and destroyed after
    // TearDown. The pointers below are borrowed; the fixture deletes none of them.
    Harness h_;
    GolfHole* hole_ = nullptr;
    GameObject* root_ = nullptr;
    Camera* camera_ = nullptr;
    GolfUser* user_ = nullptr;
};

TEST_F(PlayCameraTest, ReadyCameraStandsBehindTheBall) {
    ExpectNear(Cam()->position(), {0.0f, 1.135f, -3.2f}, "ready");
    ExpectNear(Ball().m_TeeShot_Dir, {0.0f, 0.0f, 1.0f}, "shot dir");
    EXPECT_EQ(camera_->gameObject()->tag(), "MainCamera");
    EXPECT_EQ(GolfDocment::gObjectMgr.m_CamObject.get(), camera_->gameObject());
    // One frame after the ready-up the state is already the delay step, from which the putt test
    // starts its wait.
    EXPECT_EQ(GolfDocment::gObjectMgr.m_Cam_State, static_cast<int>(_GOLF_CAM_STATE::STEP1_DELAY));
}

TEST_F(PlayCameraTest, ArrowKeysTurnAboutTheBall) {
    struct Case {
        const char* name;
        bool left;
        bool right;
        bool shift;
        float degrees;  // after 90 frames
    };
    // 90 frames at 1/60 s are 1.5 s, so the plain key turns 60 degrees a second, or 1 degree a
    // frame, and shift cuts that to a tenth: 9 degrees over the same time.
    for (const Case& c : {Case{"right", false, true, false, 90.0f},
                          Case{"right with shift", false, true, true, 9.0f},
                          Case{"left", true, false, false, -90.0f},
                          Case{"both: left wins", true, true, false, -90.0f}}) {
        // The cases share one world, so without this each turn would start from the angle the last
        // one left.
        ReadyUp();
        if (c.left)
            h_.HoldKey(KeyCode::LeftArrow);
        if (c.right)
            h_.HoldKey(KeyCode::RightArrow);
        if (c.shift)
            h_.HoldKey(KeyCode::LeftShift);
        h_.Step(90);
        h_.ReleaseKey(KeyCode::LeftArrow);
        h_.ReleaseKey(KeyCode::RightArrow);
        h_.ReleaseKey(KeyCode::LeftShift);
        // One more frame with no key held: the angle must stay at what the 90 frames gave.
        h_.Step();
        const float a = c.degrees * 3.14159265f / 180.0f;
        // Turning by a about the vertical takes the offset (0, -3.2) to (-3.2 sin a, -3.2 cos a).
        ExpectNear(Cam()->position(), {-3.2f * std::sin(a), 1.135f, -3.2f * std::cos(a)}, c.name,
                   2e-3f);
        ExpectNear(Ball().m_Taget_Dir, {std::sin(a), 0.0f, std::cos(a)}, c.name, 1e-3f);
        // The aim point lies 50 m from the ball along the new direction, (50, 0, 0) after a right
        // turn of 90 degrees. The tolerance of 0.05 is wider than the ball's own height of 0.035
        // m, so that height doesn't decide the check.
        ExpectNear(Ball().m_Taget_Pos,
                   Vector3{std::sin(a), 0.0f, std::cos(a)} * 50.0f + Vector3{0.0f, 0.0f, 0.0f},
                   c.name, 5e-2f);
    }
}

TEST_F(PlayCameraTest, RotateButtonRequestReplacesTheKeysAndIsCleared) {
    // The key stays down during the request. Were both applied, the turn would be 15 - 1 = 14
    // degrees and x about -0.774; the request alone gives about -0.828, well outside the tolerance
    // of 0.001.
    h_.HoldKey(KeyCode::LeftArrow);
    GolfDocment::m_SenData.m_Cam_KeyRot = 15.0f;
    h_.Step();
    h_.ReleaseKey(KeyCode::LeftArrow);
    EXPECT_EQ(GolfDocment::m_SenData.m_Cam_KeyRot, 0.0f);
    const float a = 15.0f * 3.14159265f / 180.0f;
    ExpectNear(Cam()->position(), {-3.2f * std::sin(a), 1.135f, -3.2f * std::cos(a)}, "15");
}

TEST_F(PlayCameraTest, TurnOntoRisingGroundIsUndoneBitForBit) {
    // A ramp where a quarter turn puts the camera: its ground there lies 0.6 m up.
    terrain_test::Patch("Ramp", "GATEBALL_GREEN", -3.2f, 0.0f, 1.0f, 0.6f, 10.0f);
    // Copies taken before the turn. They are compared with EXPECT_EQ, so the camera has to put
    // back saved values: turning back by -90 degrees could leave rounding errors.
    const Vector3 pos = Cam()->position();
    const Quaternion rot = Cam()->rotation();
    const Vector3 dir = Ball().m_Taget_Dir;
    const Vector3 aim = Ball().m_Taget_Pos;
    GolfDocment::m_SenData.m_Cam_KeyRot = 90.0f;
    h_.Step();
    EXPECT_EQ(Cam()->position(), pos);
    EXPECT_EQ(Cam()->rotation(), rot);
    EXPECT_EQ(Ball().m_Taget_Dir, dir);
    EXPECT_EQ(Ball().m_Taget_Pos, aim);
    // Past the ramp's reach the turn goes through.
    GolfDocment::m_SenData.m_Cam_KeyRot = -90.0f;
    h_.Step();
    ExpectNear(Cam()->position(), {3.2f, 1.135f, 0.0f}, "other way");
}

// In a spark the turn also carries the touched ball, which sits 0.08 m from the shooter's ball in
// the aiming direction. After a quarter turn that is +x, and shot, move, mesh and previous
// position must all agree.
TEST_F(PlayCameraTest, SparkTurnPutsTheTouchedBallAhead) {
    auto* mesh = GameObject::Create("Ball1");
    GolfDocment::gObjectMgr.m_GateBall_BallMesh[1] = mesh;
    user_->m_GateBall_SparkUse = true;
    user_->m_GateBall_SparkNum = 1;
    GolfDocment::m_SenData.m_Cam_KeyRot = 90.0f;
    h_.Step();
    const Vector3 expected = Ball().m_Shot_Pos + Vector3{0.08f, 0.0f, 0.0f};
    const GolfBall& touched = GolfDocment::gUser.UserData_GetSlot(1)->GetBallData();
    ExpectNear(touched.m_Shot_Pos, expected, "shot", 1e-4f);
    ExpectNear(touched.m_Move_Pos, expected, "move", 1e-4f);
    ExpectNear(mesh->transform()->position(), expected, "mesh", 1e-4f);
    ExpectNear(GolfDocment::gPlay.m_GateBall_PrevPos[1], expected, "prev", 1e-4f);

    // Without its object the positions are still written.
    GolfDocment::gObjectMgr.m_GateBall_BallMesh[1].reset();
    // The second quarter turn adds to the first, making 180 degrees, so the touched ball is now
    // expected on the -z side.
    GolfDocment::m_SenData.m_Cam_KeyRot = 90.0f;
    h_.Step();
    ExpectNear(GolfDocment::gPlay.m_GateBall_PrevPos[1],
               Ball().m_Shot_Pos + Vector3{0.0f, 0.0f, -0.08f}, "prev, no object", 1e-4f);
}

TEST_F(PlayCameraTest, PuttWaitsThenFollowsLevel) {
    Ball().SetClub(static_cast<int>(_GOLF_CLUB::PUTTER));
    Ball().SetState(static_cast<int>(_BALL_STATE::MOVE));
    const Vector3 start = Cam()->position();
    // The test rolls the ball itself, 0.05 m a frame or 3 m/s, by writing m_Move_Pos before each
    // Step.
    Vector3 p = Ball().m_Move_Pos;
    int frames = 0;
    // 0.4 s at 1/60 s: the delay ends on the 24th frame.
    for (; frames < 23; ++frames) {
        p.z += 0.05f;
        Ball().m_Move_Pos = p;
        h_.Step();
        EXPECT_EQ(Cam()->position(), start) << frames;
    }
    bool nearCup = false;
    // By the 24th frame the ball has rolled 1.2 m and the gap has grown from 3.2 m to 4.4 m, so
    // the 3.7 m minimum holds from the first followed frame.
    for (; frames < 400; ++frames) {
        p.z += 0.05f;
        Ball().m_Move_Pos = p;
        h_.Step();
        EXPECT_GE(Flat(Cam()->position(), p), 3.7f - 1e-4f) << frames;
        EXPECT_FLOAT_EQ(Cam()->position().y, start.y) << frames;
        EXPECT_NEAR(Cam()->forward().y, 0.0f, 1e-5f) << frames;
        // The cup lies at z = 20, so the ball comes within 5 m of it after about 300 frames at z =
        // 15, and the state has to change in that same frame.
        if (Flat(p, hole_->m_HoleCup_Average) < 5.0f) {
            EXPECT_EQ(GolfDocment::gObjectMgr.m_Cam_State,
                      static_cast<int>(_GOLF_CAM_STATE::STEP3_MOVE_BALL));
            // Proves that the near-cup branch was reached; otherwise its check could be skipped
            // without notice.
            nearCup = true;
        } else if (frames > 30) {
            EXPECT_EQ(GolfDocment::gObjectMgr.m_Cam_State,
                      static_cast<int>(_GOLF_CAM_STATE::STEP2_MOVE_BALL));
        }
    }
    EXPECT_TRUE(nearCup);
    EXPECT_GT(Cam()->position().z, start.z + 5.0f);
}

TEST_F(PlayCameraTest, CamMoveParallelClosesTheExcessAtItsHeight) {
    const Vector3 c{0.0f, 2.0f, 0.0f};
    EXPECT_EQ(GolfProcessorCamera::CamMove_Parallel(c, {0.0f, 0.0f, 3.69f}, 0.5f, 3.7f), c);
    // The flat distance of 5.7 m exceeds the allowed 3.7 m by 2 m, and half of that moves the
    // camera 1 m.
    ExpectNear(GolfProcessorCamera::CamMove_Parallel(c, {0.0f, 0.0f, 5.7f}, 0.5f, 3.7f),
               {0.0f, 2.0f, 1.0f}, "half");
    // A factor of 3 counts as 1, so the camera closes the 2 m excess and never overshoots. The
    // target's height of 9 has no effect.
    ExpectNear(GolfProcessorCamera::CamMove_Parallel(c, {0.0f, 9.0f, 5.7f}, 3.0f, 3.7f),
               {0.0f, 2.0f, 2.0f}, "clamped");
}

TEST_F(PlayCameraTest, DriveWaitsThenChasesAndSitsOneMetreAboveTheGround) {
    Ball().SetClub(static_cast<int>(_GOLF_CLUB::DRIVER));
    Ball().SetState(static_cast<int>(_BALL_STATE::MOVE));
    Ball().Shot_SetTime(0.0f);
    // Low enough that the ground check puts it 1 m up, not 2 m.
    Cam()->setPosition({0.0f, 0.5f, -3.2f});
    const Vector3 start = Cam()->position();
    Ball().m_Move_Pos = {0.0f, 0.035f, 30.0f};
    int frames = 0;
    // 0.2 s is 12 frames. The small margin absorbs rounding in the summed shot time, which could
    // otherwise demand a thirteenth still frame.
    while (Ball().m_Shot_Time + 1e-6f < 0.2f) {
        h_.Step();
        ++frames;
        EXPECT_EQ(Cam()->position(), start) << frames;
    }
    // The ground check comes every third frame: within three frames the camera rests exactly
    // 1 m above the court.
    bool checked = false;
    for (int i = 0; i < 3 && !checked; ++i) {
        h_.Step();
        checked = Cam()->position().y == 1.0f;
    }
    EXPECT_TRUE(checked);
    h_.Step(30);
    EXPECT_GT(Cam()->position().z, start.z);
}

TEST_F(PlayCameraTest, IntroWaitsWhileLoadingThenLandsAtTheReadyCamera) {
    _GolfLib::GolfObjectMgr& objects = GolfDocment::gObjectMgr;
    // The ready-up has stored these as the end of the flight; they are copied before the intro
    // runs.
    const Vector3 r = objects.m_Cam_IntroPos;
    const Vector3 l = objects.m_Cam_IntroLook;
    objects.m_Cam_IntroUse = true;
    objects.m_Cam_IntroState = 0;
    objects.m_Cam_IntroTimes = 0.0f;
    GolfDocment::gViewDlg.m_Pop_Loading2 = true;
    h_.Step(30);
    // The flight starts far behind and above its end: for r = (0, 1.135, -3.2) that is (0, 21.135,
    // -35.2). While the loading popup is up, the camera waits there and the intro clock stays at
    // zero.
    const Vector3 s0 = r + Vector3{r.x, 0.0f, r.z} * 10.0f + Vector3{0.0f, 20.0f, 0.0f};
    ExpectNear(Cam()->position(), s0, "start point");
    EXPECT_EQ(objects.m_Cam_IntroTimes, 0.0f);
    GolfDocment::gViewDlg.m_Pop_Loading2 = false;
    // One second in, the flight is still running with the near fog set. The next 5.1 s must finish
    // it, reset its state and move the fog end back out to 500.
    h_.Step(60);
    EXPECT_TRUE(objects.m_Cam_IntroUse);
    EXPECT_EQ(RenderSettings::fogEndDistance(), 100.0f);
    EXPECT_EQ(RenderSettings::fogStartDistance(), 15.0f);
    h_.StepSeconds(5.1f);
    EXPECT_FALSE(objects.m_Cam_IntroUse);
    EXPECT_EQ(objects.m_Cam_IntroState, 0);
    ExpectNear(Cam()->position(), r, "ready point");
    ExpectNear(Cam()->forward(), (l - r).normalized(), "looks at L");
    EXPECT_EQ(RenderSettings::fogEndDistance(), 500.0f);
}

TEST_F(PlayCameraTest, OwnClockStepsAtMostPointThree) {
    auto* camera = camera_->gameObject()->GetComponent<GolfProcessorCamera>();
    h_.Step(1, 1.0f);
    EXPECT_FLOAT_EQ(camera->m_TimeMove, 0.3f);
    // m_TimeMove holds the step of the current frame, not a sum: after 0.3 it reads 0.25, not
    // 0.55.
    h_.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(camera->m_TimeMove, 0.25f);
}

}  // namespace
