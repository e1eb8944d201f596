/*
 * Checks what the display shows over a gateball match: the ball's name tag, the distance to the
 * next target, the sensor help text and the camera turn buttons. The fixture puts one ready player
 * on a hole with known gates, loads the scene and runs one frame. From there the tests write to
 * the static GolfDocment state, call Frame so that the display picks the change up, and read the
 * widgets back by path. Skipping that frame would leave the widgets showing the earlier state.
 */
#include "gateball/GamePlay_UserInfo1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "model/BT_LinkShared.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Text.h"
#include "sensor/BT_ManagerScript.h"
#include "services/SoundManager.h"
#include "support/Harness.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::_GAME_MODE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

constexpr const char* kMesh = "GamePlay_UserInfo1/Mesh";
constexpr const char* kTag = "GamePlay_UserInfo1/Mesh/NameMesh";
// Also the prefix for the ButLeft and ButRight paths, since both turn buttons sit under the
// caption.
constexpr const char* kTagCaption = "GamePlay_UserInfo1/Mesh/NameMesh/NameCap";
constexpr const char* kDist = "GamePlay_UserInfo1/Mesh/DistMesh";
constexpr const char* kDistCaption = "GamePlay_UserInfo1/Mesh/DistMesh/Text";
constexpr const char* kHelp = "GamePlay_UserInfo1/Mesh/HelpText";

// The real display scene over the small court's first hole, slot 0 READY in a court match,
// with a main camera behind the start looking toward -z.
class UserInfoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterAllContent();
        SoundManager::CreateService();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(5100);
        GolfDocment::gCourse.Hole_SetSelect(0);
        // Must follow the course and hole selection above, because it returns whatever hole is
        // selected at this moment.
        hole_ = GolfDocment::gCourse.CourseData_GetSelectHole();
        ASSERT_NE(hole_, nullptr);
        // Overwrites the gates in the selected hole itself, so the expected distances come from
        // round numbers rather than from the built-in course. Indexes 0 to 2 are gates 1 to 3;
        // index 3 is the last target, captioned "G".
        hole_->m_GateBall_GatePos = {Vector3{-8.0f, 0.0f, 3.5f}, Vector3{6.0f, 0.0f, 0.0f},
                                     Vector3{-2.0f, 0.0f, -4.0f}, Vector3{0.0f, 0.0f, 0.0f}};
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_COURT1;
        GolfDocment::gOption.m_DistUnit = 0;
        User().Enable_SetPlay(true);
        Ball().SetState(static_cast<int>(_BALL_STATE::READY));
        // Kept apart from the move position on purpose: the tag is placed from m_Shot_Pos while
        // the distance is measured from m_Move_Pos, so mixing them up would show.
        Ball().m_Shot_Pos = {1.0f, 0.035f, 2.0f};
        Ball().m_Move_Pos = {6.0f, 0.035f, 3.4f};  // 3.4 m from gate 2
        GolfDocment::gUser.UserPlay_SetSlot(0);
        ASSERT_TRUE(h_.LoadScene("GamePlay_UserInfo1"));
        GameObject* cam = GameObject::Create("MainCam");
        cam->transform()->setPosition({0.0f, 6.0f, 14.0f});
        cam->transform()->LookAt({0.0f, 0.0f, 0.0f});
        // ScreenOf projects through this same camera, so the tests can compare widget positions
        // without fixed pixel values.
        GolfDocment::gObjectMgr.m_CamMain = cam->AddComponent<Camera>();
        display_ = GameObject::Find("GamePlay_UserInfo1")->GetComponent<GamePlay_UserInfo1>();
        // Leaves the display already updated once, which lets a test check its first state without
        // stepping.
        Frame();
    }

    static GolfUser& User(int slot = 0) { return *GolfDocment::gUser.UserData_GetSlot(slot); }
    static _GolfLib::GolfBall& Ball() { return User().GetBallData(); }
    // The time passed in is what advances the help text's blink clock. With the default of 0 the
    // display still updates, but that clock stands still.
    void Frame(float timeMove = 0.0f) {
        GolfDocment::gPlay.m_TimeMove = timeMove;
        h_.Step();
    }
    static Vector3 ScreenOf(const Vector3& world) {
        return GolfDocment::gObjectMgr.m_CamMain->WorldToScreenPoint(world);
    }
    static Vector3 PositionOf(const char* path) {
        return GameObject::Find(path)->transform()->position();
    }
    // Starts the sensor link with an active sensor and turns sensor play on.
    static void ActiveSensor() {
        auto* link = GameObject::Create("SensorObject")->AddComponent<BT_ManagerScript>();
        // Sets the shared flag directly, so the display sees an active sensor without any pairing.
        link->GetLinkShared()->m_bHasActiveID = true;
        GolfDocment::m_SenMgr = link;
        GolfDocment::gOption.m_BlueTooth_LinkPlay = true;
    }
    // Counts the plays of the first button sound by clip name. A missing clip gives -1 instead of
    // 0, so that it can't pass for "no clicks".
    int ButtonClicks() const {
        const auto& clip = SoundManager::Instance()->m_Effect_Button[0];
        const std::vector<std::string> played = h_.PlayedClips();
        return clip == nullptr
                   ? -1
                   : static_cast<int>(std::count(played.begin(), played.end(), clip->name()));
    }

    Harness h_;
    _GolfLib::GolfHole* hole_ = nullptr;
    GamePlay_UserInfo1* display_ = nullptr;
};

