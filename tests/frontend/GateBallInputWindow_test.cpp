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
#include "WindowRig.h"
#include "XvfbSelfRun.h"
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

// Drives the gateball input scenes twice over: an outer test restarts the program under Xvfb, and
// an inner fixture, registered only when the environment variable is set, does the real work. The
// fixture puts two ready balls on the course, loads the swing scene with the board on top, and
// checks pixels of captured frames. It then closes the board and performs a swing through window
// mouse events, each followed by at least one frame so that the scenes can react. The shared
// GolfDocment state links both halves: the board's open flag has to clear before the swing is
// tried, and the shot is read from its shot data.
constexpr const char* kInnerVariable = "TOVARIX_GATEBALL_WINDOW_INNER";

struct Rgb {
    float r = 0.0f, g = 0.0f, b = 0.0f;
};

// Takes widget coordinates as they are, so a widget's position can be looked up in the capture
// without conversion. Fractions are cut off, and each byte is scaled to 0..1, which makes a margin
// of 0.2 about 51 of 255 steps.
Rgb PixelAt(const GlImage& image, Vector2 p) {
    const std::size_t o = image.offset(static_cast<int>(p.x), static_cast<int>(p.y));
    return {image.rgba[o] / 255.0f, image.rgba[o + 1] / 255.0f, image.rgba[o + 2] / 255.0f};
}

TEST(GateBallInputWindow, BoardAndOverlayDrawAndTheMouseDrivesTheGesture) {
    // The variable marks the inner process; skipping here keeps that process from launching yet
    // another run of itself.
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "GateBallInputWindowInner.*");
}

class GateBallInputWindowInner : public ::testing::Test {
  public:
    void TestBody() override {
        Harness harness;
        frontend_test::WindowRig rig;
        ASSERT_TRUE(rig.Open("gateball input"));

        RegisterAllContent();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(5100);
        GolfDocment::gCourse.Hole_SetSelect(0);
        // Both players need a ready ball with a place on the court: slot 0 stands at x = -8 and
        // slot 1 at -8 + 4 = -4.
        for (int s = 0; s < 2; ++s) {
            _GolfLib::GolfUser& u = *GolfDocment::gUser.UserData_GetSlot(s);
            u.Enable_SetPlay(true);
            u.GetBallData().SetState(static_cast<int>(_GolfLib::_BALL_STATE::READY));
            u.GetBallData().m_Shot_Pos = {-8.0f + 4.0f * static_cast<float>(s), 0.035f, 4.0f};
        }
        // Slot 0 has to be the current player, because the AI flag switched further down is that
        // slot's.
        GolfDocment::gUser.UserPlay_SetSlot(0);
        ASSERT_TRUE(SceneManager::LoadSceneNow("GamePlay_GateBallSenPlay"));
        // Additive loading keeps the swing scene alive beneath the board; a plain load would
        // replace it, and the swing could not be found once the board is closed.
        ASSERT_TRUE(SceneManager::LoadSceneNow(PopGateBallBoard::kScene, LoadSceneMode::Additive));

        rig.Frame();
        rig.Frame();
        auto* board = GameObject::Find(PopGateBallBoard::kScene)->GetComponent<PopGateBallBoard>();
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(GolfDocment::gViewDlg.m_Pop_GateBall_Board);
        GlImage shot = rig.Capture();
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
        rig.Button(SDL_MOUSEBUTTONDOWN, {ok.x, ok.y});
        rig.Frame();
        // Press and release fall in separate frames, so the button sees the one before the other.
        // The extra frame afterwards leaves time for the scene to be gone before it is looked up.
        rig.Button(SDL_MOUSEBUTTONUP, {ok.x, ok.y});
        rig.Frame();
        rig.Frame();
        EXPECT_EQ(GameObject::Find(PopGateBallBoard::kScene), nullptr);
        ASSERT_FALSE(GolfDocment::gViewDlg.m_Pop_GateBall_Board);

        auto* swing =
            GameObject::Find("GamePlay_GateBallSenPlay")->GetComponent<GamePlay_GateBallSenPlay>();
        ASSERT_NE(swing, nullptr);
        const auto& box = swing->m_Touch_StartBoxPos;
        // The start box is held as two opposite corners, so half their sum is its centre, where
        // the press must land.
        const Vector2 circle{0.5f * (box[0].x + box[1].x), 0.5f * (box[0].y + box[1].y)};
        const GlImage overlay = rig.Capture();
        // With the slot played by the AI the start circle is not drawn, which gives a second
        // picture of the same spot without it. The flag goes back to false before the gesture,
        // since the swing is meant to come from the mouse.
        GolfDocment::gUser.UserData_GetSlot(0)->m_AI_State = true;
        rig.Frame();
        const GlImage hidden = rig.Capture();
        GolfDocment::gUser.UserData_GetSlot(0)->m_AI_State = false;
        rig.Frame();
        const Rgb drawn = PixelAt(overlay, circle);
        const Rgb bare = PixelAt(hidden, circle);
        // The three channels are added up, so the scale runs from 0 to 3 and the circle has to
        // brighten the spot by at least a tenth of it.
        EXPECT_GT(drawn.r + drawn.g + drawn.b, bare.r + bare.g + bare.b + 0.3f)
            << "the start circle draws over the view";

        // Down on the circle, pulled to the gauge's bottom, let go.
        rig.Button(SDL_MOUSEBUTTONDOWN, circle);
        rig.Frame();
        EXPECT_EQ(swing->m_Touch_ReadyState, 1);
        // Going 20 below the gauge's lower edge makes the fill reach exactly 1 instead of stopping
        // just short, and going 30 to the left gives the shot its negative side angle.
        const Vector2 bottom{circle.x - 30.0f, swing->m_Touch_GaugeBoxPos[0].y - 20.0f};
        rig.Move(bottom);
        rig.Frame();
        rig.Frame();
        EXPECT_FLOAT_EQ(swing->m_Touch_GaugeBack->fillAmount(), 1.0f);
        // A full pull alone must not publish a shot; the event may appear only after the button is
        // released.
        EXPECT_FALSE(GolfDocment::gShotData.Event_IsSet());
        rig.Button(SDL_MOUSEBUTTONUP, bottom);
        rig.Frame();
        EXPECT_TRUE(GolfDocment::gShotData.Event_IsSet());
        EXPECT_FLOAT_EQ(GolfDocment::gShotData.m_SpeedEx_World, 11.22f);
        EXPECT_FLOAT_EQ(GolfDocment::gShotData.m_Angle_Side, -swing->m_Touch_DirAngNum);
    }
};

// The initialiser of this constant runs before main, and so before RUN_ALL_TESTS, after which
// GoogleTest takes no new tests. Its value is of no interest. Without the variable nothing is
// registered, so an ordinary run without a display never meets the inner test.
const bool kInnerRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        ::testing::RegisterTest("GateBallInputWindowInner", "DrawsAndTakesTheMouse", nullptr,
                                nullptr, __FILE__, __LINE__,
                                []() -> ::testing::Test* { return new GateBallInputWindowInner; });
    }
    return true;
}();

}  // namespace
