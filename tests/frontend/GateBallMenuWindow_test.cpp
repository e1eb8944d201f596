// The main menu and the gateball setup in a real window under Xvfb with Mesa's software
// OpenGL: the menu draws its mode buttons, the window's mouse opens the court setup, removes
// two players and goes back to the menu with the setup's exit. The test program runs itself
// again under Xvfb with kInnerVariable set, which registers the inner test.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "ContentRegistry.h"
#include "WindowRig.h"
#include "XvfbSelfRun.h"
#include "gateball/GameSelect01.h"
#include "gateball/GameSetup_GateBallCourt01.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/GlSceneRenderer.h"
#include "platform/render/GlScreenCapture.h"
#include "platform/render/GlUiRenderer.h"
#include "platform/render/SdlWindow.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/WidgetDrawer.h"
#include "support/Harness.h"

namespace {

using _GolfLib::GolfDocment;

constexpr const char* kInnerVariable = "TOVARIX_GATEBALL_MENU_WINDOW_INNER";

TEST(GateBallMenuWindow, MenuAndSetupDrawAndTakeTheMouse) {
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "GateBallMenuWindowInner.*");
}

class GateBallMenuWindowInner : public ::testing::Test {
  public:
    void TestBody() override {
        Harness harness;
        frontend_test::WindowRig rig;
        ASSERT_TRUE(rig.Open("gateball menu"));

        RegisterAllContent();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        ASSERT_TRUE(SceneManager::LoadSceneNow(GameSelect01::kSceneName));

        // A click on a widget's position through the window's mouse.
        auto click = [&](const char* path) {
            const GameObject* target = GameObject::Find(path);
            ASSERT_NE(target, nullptr) << path;
            const Vector3 at = target->transform()->position();
            rig.Click({at.x, at.y});
        };

        rig.Frame();
        rig.Frame();
        const GlImage shot = rig.Capture();
        ASSERT_FALSE(shot.empty());
        // The court match's button is drawn green, away from its caption.
        const Vector3 court =
            GameObject::Find("GameSelect01/BackImg/Court")->transform()->position();
        const std::size_t o =
            shot.offset(static_cast<int>(court.x) - 150, static_cast<int>(court.y) - 60);
        EXPECT_GT(shot.rgba[o + 1], shot.rgba[o] + 40);
        EXPECT_GT(shot.rgba[o + 1], shot.rgba[o + 2] + 40);

        click("GameSelect01/BackImg/Court");
        ASSERT_TRUE(SceneManager::IsLoaded(GameSetup_GateBallCourt01::kSceneName));
        EXPECT_EQ(GolfDocment::gPlay.m_GameMode.load(), _GolfLib::_GAME_MODE::GATEBALL_COURT1);
        click("GameSetup_GateBallCourt01/BackImg/Tabs/Players/Content/PlayerDel");
        EXPECT_EQ(GolfDocment::gPlay.m_GateBall_PlayCount, 8);
        click("GameSetup_GateBallCourt01/BackImg/Exit");
        EXPECT_TRUE(SceneManager::IsLoaded(GameSelect01::kSceneName));
    }
};

const bool kInnerRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        ::testing::RegisterTest("GateBallMenuWindowInner", "DrawsAndTakesTheMouse", nullptr,
                                nullptr, __FILE__, __LINE__,
                                []() -> ::testing::Test* { return new GateBallMenuWindowInner; });
    }
    return true;
}();

}  // namespace
