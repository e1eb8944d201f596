// The golf practice games in a real window under Xvfb with Mesa's software OpenGL, reached from
// the main menu's golf panel with the window's mouse: a long drive swung with the touch-screen
// swing leaves, stops and is readied again; three more drives leave their traces in the trace
// panel and the last, out of bounds, raises its landing banner, both on the capture; the
// putting practice is putted with the mouse too, and its green button opens the green panel,
// whose OK lays the ball out again.
// The test program runs itself again under Xvfb with kInnerVariable set.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ContentRegistry.h"
#include "WindowRig.h"
#include "XvfbSelfRun.h"
#include "gateball/GamePlay_GateBallSenPlay.h"
#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfShot.h"
#include "model/GolfUser.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/AppPaths.h"
#include "platform/render/GlImageFile.h"
#include "platform/widgets/Text.h"
#include "play/GamePlay_Base.h"
#include "services/SoundManager.h"
#include "shell/ShellScenes.h"
#include "support/Harness.h"

namespace {

using _GolfLib::GolfDocment;

constexpr const char* kInnerVariable = "TOVARIX_GOLF_PRACTICE_WINDOW_INNER";
constexpr const char* kPanel = "GameSelect01/GolfPanel/Panel/Box/";
constexpr const char* kTraces = "GAMEPLAY_LONG/LOCUS/Back";
constexpr const char* kOutBanner = "AreaEffect05";

const _GolfLib::GolfBall* Ball() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    return user != nullptr ? &user->GetBallData() : nullptr;
}
bool Waiting() {
    const GameObject* go = GameObject::Find("GamePlay_Base");
    const auto* loader = go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
    const _GolfLib::GolfBall* ball = Ball();
    return loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState &&
           ball != nullptr && ball->GetState() == static_cast<int>(_GolfLib::_BALL_STATE::READY) &&
           !ball->Event_GetReady() && !GolfDocment::gViewDlg.m_Pop_Loading2;
}
bool Moving() {
    const _GolfLib::GolfBall* ball = Ball();
    return ball != nullptr && ball->GetState() == static_cast<int>(_GolfLib::_BALL_STATE::MOVE);
}

TEST(GolfPracticeWindow, LongDriveAndPuttingPracticePlayFromTheGolfPanel) {
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "GolfPracticeWindowInner.*");
}