TEST_F(UserInfoTest, TheDistanceFollowsTheScoreTableToTheNextTargetInTheChosenUnit) {
    struct Case {
        std::array<int, 4> score;
        // 0 is metres, 1 yards and 2 feet.
        int unit;
        Vector3 movePos;
        int target;
        std::string caption;
    };
    // Distances are flat: in the feet case the ball is 1 m from gate 2 along x and 0.5 m up, and 1
    // m gives 3.3 ft, where counting the height would give 3.7. The last case puts the ball 0.25 m
    // away and expects 0.3, so an exact half rounds up.
    const std::vector<Case> cases{
        {{0, 0, 0, 0}, 0, {-8.0f, 0.0f, 5.0f}, 0, "1G  1.5 m"},
        {{1, 0, 0, 0}, 0, {6.0f, 0.035f, 3.4f}, 1, "2G  3.4 m"},
        {{1, 0, 0, 0}, 2, {5.0f, 0.5f, 0.0f}, 1, "2G  3.3 ft"},
        {{1, 0, 0, 0}, 1, {6.0f, 0.0f, 10.0f}, 1, "2G  10.9 yd"},
        {{1, 1, 0, 0}, 0, {-2.0f, 0.0f, -6.0f}, 2, "3G  2.0 m"},
        {{0, 0, 1, 0}, 0, {3.0f, 0.0f, 4.0f}, 3, "G  5.0 m"},  // gate 3 wins whatever 1 and 2
        {{1, 1, 1, 0}, 0, {0.0f, 0.0f, 0.25f}, 3, "G  0.3 m"},
    };
    for (const Case& c : cases) {
        User().m_GateBall_ScoreTable = c.score;
        GolfDocment::gOption.m_DistUnit = c.unit;
        Ball().m_Move_Pos = c.movePos;
        Frame();
        EXPECT_TRUE(h_.IsShown(kDist)) << c.caption;
        EXPECT_EQ(h_.TextOf(kDistCaption), c.caption);
        const Vector3 gate = hole_->m_GateBall_GatePos[static_cast<std::size_t>(c.target)];
        // The label stands over the target's x and z at a height of 0.6, whatever the gate's own y
        // is.
        const Vector3 at = ScreenOf({gate.x, 0.6f, gate.z});
        EXPECT_NEAR(PositionOf(kDist).x, at.x, 1e-2f) << c.caption;
        EXPECT_NEAR(PositionOf(kDist).y, at.y, 1e-2f) << c.caption;
    }
}

