// The gateball input scenes in a real window under Xvfb with Mesa's software OpenGL: the aiming
// board and the touch-swing overlay draw where their widgets say, the window's mouse closes the
// board with its button and drives the swing gesture to a published shot. The test program
// runs itself again under Xvfb with kInnerVariable set, which registers the inner test.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "ContentRegistry.h"
#include "gateball/GamePlay_GateBallSenPlay.h"
#include "gateball/PopGateBallBoard.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/GlSceneRenderer.h"
#include "platform/render/GlScreenCapture.h"
#include "platform/render/GlUiRenderer.h"
#include "platform/render/SdlWindow.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/WidgetDrawer.h"
#include "support/Harness.h"

namespace {

using _GolfLib::GolfDocment;

constexpr const char* kInnerVariable = "TOVARIX_GATEBALL_WINDOW_INNER";
constexpr float kStep = 1.0f / 60.0f;

struct Rgb {
    float r = 0.0f, g = 0.0f, b = 0.0f;
};

Rgb PixelAt(const GlImage& image, Vector2 p) {
    const std::size_t o = image.offset(static_cast<int>(p.x), static_cast<int>(p.y));
    return {image.rgba[o] / 255.0f, image.rgba[o + 1] / 255.0f, image.rgba[o + 2] / 255.0f};
}

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

TEST(GateBallInputWindow, BoardAndOverlayDrawAndTheMouseDrivesTheGesture) {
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
                            " --gtest_filter=GateBallInputWindowInner.* > /dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "run " << cmd << " without the redirection to see why";
}

class GateBallInputWindowInner : public ::testing::Test {
  public:
    void TestBody() override {
        Harness harness;
        SdlWindow window;
        ASSERT_TRUE(window.Open({1280, 720, false, "gateball input"}));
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
        GolfDocment::gCourse.Course_SetSelect(5100);
        GolfDocment::gCourse.Hole_SetSelect(0);
        for (int s = 0; s < 2; ++s) {
            _GolfLib::GolfUser& u = *GolfDocment::gUser.UserData_GetSlot(s);
            u.Enable_SetPlay(true);
            u.GetBallData().SetState(static_cast<int>(_GolfLib::_BALL_STATE::READY));
            u.GetBallData().m_Shot_Pos = {-8.0f + 4.0f * static_cast<float>(s), 0.035f, 4.0f};
        }
        GolfDocment::gUser.UserPlay_SetSlot(0);
        ASSERT_TRUE(SceneManager::LoadSceneNow("GamePlay_GateBallSenPlay"));
        ASSERT_TRUE(SceneManager::LoadSceneNow(PopGateBallBoard::kScene, LoadSceneMode::Additive));

        auto frame = [&] {
            window.PumpEvents();
            GolfDocment::gPlay.m_TimeMove = kStep;
            Engine::Step(kStep);
            scene.Render(w, h);
            widgets.Build(w, h);
            widgets.Render(ui, scene.textures());
            window.Present();
        };
        auto capture = [&] {
            scene.Render(w, h);
            widgets.Build(w, h);
            widgets.Render(ui, scene.textures());
            auto image = GlScreenCapture::ReadFramebuffer(w, h);
            return image.value_or(GlImage{});
        };
        // Screen points (origin bottom left) as window rows from the top.
        auto button = [&](Uint32 type, Vector2 at) {
            SDL_WarpMouseInWindow(sdlWindow, static_cast<int>(at.x), h - static_cast<int>(at.y));
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(at.x);
            e.button.y = h - static_cast<int>(at.y);
            SDL_PushEvent(&e);
        };
        auto move = [&](Vector2 at) {
            SDL_WarpMouseInWindow(sdlWindow, static_cast<int>(at.x), h - static_cast<int>(at.y));
            SDL_Event e{};
            e.type = SDL_MOUSEMOTION;
            e.motion.x = static_cast<int>(at.x);
            e.motion.y = h - static_cast<int>(at.y);
            SDL_PushEvent(&e);
        };

        frame();
        frame();
        auto* board = GameObject::Find(PopGateBallBoard::kScene)->GetComponent<PopGateBallBoard>();
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(GolfDocment::gViewDlg.m_Pop_GateBall_Board);
        GlImage shot = capture();
        ASSERT_FALSE(shot.empty());
        // The court picture is green; slot 0's mark is drawn in the leading team's red.
        const Vector3 c = board->m_MiniMap_ImgPos;
        const Rgb court = PixelAt(shot, {c.x + 40.0f, c.y - 100.0f});
        EXPECT_GT(court.g, court.r + 0.2f);
        EXPECT_GT(court.g, court.b + 0.2f);
        const Vector3 mark = board->m_MiniMap_BallMesh[0]->transform()->position();
        const Rgb red = PixelAt(shot, {mark.x + 9.0f, mark.y + 9.0f});
        EXPECT_GT(red.r, red.g + 0.4f);

        // The board's button through the window's mouse.
        const Vector3 ok =
            GameObject::Find("PopGateBallBoard/MainMesh/ButExit")->transform()->position();
        button(SDL_MOUSEBUTTONDOWN, {ok.x, ok.y});
        frame();
        button(SDL_MOUSEBUTTONUP, {ok.x, ok.y});
        frame();
        frame();
        EXPECT_EQ(GameObject::Find(PopGateBallBoard::kScene), nullptr);
        ASSERT_FALSE(GolfDocment::gViewDlg.m_Pop_GateBall_Board);

        auto* swing =
            GameObject::Find("GamePlay_GateBallSenPlay")->GetComponent<GamePlay_GateBallSenPlay>();
        ASSERT_NE(swing, nullptr);
        const auto& box = swing->m_Touch_StartBoxPos;
        const Vector2 circle{0.5f * (box[0].x + box[1].x), 0.5f * (box[0].y + box[1].y)};
        const GlImage overlay = capture();
        GolfDocment::gUser.UserData_GetSlot(0)->m_AI_State = true;
        frame();
        const GlImage hidden = capture();
        GolfDocment::gUser.UserData_GetSlot(0)->m_AI_State = false;
        frame();
        const Rgb drawn = PixelAt(overlay, circle);
        const Rgb bare = PixelAt(hidden, circle);
        EXPECT_GT(drawn.r + drawn.g + drawn.b, bare.r + bare.g + bare.b + 0.3f)
            << "the start circle draws over the view";

        // Down on the circle, pulled to the gauge's bottom, let go.
        button(SDL_MOUSEBUTTONDOWN, circle);
        frame();
        EXPECT_EQ(swing->m_Touch_ReadyState, 1);
        const Vector2 bottom{circle.x - 30.0f, swing->m_Touch_GaugeBoxPos[0].y - 20.0f};
        move(bottom);
        frame();
        frame();
        EXPECT_FLOAT_EQ(swing->m_Touch_GaugeBack->fillAmount(), 1.0f);
        EXPECT_FALSE(GolfDocment::gShotData.Event_IsSet());
        button(SDL_MOUSEBUTTONUP, bottom);
        frame();
        EXPECT_TRUE(GolfDocment::gShotData.Event_IsSet());
        EXPECT_FLOAT_EQ(GolfDocment::gShotData.m_SpeedEx_World, 11.22f);
        EXPECT_FLOAT_EQ(GolfDocment::gShotData.m_Angle_Side, -swing->m_Touch_DirAngNum);
    }
};

const bool kInnerRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        ::testing::RegisterTest("GateBallInputWindowInner", "DrawsAndTakesTheMouse", nullptr,
                                nullptr, __FILE__, __LINE__,
                                []() -> ::testing::Test* { return new GateBallInputWindowInner; });
    }
    return true;
}();

}  // namespace
