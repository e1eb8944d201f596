// The range fixture in a real window under Xvfb with Mesa's software OpenGL: the window's mouse
// presses "Reference drive", the ball flies down the range with its trail and the play camera
// follows; 1.5 s after the drive the ball is drawn above the fairway where a headless run of
// the same frames puts it, and the screen's texts fit their boxes without placeholder glyphs.
// The test program runs itself again under Xvfb with kInnerVariable set.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "ContentRegistry.h"
#include "WindowRig.h"
#include "XvfbSelfRun.h"
#include "fixtures/FixtureScenes.h"
#include "fixtures/GolfRangeFixture.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/GlImageFile.h"
#include "platform/render/TrailRenderer.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "support/Harness.h"

namespace {

using _GolfLib::GolfDocment;

constexpr const char* kInnerVariable = "TOVARIX_GOLF_RANGE_WINDOW_INNER";
constexpr int kFlightFrames = 90;  // 1.5 s of 1/60 s frames after the launch frame

const _GolfLib::GolfBall& Ball() {
    return GolfDocment::gUser.UserData_GetSlot(0)->GetBallData();
}
bool Readied() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    return user != nullptr && !user->GetBallData().Event_GetReady() &&
           user->GetBallData().GetState() == static_cast<int>(_GolfLib::_BALL_STATE::READY) &&
           !GolfDocment::gViewDlg.m_Pop_Loading2;
}
bool Flying() {
    return Ball().GetState() == static_cast<int>(_GolfLib::_BALL_STATE::MOVE);
}
Vector3 BallPosition() {
    return GameObject::Find("MainProcessor/BALL/Ball")->transform()->position();
}

TEST(GolfRangeWindow, TheReferenceDriveFliesWhereTheHeadlessRunPutsIt) {
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "GolfRangeWindowInner.*");
}

class GolfRangeWindowInner : public ::testing::Test {
  public:
    void TestBody() override {
        // The headless run: the button tapped, the ball's place 1.5 s after its launch.
        Vector3 expected;
        {
            Harness h;
            RegisterAllContent();
            RegisterFixtureScenes();
            ASSERT_TRUE(h.LoadScene(GolfRangeFixture::kScene));
            for (int frame = 0; frame < 600 && !Readied(); ++frame) {
                h.Step();
            }
            ASSERT_TRUE(Readied());
            ASSERT_TRUE(h.TapWidget(GolfRangeFixture::kButton));
            for (int frame = 0; frame < 10 && !Flying(); ++frame) {
                h.Step();
            }
            ASSERT_TRUE(Flying());
            h.Step(kFlightFrames);
            expected = BallPosition();
        }

        Harness harness;
        frontend_test::WindowRig rig;
        ASSERT_TRUE(rig.Open("golf range"));
        RegisterAllContent();
        RegisterFixtureScenes();
        ASSERT_TRUE(SceneManager::LoadSceneNow(GolfRangeFixture::kScene));
        for (int frame = 0; frame < 600 && !Readied(); ++frame) {
            rig.Frame();
        }
        ASSERT_TRUE(Readied());
        rig.Frame();
        const std::optional<Vector2> button = harness.WidgetCentre(GolfRangeFixture::kButton);
        ASSERT_TRUE(button.has_value());
        const Vector3 camera0 = GolfDocment::gObjectMgr.m_CamMain->transform()->position();
        // Press and release, a frame each; the drive leaves in the frame after the release.
        rig.Button(SDL_MOUSEBUTTONDOWN, *button);
        rig.Frame();
        rig.Button(SDL_MOUSEBUTTONUP, *button);
        for (int frame = 0; frame < 10 && !Flying(); ++frame) {
            rig.Frame();
        }
        ASSERT_TRUE(Flying());
        for (int frame = 0; frame < kFlightFrames; ++frame) {
            rig.Frame();
        }
        const Vector3 p = BallPosition();
        EXPECT_NEAR(p.x, expected.x, 1e-3f);
        EXPECT_NEAR(p.y, expected.y, 1e-3f);
        EXPECT_NEAR(p.z, expected.z, 1e-3f);
        EXPECT_GT(p.y, 5.0f) << "above the fairway";
        const Vector3 tee = Ball().m_Shot_Pos;
        EXPECT_GT(std::hypot(p.x - tee.x, p.z - tee.z), 50.0f) << "down the range";
        const auto* trail =
            GameObject::Find("MainProcessor/BALL/Ball")->GetComponent<TrailRenderer>();
        ASSERT_NE(trail, nullptr);
        EXPECT_TRUE(trail->enabled());
        EXPECT_GT(trail->points().size(), 10u);
        const Camera* camera = GolfDocment::gObjectMgr.m_CamMain.get();
        const Vector3 moved = camera->transform()->position() - camera0;
        const Vector3 down = Ball().m_Shot_WorldDir;
        EXPECT_GT(moved.x * down.x + moved.z * down.z, 10.0f) << "the camera follows";
        const Vector3 screen = camera->WorldToScreenPoint(p);
        EXPECT_GT(screen.z, 0.0f) << "in front of the camera";
        EXPECT_GE(screen.x, 0.0f);
        EXPECT_LE(screen.x, 1280.0f);
        EXPECT_GE(screen.y, 0.0f);
        EXPECT_LE(screen.y, 720.0f);

        const GlImage image = rig.Capture();
        ASSERT_FALSE(image.rgba.empty());
        if (const char* out = std::getenv("TOVARIX_GOLF_RANGE_CAPTURE")) {
            GlImageFile::WritePng(out, image);
        }
        // The ball, with its marker, stands out from the sky beside it.
        const auto pixel = [&image](float x, float y) {
            const std::size_t o = image.offset(static_cast<int>(x), static_cast<int>(y));
            return Vector3(image.rgba[o], image.rgba[o + 1], image.rgba[o + 2]) * (1.0f / 255.0f);
        };
        const Vector3 drawn = pixel(screen.x, screen.y);
        const Vector3 sky = pixel(screen.x - 60.0f, screen.y);
        EXPECT_GT((drawn - sky).magnitude(), 0.1f) << "the ball is drawn where it flies";
        EXPECT_EQ(rig.widgetStats().placeholders, 0);
        // Every shown text fits its box.
        for (const char* path : {GolfRangeFixture::kButton}) {
            const Text* text = GameObject::Find(std::string(path) + "/Text")->GetComponent<Text>();
            const Rect r = text->rectTransform()->rect();
            EXPECT_LE(text->preferredWidth(), r.width) << path;
            EXPECT_LE(text->preferredHeight(), r.height) << path;
        }
    }
};

// Only the run under Xvfb builds the window.
[[maybe_unused]] const bool kRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        ::testing::RegisterTest("GolfRangeWindowInner", "Run", nullptr, nullptr, __FILE__, __LINE__,
                                []() -> ::testing::Test* { return new GolfRangeWindowInner; });
    }
    return true;
}();

}  // namespace