TEST_F(UserInfoTest, TheTagFloatsFortyPixelsAboveTheBallAndNamesTheSparkedBall) {
    struct Case {
        bool ai;
        bool spark;
        std::string caption;
        bool buttons;
    };
    // The turn buttons disappear in just one combination, a computer player without a spark.
    const std::vector<Case> cases{{false, false, "①", true},
                                  {false, true, "① ☞ ③", true},
                                  {true, false, "①", false},
                                  {true, true, "① ☞ ③", true}};
    for (const Case& c : cases) {
        User().m_AI_State = c.ai;
        User().m_GateBall_SparkUse = c.spark;
        // The spark number counts from 0, so 2 is shown as ③; -1 stands for no sparked ball.
        User().m_GateBall_SparkNum = c.spark ? 2 : -1;
        Frame();
        EXPECT_TRUE(h_.IsShown(kTag));
        EXPECT_EQ(h_.TextOf(kTagCaption), c.caption);
        const Vector3 at = ScreenOf(Ball().m_Shot_Pos);
        EXPECT_NEAR(PositionOf(kTagCaption).x, at.x, 1e-2f);
        // Screen y grows upward, so adding 40 puts the caption above the ball.
        EXPECT_NEAR(PositionOf(kTagCaption).y, at.y + 40.0f, 1e-2f);
        EXPECT_EQ(h_.IsShown(std::string(kTagCaption) + "/ButLeft"), c.buttons) << c.caption;
        EXPECT_EQ(h_.IsShown(std::string(kTagCaption) + "/ButRight"), c.buttons) << c.caption;
    }
}

TEST_F(UserInfoTest, PracticeShowsTheTagAndNeverTheDistance) {
    GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_PRACTICE1;
    Frame();
    EXPECT_TRUE(h_.IsShown(kTag));
    EXPECT_FALSE(h_.IsShown(kDist));
}

TEST_F(UserInfoTest, TheDisplayShowsOnlyInPlayWithAPlayerAHoleAndAReadyBall) {
    EXPECT_TRUE(h_.IsShown(kMesh));
    Ball().SetState(static_cast<int>(_BALL_STATE::MOVE));
    Frame();
    EXPECT_FALSE(h_.IsShown(kMesh));
    Ball().SetState(static_cast<int>(_BALL_STATE::READY));
    // No hole has this number, so the selection yields none. Each condition is restored before the
    // next check, which leaves a single reason for the display to be hidden.
    GolfDocment::gCourse.Hole_SetSelect(99);
    Frame();
    EXPECT_FALSE(h_.IsShown(kMesh));
    GolfDocment::gCourse.Hole_SetSelect(0);
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    Frame();
    EXPECT_FALSE(h_.IsShown(kMesh));
    GolfDocment::gUser.UserPlay_SetSlot(0);
    Frame();
    EXPECT_TRUE(h_.IsShown(kMesh));
    GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::SELECT;
    Frame();
    EXPECT_FALSE(h_.IsShown(kMesh));
    // Hiding also resets the caption to a single space, not to an empty string.
    EXPECT_EQ(display_->m_NameCap->text(), " ");
}

TEST_F(UserInfoTest, AnArmedSensorHidesTagAndDistanceAndTheHelpFollowsTheReadySteps) {
    ActiveSensor();
    struct Case {
        int ready;
        std::string help;
    };
    const std::vector<Case> cases{
        {0,
         "[ Help Text ]\nPlease stand in your desired direction.\nPlease press the 'Ready' "
         "button.\n\n[ Help text display settings ]\nOption => Information => Hele text => OFF"},
        {1,
         "[ Help Text ]\nTurn the stick down.\nIf you wait without moving, you will be "
         "ready.\n\n[ Help text display settings ]\nOption => Information => Hele text => OFF"},
        {2,
         "[ Help Text ]\nWhen you swing the ball will leave.\n\n[ Help text display settings "
         "]\nOption => Information => Hele text => OFF"}};
    for (const Case& c : cases) {
        GolfDocment::m_SenData.m_Ready_State = c.ready;
        // Three frames of 0.1 s bring the blink clock to 0.3 s at most, well short of the 1.9 s at
        // which the help would hide by itself.
        Frame(0.1f);
        // Ready state 0 still leaves the player free to aim, so the tag and distance stay; states
        // 1 and 2 hide both while the help remains.
        EXPECT_EQ(h_.IsShown(kTag), c.ready == 0) << c.ready;
        EXPECT_EQ(h_.IsShown(kDist), c.ready == 0) << c.ready;
        EXPECT_TRUE(h_.IsShown(kHelp)) << c.ready;
        EXPECT_EQ(h_.TextOf(std::string(kHelp) + "/Text"), c.help);
    }
    // Losing the active sensor must clear the message and the clock as well as hide the widget, so
    // the next help starts from the beginning of its blink.
    GolfDocment::m_SenMgr->GetLinkShared()->m_bHasActiveID = false;
    Frame(0.1f);
    EXPECT_FALSE(h_.IsShown(kHelp)) << "no active sensor";
    EXPECT_EQ(display_->m_HelpText_Msg->text(), "");
    EXPECT_EQ(display_->m_HelpText_AniTimes, 0.0f);
}

