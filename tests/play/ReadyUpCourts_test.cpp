/*
 * Loads gate ball courts and a practice hole through the PopLoading scene, then lets
 * GolfFunction_UserReady prepare slot 0 for its shot and checks the ball, target, club and camera
 * it leaves. LoadAndReady holds the required order: mode, course and hole are chosen first, the
 * loader runs to its loaded state, and only then is the tee read from the hole and the user
 * readied. Later turns reuse the loaded hole, with the score table changed and SetReady called
 * again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "ContentRegistry.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Skybox.h"
#include "play/GamePlay_Base.h"
#include "play/GolfFunction_UserReady.h"
#include "play/PlayProcessors.h"
#include "support/Harness.h"
#include "support/TestFolder.h"

namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_CLUB;
using _GolfLib::_GOLF_TEE;
using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;
using _GolfLib::GolfUser;
namespace fs = std::filesystem;

void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// The real court and practice scenes brought in by the hole loader, with the persistent main
// root's play camera.
class ReadyUpCourtsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterAllContent();
        fs::create_directories(play_ / "Loading");
        GolfDocment::m_Directory_CousePlay = play_.string();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GameObject* root = GameObject::Create("MainProcessor");
        // Loading a scene would otherwise destroy the root, and with it the play camera that
        // SetReady has to place.
        Object::DontDestroyOnLoad(root);
        BuildPlayProcessors(root->transform());
        for (int s = 0; s < 2; ++s) {
            GolfDocment::gUser.UserData_GetSlot(s)->Enable_SetPlay(true);
        }
    }

    // Loads the hole and readies slot 0 at the WHITE tee.
    GolfUser& LoadAndReady(_GAME_MODE mode, int course, int hole) {
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = mode;
        GolfDocment::gCourse.Course_SetSelect(course);
        GolfDocment::gCourse.Hole_SetSelect(hole);
        EXPECT_TRUE(h_.LoadScene("PopLoading"));
        // The loader object may not exist yet, so it is looked up afresh each round and may be
        // null. The bound of 2000 rounds keeps a load that never finishes from hanging the test.
        for (int guard = 0; guard < 2000; ++guard) {
            GameObject* go = GameObject::Find("GamePlay_Base");
            GamePlay_Base* loader = go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
            if (loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState) {
                break;
            }
            h_.Step(1, 0.5f);
        }
        GolfHole* selected = GolfDocment::gCourse.CourseData_GetSelectHole();
        GolfUser& user = *GolfDocment::gUser.UserData_GetSlot(0);
        const Vector3 tee = selected->ShotPos_GetPosition(_GOLF_TEE::WHITE);
        user.Tee_Pos = tee;
        user.GetBallData().SetReady(0, tee);
        _GolfFunction::GolfFunction_UserReady().SetReady(mode, selected, &user, false);
        return user;
    }

    Harness h_;
    TestFolder play_{"readyup_courts"};
};

TEST_F(ReadyUpCourtsTest, SmallCourtFirstTurn) {
    GolfUser& user = LoadAndReady(_GAME_MODE::GATEBALL_COURT1, 5100, 0);
    const GolfBall& ball = user.GetBallData();
    ExpectNear(ball.m_Shot_Pos, {-8.0f, 0.035f, 8.0f}, "shot");
    EXPECT_EQ(ball.GetClub(), static_cast<int>(_GOLF_CLUB::PUTTER));
    EXPECT_FLOAT_EQ(ball.m_ClubDist, 50.0f);
    ExpectNear(ball.m_Taget_Pos, {-8.0f, 0.0f, 3.5f}, "gate 1");
    // The direction is flat: the 0.035 m drop over 4.5 m to the gate would give a y of about
    // -0.008, outside the 1e-4 tolerance, so height must be left out.
    ExpectNear(ball.m_Taget_Dir, {0.0f, 0.0f, -1.0f}, "dir", 1e-4f);
    EXPECT_TRUE(user.TeeShot_Pos);
    EXPECT_FALSE(user.TeeMesh_Show);
    const Camera* camera = GolfDocment::gObjectMgr.m_CamMain.get();
    ASSERT_NE(camera, nullptr);
    // The camera stands 3.2 m behind the ball, against the shot direction (8 + 3.2 = 11.2), and
    // 1.1 m above it (0.035 + 1.1 = 1.135).
    ExpectNear(camera->transform()->position(), {-8.0f, 1.135f, 11.2f}, "camera");
    ExpectNear(camera->transform()->forward(), {0.0f, 0.0f, -1.0f}, "looks level at the ball",
               1e-4f);
    EXPECT_FLOAT_EQ(GolfDocment::gObjectMgr.m_Cam_Height1, 1.1f);
    EXPECT_NEAR(GolfDocment::gObjectMgr.m_Cam_Height2, 1.1f, 1e-3f);
    ExpectNear(GolfDocment::gObjectMgr.m_Cam_IntroPos, {-8.0f, 1.135f, 11.2f}, "intro");
    // The look point is the ball's position raised to camera height, which keeps the view level.
    ExpectNear(GolfDocment::gObjectMgr.m_Cam_IntroLook, {-8.0f, 1.135f, 8.0f}, "intro look");
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 45.0f);
    const Skybox* sky = camera->gameObject()->GetComponent<Skybox>();
    ASSERT_NE(sky, nullptr);
    ASSERT_NE(sky->material(), nullptr);
    EXPECT_EQ(sky->material()->name(), "GateBallSky");

    // Gates 1 and 2 passed: gate 3; all three: the pole.
    GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    // The first zero selects the next target: index 2 is gate 3, and after three ones index 3 is
    // the pole, the same index that GateBall_GetGatePos takes.
    user.m_GateBall_ScoreTable = {1, 1, 0, 0};
    _GolfFunction::GolfFunction_UserReady().SetReady(_GAME_MODE::GATEBALL_COURT1, hole, &user,
                                                     false);
    ExpectNear(user.GetBallData().m_Taget_Pos, {0.0f, 0.0f, 5.5f}, "gate 3");
    user.m_GateBall_ScoreTable = {1, 1, 1, 0};
    _GolfFunction::GolfFunction_UserReady().SetReady(_GAME_MODE::GATEBALL_COURT1, hole, &user,
                                                     false);
    ExpectNear(user.GetBallData().m_Taget_Pos, hole->GateBall_GetGatePos(3), "pole");
}

TEST_F(ReadyUpCourtsTest, LargeCourtStart) {
    // Hole index 1 of the same course has its WHITE tee farther out, at 10.5 instead of 8 on both
    // ground axes.
    const GolfUser& user = LoadAndReady(_GAME_MODE::GATEBALL_COURT1, 5100, 1);
    ExpectNear(user.GetBallData().m_Shot_Pos, {-10.5f, 0.035f, 10.5f}, "shot");
}

TEST_F(ReadyUpCourtsTest, PracticeStartsThirtyFeetFromTheCup) {
    // Set before LoadAndReady, since the SetReady call inside it turns the option into the start
    // position.
    GolfDocment::gOption.m_PuttingPractice_Distance = 30.0f;
    GolfDocment::gOption.m_DistUnit = 2;
    const GolfUser& user = LoadAndReady(_GAME_MODE::GATEBALL_PRACTICE1, 5000, 0);
    const GolfHole& hole = *GolfDocment::gCourse.CourseData_GetSelectHole();
    const Vector3 a = hole.m_HoleCup_Average;
    const Vector3 s = user.GetBallData().m_Shot_Pos;
    // 30 feet * 0.3048 = 9.144 m, measured on the ground plane so that a height difference between
    // cup and ball does not count.
    EXPECT_NEAR(std::hypot(s.x - a.x, s.z - a.z), 9.144f, 1e-3f);
    const Vector3 white = hole.ShotPos_GetPosition(_GOLF_TEE::WHITE);
    // Comparing unit vectors with y at 0 checks the heading alone; the length was checked above.
    const Vector3 u = Vector3{white.x - a.x, 0.0f, white.z - a.z}.normalized();
    ExpectNear(Vector3{s.x - a.x, 0.0f, s.z - a.z}.normalized(), u, "towards WHITE", 1e-4f);
}

}  // namespace