class GolfPracticeWindowInner : public ::testing::Test {
  public:
    void TestBody() override {
        Harness harness;
        ASSERT_TRUE(rig_.Open("golf practice"));
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() /
            ("tovarix_golf_practice_window_" + std::to_string(::getpid()));
        std::filesystem::create_directories(data / "CourseData" / "Loading");
        AppPaths::SetDataFolder(data.string());
        GolfDocment::m_Directory_CousePlay = (data / "CourseData").string();
        RegisterAllContent();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gUser.ClearAll();
        Object::DontDestroyOnLoad(BuildMainProcessor());
        if (SoundManager::Instance() == nullptr) {
            SoundManager::CreateService();
        }

        // LONG DRIVE from the golf panel, swung with the mouse.
        Start("LongDrive");
        ASSERT_TRUE(SwingWithTheMouse());
        ASSERT_TRUE(Until(Waiting, 60 * 60)) << "stopped and readied again";
        EXPECT_EQ(GolfDocment::gTempMgr.PutResult_List.size(), 1u);

        // The touch swing rolls the ball a few metres: three drives more, the last one hooked
        // out of bounds.
        ASSERT_TRUE(Drive(62.0f, -8.0f));
        ASSERT_TRUE(Until(Waiting, 60 * 60));
        ASSERT_TRUE(Drive(62.0f, 0.0f));
        ASSERT_TRUE(Until(Waiting, 60 * 60));
        ASSERT_TRUE(Drive(90.0f, 55.0f));
        // Drawn frames from the stop on: the banner takes its place from the drawn layout.
        ASSERT_TRUE(Until(
            [] { return Ball()->GetState() == static_cast<int>(_GolfLib::_BALL_STATE::STOP); },
            60 * 60));
        ASSERT_TRUE(UntilDrawn([] { return GameObject::Find(kOutBanner) != nullptr; }, 60 * 10));
        for (int frame = 0; frame < 40; ++frame) {
            rig_.Frame();
        }
        const GlImage shot = rig_.Capture();
        ASSERT_FALSE(shot.rgba.empty());
        if (const char* out = std::getenv("TOVARIX_GOLF_LONG_CAPTURE")) {
            GlImageFile::WritePng(out, shot);
        }
        const GameObject* traces = GameObject::Find(kTraces);
        ASSERT_NE(traces, nullptr);
        const std::array<float, 4> r = frontend_test::WindowRig::ScreenRect(*traces);
        int white = 0;
        int blue = 0;
        int red = 0;
        for (int y = static_cast<int>(r[1]) + 1; y < static_cast<int>(r[3]) - 1; ++y) {
            for (int x = static_cast<int>(r[0]) + 1; x < static_cast<int>(r[2]) - 1; ++x) {
                const std::size_t o = shot.offset(x, y);
                const int cr = shot.rgba[o];
                const int cg = shot.rgba[o + 1];
                const int cb = shot.rgba[o + 2];
                white += cr > 230 && cg > 230 && cb > 230 ? 1 : 0;
                blue += cb > 200 && cr < 60 && cg < 60 ? 1 : 0;
                red += cr > 200 && cg < 60 && cb < 60 ? 1 : 0;
            }
        }
        EXPECT_GT(white, 20) << "the earlier flights";
        EXPECT_GT(blue, 10) << "the previous flight";
        EXPECT_GT(red, 10) << "the last flight";
        const GameObject* banner = GameObject::Find(kOutBanner);
        ASSERT_NE(banner, nullptr);
        // The caption's red letters on the screen, inside the caption's box.
        int letters = 0;
        for (const Text* text : banner->GetComponentsInChildren<Text>()) {
            const std::array<float, 4> b =
                frontend_test::WindowRig::ScreenRect(*text->gameObject());
            for (int y = std::max(0, static_cast<int>(b[1]));
                 y < std::min(720, static_cast<int>(b[3])); ++y) {
                for (int x = std::max(0, static_cast<int>(b[0]));
                     x < std::min(1280, static_cast<int>(b[2])); ++x) {
                    const std::size_t o = shot.offset(x, y);
                    letters +=
                        shot.rgba[o] > 180 && shot.rgba[o + 1] < 140 && shot.rgba[o + 2] < 140 ? 1
                                                                                               : 0;
                }
            }
        }
        EXPECT_GT(letters, 50) << "the out-of-bounds banner is drawn";
        EXPECT_EQ(rig_.widgetStats().placeholders, 0);

        // PUTTING PRACTICE from the golf panel, putted with the mouse.
        Start("PuttingPractice");
        ASSERT_TRUE(SwingWithTheMouse());
        ASSERT_TRUE(Until(Waiting, 60 * 60)) << "stopped and readied again";
        EXPECT_EQ(GolfDocment::gTempMgr.PutResult_List.size(), 1u);
        // The green button, a slope step and OK: the ball is laid out again and readied.
        for (int frame = 0; frame < 90; ++frame) {
            rig_.Frame();  // the bars slide in
        }
        Click("GAMEPLAY_PUTTING/HudPanels/StatusBar02/Plate");
        ASSERT_TRUE(SceneManager::IsLoaded("GameOption_PuttingPractice"));
        GolfDocment::gOption.m_PuttingPractice_LieType1 = 2;
        rig_.Frame();
        Click("GameOption_PuttingPractice/Body/ButExit");
        EXPECT_FALSE(SceneManager::IsLoaded("GameOption_PuttingPractice"));
        EXPECT_TRUE(Until(Waiting, 120));
        const GameObject* green = GolfDocment::gObjectMgr.m_TerrainObject2.get();
        ASSERT_NE(green, nullptr);
        EXPECT_NEAR(green->transform()->localEulerAngles().x, 2.5f, 1e-3f);
        EXPECT_EQ(rig_.widgetStats().placeholders, 0);
        std::filesystem::remove_all(data);
    }

