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
constexpr float kStep = 1.0f / 60.0f;

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

TEST(GateBallMenuWindow, MenuAndSetupDrawAndTakeTheMouse) {
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null"), 0)
        << "xvfb-run is missing (packages xvfb and xauth, see scripts/setup.sh)";
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    const std::string cmd = std::string("xvfb-run -a -s '-screen 0 1280x720x24' env ") +
                            kInnerVariable + "=1 ASAN_OPTIONS=detect_leaks=0 " + Quote(self) +
                            " --gtest_filter=GateBallMenuWindowInner.* > /dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "run " << cmd << " without the redirection to see why";
}

class GateBallMenuWindowInner : public ::testing::Test {
  public:
    void TestBody() override {
        Harness harness;
        SdlWindow window;
        ASSERT_TRUE(window.Open({1280, 720, false, "gateball menu"}));
        GlSceneRenderer scene;
        GlUiRenderer ui;
        ASSERT_TRUE(scene.Init());
        ASSERT_TRUE(ui.Init());
        FontAtlas fonts;
        WidgetDrawer widgets(fonts);
        const int w = window.drawableWidth();
        const int h = window.drawableHeight();
        SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
        ASSERT_NE(sdlWindow, nullptr);
        window.PumpEvents();

        RegisterAllContent();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        ASSERT_TRUE(SceneManager::LoadSceneNow(GameSelect01::kSceneName));

        auto frame = [&] {
            window.PumpEvents();
            GolfDocment::gPlay.m_TimeMove = kStep;
            Engine::Step(kStep);
            scene.Render(w, h);
            widgets.Build(w, h);
            widgets.Render(ui, scene.textures());
            window.Present();
        };
        // A click at a screen point (origin bottom left) through the window's mouse.
        auto click = [&](const char* path) {
            const GameObject* target = GameObject::Find(path);
            ASSERT_NE(target, nullptr) << path;
            const Vector3 at = target->transform()->position();
            for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_WarpMouseInWindow(sdlWindow, static_cast<int>(at.x),
                                      h - static_cast<int>(at.y));
                SDL_Event e{};
                e.type = type;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = static_cast<int>(at.x);
                e.button.y = h - static_cast<int>(at.y);
                SDL_PushEvent(&e);
                frame();
            }
            frame();
        };

        frame();
        frame();
        scene.Render(w, h);
        widgets.Build(w, h);
        widgets.Render(ui, scene.textures());
        const GlImage shot = GlScreenCapture::ReadFramebuffer(w, h).value_or(GlImage{});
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
