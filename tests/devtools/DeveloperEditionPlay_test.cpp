// The developer edition in the running game, by taps from the main menu: the overlay's speed
// buttons and the keyboard shot play a court match's turn, and Space launches a golf ball.

#include <filesystem>
#include <string>

#include "fixtures/FixtureScenes.h"
#include "fixtures/GolfRangeFixture.h"
#include "gateball/GameSelect01.h"
#include "gateball/MenuFixture.h"
#include "model/GolfBallState.h"
#include "model/GolfGameMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Rigidbody.h"
#include "platform/widgets/GUICall.h"
#include "play/GamePlay_Base.h"
#include "sensor/Main_Senser.h"
#include "shell/ShellScenes.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::GolfDocment;

constexpr const char* kSetup = "GameSetup_GateBallCourt01/BackImg/";

// The shell's own persistent root (without the sensor worker) and the main menu, in the
// developer edition.
class DeveloperEditionPlayTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::KEYBOARD;
        Main_Senser::s_ThreadStart = false;
        std::filesystem::create_directories(Play("Loading"));
        Object::DontDestroyOnLoad(BuildMainProcessor());
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::SELECT;
        ASSERT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
        h_.Step();
    }
    void StepUntilLoaded() {
        for (int guard = 0; guard < 2000; ++guard) {
            auto* loader = Find<GamePlay_Base>("GamePlay_Base");
            if (loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState) {
                return;
            }
            h_.Step(1, 0.5f);
        }
        ADD_FAILURE() << "the hole did not load";
    }
    static _GolfLib::GolfBall* PlayBall() {
        _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
        return user != nullptr ? &user->GetBallData() : nullptr;
    }
    static bool BallIs(_BALL_STATE state) {
        const _GolfLib::GolfBall* ball = PlayBall();
        return ball != nullptr && ball->GetState() == static_cast<int>(state);
    }
};

// The play camera's frame-rate text shows the overlay's rate in the developer edition.
TEST_F(DeveloperEditionPlayTest, ThePlayCamerasRateTextShowsTheOverlaysRate) {
    const char* text = "MainProcessor/GolfMainCamera/ShowFPS/Text";
    EXPECT_EQ(h_.TextOf(text), "Infinity FPS");
    GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
    h_.Step();
    EXPECT_EQ(h_.TextOf(text), "600 FPS");
    EXPECT_NE(h_.FindGUICall("600 FPS"), nullptr);
}

// A court match's first turn: "<<" seven times takes the keyboard speed from 10 to 3, Space
// publishes ball speed 2.967 with world speed 3 and the sensor flag off, the turn engine
// launches the ball at 3 m/s along the aim, and Up held while it rolls speeds it up.
TEST_F(DeveloperEditionPlayTest, AKeyboardShotPlaysACourtMatchTurn) {
    ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Court"));
    h_.Step();
    ASSERT_TRUE(h_.TapWidget(std::string(kSetup) + "Tab2"));
    ASSERT_TRUE(h_.TapWidget(std::string(kSetup) + "Tabs/Option/Content/Start"));
    StepUntilLoaded();
    for (int frame = 0; frame < 600 && !h_.IsShown("PopGateBallBoard/MainMesh/ButExit"); ++frame) {
        h_.Step();
    }
    ASSERT_TRUE(h_.TapWidget("PopGateBallBoard/MainMesh/ButExit"));
    h_.Step(5);
    ASSERT_TRUE(BallIs(_BALL_STATE::READY));
    for (int i = 0; i < 7; ++i) {
        h_.TapGUI(Rect(500.0f, 10.0f, 40.0f, 40.0f));
    }
    EXPECT_FLOAT_EQ(GolfDocment::m_ShotKey_Speed, 3.0f);

    const int slot = GolfDocment::gUser.UserData_GetPlayUser()->GetSlot();
    Rigidbody* body =
        GolfDocment::gObjectMgr.m_GateBall_BallBody[static_cast<std::size_t>(slot)].get();
    ASSERT_NE(body, nullptr);
    InputFeed::KeyDown(KeyCode::Space);
    h_.Step();
    InputFeed::KeyUp(KeyCode::Space);
    const _GolfLib::GolfShot& shot = GolfDocment::gShotData;
    ASSERT_TRUE(shot.Event_IsSet());
    EXPECT_NEAR(shot.m_Speed_Ball, 2.967f, 1e-5f);
    EXPECT_FLOAT_EQ(shot.m_SpeedEx_World, 3.0f);
    EXPECT_FALSE(shot.m_SensorOn);
    h_.Step();
    ASSERT_TRUE(BallIs(_BALL_STATE::MOVE));
    EXPECT_FALSE(shot.Event_IsSet());
    const _GolfLib::GolfBall& ball = *PlayBall();
    const Vector3 launch = body->velocity();
    EXPECT_NEAR(Vector3(launch.x, 0.0f, launch.z).magnitude(), 3.0f, 0.1f);
    const Vector3 aim = ball.m_Shot_WorldDir;
    EXPECT_GT(Vector3::Dot(Vector3(launch.x, 0.0f, launch.z).normalized(),
                           Vector3(aim.x, 0.0f, aim.z).normalized()),
              0.999f);

    // Rolling on its own for 10 frames slows it; with Up held it gathers speed.
    h_.Step(10);
    const float rolled = body->velocity().magnitude();
    EXPECT_LT(rolled, 3.0f);
    InputFeed::KeyDown(KeyCode::UpArrow);
    h_.Step(10);
    InputFeed::KeyUp(KeyCode::UpArrow);
    EXPECT_GT(body->velocity().magnitude(), rolled + 1.0f);
}

// The long-drive range with its ball readied at address (the range fixture: the golf mode
// scenes that ready a ball from the GOLF panel are still to come): Space launches the ball with
// the keyboard shot.
TEST_F(DeveloperEditionPlayTest, SpaceLaunchesAReadyGolfBall) {
    RegisterFixtureScenes();
    ASSERT_TRUE(h_.LoadScene(GolfRangeFixture::kScene));
    for (int frame = 0; frame < 60 * 10 && !BallIs(_BALL_STATE::READY); ++frame) {
        h_.Step();
    }
    ASSERT_TRUE(BallIs(_BALL_STATE::READY));
    h_.Step(30);
    ASSERT_TRUE(BallIs(_BALL_STATE::READY));
    h_.PressKey(KeyCode::Space);
    EXPECT_TRUE(BallIs(_BALL_STATE::MOVE));
    EXPECT_FLOAT_EQ(GolfDocment::gShotData.m_Speed_Club, 10.0f);
    EXPECT_NEAR(GolfDocment::m_ShotKey_Speed1, 11.5f, 1e-5f);
    Rigidbody* body = GameObject::Find("MainProcessor/BALL")->GetComponentInChildren<Rigidbody>();
    ASSERT_NE(body, nullptr);
    h_.Step();  // the launch velocity shows after the frame's physics
    const float launched = body->velocity().magnitude();
    EXPECT_GT(launched, 1.0f);
    // Space in flight kicks the golf ball upwards.
    const float up = body->velocity().y;
    h_.PressKey(KeyCode::Space);
    EXPECT_GT(body->velocity().y, up + 3.0f);
}

}  // namespace
