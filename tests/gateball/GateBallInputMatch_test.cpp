/*
 * Plays one gateball stroke from the aiming board to the rolling ball, using touch input on a
 * fully loaded court. The fixture builds the persistent play root, selects a course and hole and
 * steps the loader until it is done. The test then makes the ball ready, taps a direction on the
 * board's map, closes the board and drags on the touch gauge. The direction worked out from the
 * tap is the yardstick for the stored target, the launch and the path the ball takes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "ContentRegistry.h"
#include "gateball/GamePlay_GateBallSenPlay.h"
#include "gateball/GateBallPlay.h"
#include "gateball/PopGateBallBoard.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfUserState.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "play/GamePlay_Base.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"
#include "services/SoundManager.h"
#include "support/Harness.h"
#include "support/TestFolder.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;
namespace fs = std::filesystem;

constexpr const char* kTagCaption = "GamePlay_UserInfo1/Mesh/NameMesh/NameCap";

// Angle between two directions of any length. The cosine is clamped because rounding can push it
// slightly past 1 for equal directions, and acos would then return NaN.
float DegreesBetween(const Vector3& a, const Vector3& b) {
    const float c = Vector3::Dot(a.normalized(), b.normalized());
    return std::acos(std::fmax(-1.0f, std::fmin(1.0f, c))) * 180.0f / 3.14159265f;
}

// A court match on the small court as the hole loader assembles it, with the persistent main
// root (frame clock, play camera, gateball play object): the ready-up opens the board, the
// player aims on it, closes it and swings on the touch screen.
class GateBallInputMatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterAllContent();
        fs::create_directories(play_ / "Loading");
        GolfDocment::m_Directory_CousePlay = play_.string();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GameObject* root = GameObject::Create("MainProcessor");
        // Loading a scene destroys ordinary objects, so the root has to be marked before
        // PopLoading is loaded or the play processors would go with it.
        Object::DontDestroyOnLoad(root);
        root->AddComponent<GolfProcessorMain>();
        BuildPlayProcessors(root->transform());
        BuildGateBallPlay(*root);
        SoundManager::CreateService();
        for (int s = 0; s < 2; ++s) {
            GolfDocment::gUser.UserData_GetSlot(s)->Enable_SetPlay(true);
        }
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = _GolfLib::_GAME_MODE::GATEBALL_COURT1;
        GolfDocment::gCourse.Course_SetSelect(5100);
        GolfDocment::gCourse.Hole_SetSelect(0);
        ASSERT_TRUE(h_.LoadScene("PopLoading"));
        // Loading spreads over many frames, and the loader object may not exist in the first ones,
        // hence the null checks. The half-second steps shorten the wait, and the limit keeps a
        // stuck load from hanging the run.
        for (int guard = 0; guard < 2000; ++guard) {
            GameObject* go = GameObject::Find("GamePlay_Base");
            GamePlay_Base* loader = go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
            if (loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState) {
                break;
            }
            h_.Step(1, 0.5f);
        }
        ASSERT_FALSE(GolfDocment::gViewDlg.m_Pop_Loading2);
    }

    Harness h_;
    TestFolder play_{"gateball_input_match"};
};

TEST_F(GateBallInputMatchTest, AimOnTheBoardThenSwingOnTheTouchScreen) {
    GolfDocment::gUser.UserPlay_SetSlot(0);
    GolfUser& user = *GolfDocment::gUser.UserData_GetSlot(0);
    // The slot is selected and both states are set before the ready event is raised, so the play
    // object finds a player in turn with a waiting ball when the next frames run.
    user.SetState(static_cast<int>(_GolfLib::_USER_STATE::PLAY));
    user.GetBallData().SetState(static_cast<int>(_BALL_STATE::READY));
    user.GetBallData().Event_SetReady(true);
    h_.Step(3);
    GameObject* boardObject = GameObject::Find(PopGateBallBoard::kScene);
    ASSERT_NE(boardObject, nullptr) << "the ready-up opens the board";
    auto* board = boardObject->GetComponent<PopGateBallBoard>();
    ASSERT_TRUE(GolfDocment::gViewDlg.m_Pop_GateBall_Board);
    EXPECT_EQ(h_.TextOf(kTagCaption), "①");

    // A tap up and to the left of the ball's mark on the map.
    const Vector3 mark = board->m_MiniMap_BallMesh[0]->transform()->position();
    // The offset (-60, 80) has length 100, so the drawn direction below is (-0.6, 0.8).
    const Vector2 tap{mark.x - 60.0f, mark.y + 80.0f};
    h_.Tap(tap);
    const Vector2 drawn = Vector2{tap.x - mark.x, tap.y - mark.y}.normalized();
    // Turns the map direction into a court direction. Both axes are reversed and scaled
    // differently, so the angle changes as well: (-0.6, 0.8) gives about (0.0170, -0.0248), which
    // normalizes to about (0.57, 0, -0.82).
    const Vector3 aim =
        Vector3{drawn.x * 10.0f / -353.0f, 0.0f, drawn.y * 7.5f / -242.0f}.normalized();
    const Vector3 targetDir = user.GetBallData().m_Taget_Dir;
    EXPECT_LT(DegreesBetween(targetDir, aim), 1e-3f);
    ASSERT_TRUE(h_.TapWidget("PopGateBallBoard/MainMesh/ButExit"));
    EXPECT_EQ(GameObject::Find(PopGateBallBoard::kScene), nullptr);
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_GateBall_Board);
    // Closing the board must not launch the ball; that is left to the swing.
    EXPECT_EQ(user.GetBallData().GetState(), static_cast<int>(_BALL_STATE::READY));
    EXPECT_EQ(h_.TextOf(kTagCaption), "①");

    auto* swing =
        GameObject::Find("GamePlay_GateBallSenPlay")->GetComponent<GamePlay_GateBallSenPlay>();
    const auto& box = swing->m_Touch_StartBoxPos;
    // The middle of the start box, taken from its two corners. The drag has to begin there and
    // keeps the same x, so it is a straight pull that ends 10 below the gauge corner.
    const Vector2 circle{0.5f * (box[0].x + box[1].x), 0.5f * (box[0].y + box[1].y)};
    h_.Drag(circle, {circle.x, swing->m_Touch_GaugeBoxPos[0].y - 10.0f}, 6);
    h_.Step(2);
    ASSERT_EQ(user.GetBallData().GetState(), static_cast<int>(_BALL_STATE::MOVE));
    // The launch may stray from the aim by up to 3 degrees; the small extra term covers float
    // rounding.
    EXPECT_LE(DegreesBetween(user.GetBallData().m_Shot_WorldDir, aim), 3.0f + 1e-3f);
    EXPECT_FALSE(h_.IsShown(kTagCaption)) << "the tag goes once the ball moves";
    h_.Step(20);
    const Vector3 moved = user.GetBallData().m_Move_Pos - user.GetBallData().m_Shot_Pos;
    // The ball must really have travelled, since a move of almost no length has no meaningful
    // direction for the next check.
    EXPECT_GT(moved.magnitude(), 0.1f);
    // Height is dropped, so just the path over the ground is compared with the aim.
    EXPECT_LE(DegreesBetween({moved.x, 0.0f, moved.z}, aim), 3.0f + 1e-2f);
}

}  // namespace