  private:
    void Click(const std::string& path) { ASSERT_TRUE(rig_.ClickWidget(path)) << path; }
    // The menu, GOLF and the panel's button, then frames until the first ball waits.
    void Start(const char* button) {
        ASSERT_TRUE(SceneManager::LoadSceneNow("GameSelect01"));
        rig_.Frame();
        rig_.Frame();
        Click("GameSelect01/BackImg/Golf");
        Click(std::string(kPanel) + button);
        ASSERT_TRUE(Until(Waiting, 60 * 30)) << button;
    }
    // Frames until `done`, stepped without drawing (the software renderer is slow), then one
    // drawn frame.
    template <class Done>
    bool Until(Done done, int frames) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            GolfDocment::gPlay.m_TimeMove = frontend_test::WindowRig::kStep;
            Engine::Step(frontend_test::WindowRig::kStep);
        }
        rig_.Frame();
        return done();
    }
    template <class Done>
    bool UntilDrawn(Done done, int frames) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            rig_.Frame();
        }
        return done();
    }
    // The touch swing's circle pressed and pulled down past its gauge with the mouse; true when
    // the ball leaves.
    bool SwingWithTheMouse() {
        if (!UntilDrawn(
                [] {
                    const GameObject* go = GameObject::Find("GamePlay_GateBallSenPlay");
                    const auto* swing =
                        go != nullptr ? go->GetComponent<GamePlay_GateBallSenPlay>() : nullptr;
                    return swing != nullptr && swing->m_Touch_StepMesh[0].exists() &&
                           swing->m_Touch_StepMesh[0]->activeInHierarchy();
                },
                120)) {
            return false;
        }
        const auto* swing =
            GameObject::Find("GamePlay_GateBallSenPlay")->GetComponent<GamePlay_GateBallSenPlay>();
        const auto& box = swing->m_Touch_StartBoxPos;
        const Vector2 from{0.5f * (box[0].x + box[1].x), 0.5f * (box[0].y + box[1].y)};
        const float bottom = swing->m_Touch_GaugeBoxPos[0].y - 10.0f;
        rig_.Button(SDL_MOUSEBUTTONDOWN, from);
        rig_.Frame();
        constexpr int kSteps = 6;
        for (int i = 1; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            rig_.Move({from.x, from.y + (bottom - from.y) * t});
            rig_.Frame();
        }
        rig_.Button(SDL_MOUSEBUTTONUP, {from.x, bottom});
        return UntilDrawn(Moving, 120);
    }
    // A driver shot published while the ball waits; true when it leaves.
    bool Drive(float speed, float side) {
        const bool published = GolfDocment::gShotData.Publish([&](_GolfLib::GolfShot& s) {
            s.m_SensorOn = false;
            s.m_HitMode = true;
            s.m_Right = true;
            s.m_Club = static_cast<int>(_GolfLib::_GOLF_CLUB::DRIVER);
            s.SetSpeed(0.0f, 0.0f, 0.0f, speed);
            s.SetAngle(12.0f, side);
            s.SetSpin(0.0f, 0.0f);
            s.m_RunApproach = false;
            s.m_SpeedEx_Ball = speed;
            s.m_SpeedEx_Club = 0.0f;
            s.m_SpeedEx_World = speed;
        });
        return published && Until(Moving, 60);
    }

    frontend_test::WindowRig rig_;
};

const bool kInnerRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        ::testing::RegisterTest("GolfPracticeWindowInner", "PlaysFromTheGolfPanel", nullptr,
                                nullptr, __FILE__, __LINE__,
                                []() -> ::testing::Test* { return new GolfPracticeWindowInner; });
    }
    return true;
}();

}  // namespace
