/*
 * Checks the three aids drawn around the ball in play: the landing marker, the direction arrow and
 * the tee. BuildPlayProcessors creates them under one root; a test then writes the ball's place,
 * the camera heading and the GolfDocment flags, steps frames, and reads the transforms and active
 * flags that result. Frame counts matter, because the landing marker waits for ten READY frames
 * while the arrow and tee react on the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TerrainWorld.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "play/GolfAreaCode.h"
#include "play/GolfProcessorTagetDirection.h"
#include "play/GolfProcessorTagetStick.h"
#include "play/GolfProcessorTeeStick.h"
#include "play/PlayProcessors.h"
#include "support/Harness.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_AREA;
using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;
using _GolfLib::GolfUser;

void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Stroke play on a flat fairway with the cup at the origin; slot 0 plays, the camera looks
// along +z.
class MarkersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(3000);
        GolfDocment::gCourse.Hole_SetSelect(0);
        hole_ = GolfDocment::gCourse.CourseData_GetSelectHole();
        ASSERT_NE(hole_, nullptr);
        // With the cup at the origin the expected positions follow from plain sums, such as a ball
        // at z = -150 with 140 m of carry landing at z = -10.
        hole_->m_HoleCup_Average = {0.0f, 0.0f, 0.0f};
        terrain_test::Surface("Fairway", 0.0f, {"FAIR"}, "LAND", 400.0f);
        GameObject* root = GameObject::Create("MainProcessor");
        // Must come before the lookups below, which reach the camera and the components through
        // the objects built here.
        BuildPlayProcessors(root->transform());
        camera_ = GolfDocment::gObjectMgr.m_CamMain.get();
        stick_ = GameObject::Find("MainProcessor/GolfTagetStick")
                     ->GetComponent<GolfProcessorTagetStick>();
        direction_ = GameObject::Find("MainProcessor/GolfTagetDirection")
                         ->GetComponent<GolfProcessorTagetDirection>();
        tee_ =
            GameObject::Find("MainProcessor/GolfTeeStick")->GetComponent<GolfProcessorTeeStick>();
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GAME_STROKE;
        GolfDocment::gUser.UserPlay_SetSlot(0);
        user_ = GolfDocment::gUser.UserData_GetPlayUser();
    }

    GolfBall& Ball() { return user_->GetBallData(); }
    void Place(const Vector3& p, _GOLF_AREA area, float clubDist) {
        Ball().SetReady(static_cast<int>(area), p);
        Ball().m_ClubDist = clubDist;
    }
    // The camera is pitched down by 10 degrees, yet the tests expect points at the full distance
    // along the ground, so only the yaw may steer the aids.
    void LookAlong(float yawDegrees) {
        camera_->transform()->setRotation(Quaternion::Euler({10.0f, yawDegrees, 0.0f}));
    }
    void SetState(_BALL_STATE s) { Ball().SetState(static_cast<int>(s)); }
    GameObject* Marker() { return stick_->m_TagetMesh.get(); }

    Harness h_;
    GolfHole* hole_ = nullptr;
    GolfUser* user_ = nullptr;
    Camera* camera_ = nullptr;
    GolfProcessorTagetStick* stick_ = nullptr;
    GolfProcessorTagetDirection* direction_ = nullptr;
    GolfProcessorTeeStick* tee_ = nullptr;
};

TEST_F(MarkersTest, FairwayMarkerAtTheCarryFromTheTenthReadyFrame) {
    Place({0.0f, 0.048f, -150.0f}, _GOLF_AREA::FAIR, 140.0f);
    LookAlong(0.0f);
    // A frame in MOVE gives the count of READY frames a known start, so nine frames stay parked
    // and the tenth shows the marker.
    SetState(_BALL_STATE::MOVE);
    h_.Step();
    EXPECT_EQ(GolfDocment::gObjectMgr.m_TagetStick.get(), Marker());
    SetState(_BALL_STATE::READY);
    h_.Step(9);
    EXPECT_EQ(Marker()->transform()->position(), GolfProcessorTagetStick::kParked);
    EXPECT_EQ(Marker()->transform()->localScale(), Vector3::zero());
    h_.Step();
    ASSERT_TRUE(Marker()->activeSelf());
    const float size = 1.6f;
    // The bob is read from m_AniMove instead of being computed from elapsed time; it lifts the
    // marker by half its size times that value, 0.8 m per unit here.
    ExpectNear(Marker()->transform()->position(),
               {0.0f, 3.1f + 0.5f * size * stick_->m_AniMove, -10.0f}, "140 m ahead");
    ExpectNear(Marker()->transform()->localScale(), {size, size, size}, "size");
}

TEST_F(MarkersTest, GreenMarkerOffOnTheCupAndBesideItAtCupHeight) {
    hole_->m_HoleCup_Average = {0.0f, -0.1f, 0.0f};
    Place({0.0f, 0.048f, -6.0f}, _GOLF_AREA::GREEN, 50.0f);
    LookAlong(0.0f);
    SetState(_BALL_STATE::READY);
    // Twelve frames are past the ten-frame wait, so the marker is off because the aim hits the cup
    // and not because it is still waiting.
    h_.Step(12);
    EXPECT_FALSE(Marker()->activeSelf());
    EXPECT_EQ(Marker()->transform()->position(), GolfProcessorTagetStick::kParked);

    LookAlong(1.0f);
    h_.Step();
    ASSERT_TRUE(Marker()->activeSelf());
    const Vector3 at = Marker()->transform()->position();
    // On the green the marker stands at the cup's distance, not at the 50 m set in the ball: 6 m
    // turned by 1 degree ends about 6 * 0.01745 = 0.105 m beside the cup.
    EXPECT_NEAR(std::hypot(at.x, at.z), 0.105f, 1e-3f);
    EXPECT_NEAR(at.y, -0.1f + 0.1f + 0.5f * 0.2f * stick_->m_AniMove, 1e-4f);
    ExpectNear(Marker()->transform()->localScale(), {0.2f, 0.2f, 0.2f}, "size");
}

TEST_F(MarkersTest, MarkerBobsOverThreeSeconds) {
    Place({0.0f, 0.048f, -150.0f}, _GOLF_AREA::FAIR, 140.0f);
    h_.StepSeconds(1.5f);
    // The value equals the elapsed seconds at the halfway point and is back near 0 after 3 s; the
    // slack covers frames that do not add up exactly.
    EXPECT_NEAR(stick_->m_AniMove, 1.5f, 0.02f);
    h_.StepSeconds(1.5f);
    EXPECT_NEAR(stick_->m_AniMove, 0.0f, 0.02f);
}

TEST_F(MarkersTest, ArrowOnlyWhileAimingOutsideGateBallPractice) {
    Place({1.0f, 0.048f, -150.0f}, _GOLF_AREA::FAIR, 140.0f);
    LookAlong(90.0f);
    SetState(_BALL_STATE::READY);
    GameObject* arrow = direction_->m_Mesh.get();
    struct Case {
        _GAME_MODE mode;
        int readyState;
        bool shown;
    };
    for (const Case& c :
         {Case{_GAME_MODE::GAME_STROKE, 0, true}, Case{_GAME_MODE::GAME_STROKE, 1, false},
          Case{_GAME_MODE::GATEBALL_PRACTICE1, 0, false},
          Case{_GAME_MODE::GATEBALL_COURT1, 0, true}}) {
        GolfDocment::gPlay.m_GameMode = c.mode;
        GolfDocment::m_SenData.m_Ready_State = c.readyState;
        h_.Step();
        EXPECT_EQ(arrow->activeSelf(), c.shown) << static_cast<int>(c.mode) << c.readyState;
    }
    // Yaw 90 faces +x, so the arrow goes from the ball's x = 1 to x = 3 and keeps the ball's
    // height.
    ExpectNear(arrow->transform()->position(), {3.0f, 0.048f, -150.0f}, "2 m ahead");
    ExpectNear(arrow->transform()->forward(), {1.0f, 0.0f, 0.0f}, "heading");
    GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::SELECT;
    h_.Step();
    EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(MarkersTest, TeeUnderTheBallUnlessADialogIsOpen) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->setPosition({1.0f, 0.108f, 2.0f});
    GameObject* tee = tee_->m_Tee.get();
    user_->TeeMesh_Show = true;
    SetState(_BALL_STATE::READY);
    h_.Step();
    EXPECT_FALSE(tee->activeSelf()) << "no ball object";
    tee_->m_Ball = ball;
    h_.Step();
    ASSERT_TRUE(tee->activeSelf());
    // Taken from the ball object's transform, not from the ball data: 0.108 - 0.217 = -0.109.
    ExpectNear(tee->transform()->position(), {1.0f, 0.108f - 0.217f, 2.0f}, "under the ball",
               1e-5f);
    GolfDocment::gViewDlg.m_Pop_ClubSelect = true;
    h_.Step();
    EXPECT_FALSE(tee->activeSelf());
    GolfDocment::gViewDlg.m_Pop_ClubSelect = false;
    // The dialog flag is lowered first, so TeeMesh_Show alone accounts for the hidden tee.
    user_->TeeMesh_Show = false;
    h_.Step();
    EXPECT_FALSE(tee->activeSelf());
}

}  // namespace