TEST_F(UserInfoTest, TheHelpTextNeedsSensorPlayHelpTextsAndAKnownReadyState) {
    ActiveSensor();
    Frame(0.5f);
    ASSERT_TRUE(h_.IsShown(kHelp));
    EXPECT_FLOAT_EQ(display_->m_HelpText_AniTimes, 0.5f);
    // Blinks like the touch swing's: hidden from 1.9 s, the clock back to 0 at 2 s.
    display_->m_HelpText_AniTimes = 1.9f;
    // A zero time step keeps the clock exactly on the limit, which shows that 1.9 itself already
    // counts as hidden.
    Frame(0.0f);
    EXPECT_FALSE(h_.IsShown(kHelp));
    display_->m_HelpText_AniTimes = 2.0f;
    Frame(0.0f);
    // The frame that resets the clock still hides the text; it can reappear on the following one.
    EXPECT_FALSE(h_.IsShown(kHelp));
    EXPECT_EQ(display_->m_HelpText_AniTimes, 0.0f);
    struct Case {
        const char* what;
        bool linkPlay;
        bool help;
        int ready;
    };
    // Each row breaks one condition and keeps the other two met, and the loop sets all three every
    // time so nothing carries over between rows.
    const std::vector<Case> cases{{"sensor play off", false, true, 0},
                                  {"help texts off", true, false, 0},
                                  {"ready state 3", true, true, 3}};
    for (const Case& c : cases) {
        GolfDocment::gOption.m_BlueTooth_LinkPlay = c.linkPlay;
        GolfDocment::gOption.m_HelpText1 = c.help;
        GolfDocment::m_SenData.m_Ready_State = c.ready;
        // Starts from a running clock so that the 0 expected below proves a reset. If the help
        // were still active, the 0.1 s frame would leave 0.6.
        display_->m_HelpText_AniTimes = 0.5f;
        Frame(0.1f);
        EXPECT_FALSE(h_.IsShown(kHelp)) << c.what;
        EXPECT_EQ(display_->m_HelpText_Msg->text(), "") << c.what;
        EXPECT_EQ(display_->m_HelpText_AniTimes, 0.0f) << c.what;
    }
}

TEST_F(UserInfoTest, TheCameraTurnButtonsActOnlyWhileTheDisplayShows) {
    // Stops here if the button clip is missing, since the counts below would mean nothing.
    ASSERT_GE(ButtonClicks(), 0);
    Ball().SetState(static_cast<int>(_BALL_STATE::MOVE));
    Frame();
    // Called directly because the display is hidden at this point. The request is dropped, not
    // kept for later: no turn and no sound follow.
    display_->ButClick_Rotion(30.0f);
    Frame();
    EXPECT_EQ(GolfDocment::m_SenData.m_Cam_KeyRot, 0.0f);
    EXPECT_EQ(ButtonClicks(), 0);
    Ball().SetState(static_cast<int>(_BALL_STATE::READY));
    Frame();
    display_->ButClick_Rotion(30.0f);
    Frame();
    EXPECT_EQ(GolfDocment::m_SenData.m_Cam_KeyRot, 30.0f);
    EXPECT_EQ(ButtonClicks(), 1);
    // The scene's two buttons pass -15 and +15.
    for (const auto& [button, degrees] : {std::pair{"ButLeft", -15.0f}, {"ButRight", 15.0f}}) {
        ASSERT_TRUE(h_.TapWidget(std::string(kTagCaption) + "/" + button));
        // The angle replaces the previous one instead of adding to it: after the 30 above, the
        // left button gives -15, not 15, and the right one then gives 15, not 0.
        EXPECT_EQ(GolfDocment::m_SenData.m_Cam_KeyRot, degrees) << button;
    }
}

}  // namespace
