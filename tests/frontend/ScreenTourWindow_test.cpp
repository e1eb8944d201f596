// The screens a player sees, reached in a real window under Xvfb with Mesa's software OpenGL
// as the screen tour walks there, each frame on the game's own frame clock: the court play
// view under a blue sky with its panels at the screen's edges, a banner over it, the aiming
// board, the score card, the replay playing, and a stroke hole's first ready ball. The test program
// runs itself again under Xvfb with kInnerVariable set, which registers the inner tests.

#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ContentRegistry.h"
#include "WindowRig.h"
#include "XvfbSelfRun.h"
#include "fixtures/FixtureScenes.h"
#include "fixtures/ScreenTour.h"
#include "fixtures/VideoReplayFixture.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/os/AppPaths.h"
#include "platform/render/Camera.h"
#include "platform/widgets/RectTransform.h"
#include "support/Harness.h"
#include "ui/PopVideo1.h"

namespace {

constexpr const char* kInnerVariable = "TOVARIX_SCREEN_TOUR_WINDOW_INNER";
constexpr int kReplayFrames = 60 * 20;  // frames allowed for the replay to open and move on

TEST(ScreenTourWindow, CourtBannerBoardScoreCardAndReplayDraw) {
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "ScreenTourWindowInner.*");
}

struct Rgb {
    int r = 0, g = 0, b = 0;
};

Rgb At(const GlImage& image, int x, int y) {
    const std::size_t o = image.offset(x, y);
    return {image.rgba[o], image.rgba[o + 1], image.rgba[o + 2]};
}

// The screen box of a widget, pixels from the bottom left: x0, y0, x1, y1.
std::array<int, 4> BoxOf(const char* path) {
    const GameObject* go = GameObject::Find(path);
    if (go == nullptr) {
        return {};
    }
    const auto c = go->GetComponent<RectTransform>()->GetWorldCorners();
    return {static_cast<int>(c[0].x), static_cast<int>(c[0].y), static_cast<int>(c[2].x),
            static_cast<int>(c[2].y)};
}

class ScreenTourWindowInner : public ::testing::Test {
  public:
    explicit ScreenTourWindowInner(std::string screen) : screen_(std::move(screen)) {}

    void TestBody() override {
        const auto top = std::filesystem::temp_directory_path() /
                         ("tovarix_tour_window_" + std::to_string(::getpid()));
        std::filesystem::create_directories(top);
        Harness harness;
        AppPaths::SetDataFolder(top.string());
        _GolfLib::GolfDocment::Reset();
        harness.UseSyntheticCamera();
        frontend_test::WindowRig rig;
        ASSERT_TRUE(rig.Open("screen tour"));
        RegisterAllContent();
        RegisterFixtureScenes();
        if (screen_ == "Replay") {
            // The replay's own scene, as `tovarix --scene VideoReplayFixture` opens it: its
            // frame clock alone drives the playback.
            ASSERT_TRUE(SceneManager::LoadSceneNow(VideoReplayFixture::kScene));
            PopVideo1* pop = nullptr;
            for (int f = 0; f < kReplayFrames && (pop == nullptr || pop->m_Video_FrameNum < 1);
                 ++f) {
                rig.FrameOnGameClock();
                const GameObject* go = GameObject::Find(PopVideo1::kSceneName);
                pop = go != nullptr ? go->GetComponent<PopVideo1>() : nullptr;
            }
            ASSERT_NE(pop, nullptr);
            ASSERT_GE(pop->m_Video_FrameNum, 1) << "the replay stays on its first picture";
        } else {
            ASSERT_TRUE(SceneManager::LoadSceneNow(ScreenTour::SceneName(screen_, "en")));
            for (int f = 0;
                 f < ScreenTour::kMaxFrames + 2 && !ScreenTour::Reached() && !ScreenTour::Failed();
                 ++f) {
                rig.FrameOnGameClock();
            }
            ASSERT_TRUE(ScreenTour::Reached()) << ScreenTour::Problem();
        }
        rig.FrameOnGameClock();
        const GlImage shot = rig.Capture();
        ASSERT_FALSE(shot.empty());
        Check(rig, shot);
        std::filesystem::remove_all(top);
    }

  private:
    void Check(frontend_test::WindowRig& rig, const GlImage& shot) {
        if (screen_ == "CourtPlay" || screen_ == "CourtBanner") {
            // Sky overhead, between the title bar and the shot clock: blue, not white.
            const Rgb sky = At(shot, 440, 700);
            EXPECT_GT(sky.b, sky.r + 40) << sky.r << "," << sky.g << "," << sky.b;
            // The title bar at the top left corner, the status bar at the bottom left.
            const auto title = BoxOf("GamePlay_GateBallCourt1/HudPanels/Title01");
            EXPECT_LE(title[0], 30);
            EXPECT_GE(title[3], 690);
            const auto status = BoxOf("GamePlay_GateBallCourt1/HudPanels/StatusBar01");
            EXPECT_LE(status[0], 30);
            EXPECT_LE(status[1], 30);
        }
        if (screen_ == "CourtBanner") {
            // The banner's caption reads dark on its light box at the box's middle row.
            const auto box = BoxOf("Gate01/Box");
            ASSERT_GT(box[2], box[0]);
            int dark = 0;
            const int y = (box[1] + box[3]) / 2;
            for (int x = box[0]; x < box[2]; ++x) {
                const Rgb p = At(shot, x, y);
                dark += p.r + p.g + p.b < 300 ? 1 : 0;
            }
            EXPECT_GT(dark, 20);
        }
        if (screen_ == "Board" || screen_ == "ScoreCard") {
            // Opaque panels: a corner of the main panel shows the panel's colour exactly,
            // nothing of the play view behind it.
            const char* panel =
                screen_ == "Board" ? "PopGateBallBoard/MainMesh" : "PopScoreCard3/Panel";
            const auto box = BoxOf(panel);
            const Rgb a = At(shot, box[0] + 4, box[3] - 4);
            const Rgb b = At(shot, box[2] - 4, box[1] + 4);
            EXPECT_EQ(a.r, b.r);
            EXPECT_EQ(a.g, b.g);
            EXPECT_EQ(a.b, b.b);
        }
        if (screen_ == "GolfStrokePlay") {
            // The first ready ball of a stroke hole: the hole under a blue sky, the ball drawn
            // grey where the play camera sees it, the green map, the mini map and the terrain
            // profile on their panels.
            const Rgb sky = At(shot, 640, 200 + 360);
            EXPECT_GT(sky.b, sky.r + 40) << sky.r << "," << sky.g << "," << sky.b;
            const GameObject* ball = GameObject::Find("MainProcessor/BALL/Ball");
            const Camera* camera = _GolfLib::GolfDocment::gObjectMgr.m_CamMain.get();
            ASSERT_NE(ball, nullptr);
            ASSERT_NE(camera, nullptr);
            const Vector3 p = camera->WorldToScreenPoint(ball->transform()->position());
            int grey = 0;  // pixels of the lit ball, not the grass's green
            for (int dy = -4; dy <= 4; ++dy) {
                for (int dx = -4; dx <= 4; ++dx) {
                    const Rgb c = At(shot, static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
                    grey += c.r > 60 && c.r + 15 >= c.g ? 1 : 0;
                }
            }
            const Rgb mid = At(shot, static_cast<int>(p.x), static_cast<int>(p.y));
            EXPECT_GT(grey, 10) << "the ball at " << p.x << "," << p.y << ": " << mid.r << ","
                                << mid.g << "," << mid.b;
            for (const char* panel : {"GAMEPLAY_STROKE/DlgGreenMap/GreenMap/Mesh/Frame/Image",
                                      "GAMEPLAY_STROKE/DlgMiniMap/MiniMap/Mesh/Frame/Image",
                                      "GAMEPLAY_STROKE/DlgTerrainSide/TerrainSide/Image"}) {
                const GameObject* go = GameObject::Find(panel);
                ASSERT_NE(go, nullptr) << panel;
                EXPECT_TRUE(go->activeInHierarchy()) << panel;
                // Drawn: the picture's middle column is more than one flat colour.
                const auto box = BoxOf(panel);
                int kinds = 0;
                Rgb last{-1, -1, -1};
                for (int y = box[1] + 2; y < box[3] - 2; y += 2) {
                    const Rgb c = At(shot, (box[0] + box[2]) / 2, y);
                    kinds += (c.r != last.r || c.g != last.g || c.b != last.b) ? 1 : 0;
                    last = c;
                }
                EXPECT_GT(kinds, 2) << panel << " shows a picture";
            }
        }
        if (screen_ == "Replay") {
            // Playing: two captures half a second apart differ in the picture.
            const auto box = BoxOf("PopVideo1/Picture");
            ASSERT_GT(box[2], box[0]);
            for (int f = 0; f < 30; ++f) {
                rig.FrameOnGameClock();
            }
            const GlImage later = rig.Capture();
            int changed = 0;
            for (int y = box[1] + 2; y < box[3] - 2; y += 4) {
                for (int x = box[0] + 2; x < box[2] - 2; x += 4) {
                    const Rgb p = At(shot, x, y);
                    const Rgb q = At(later, x, y);
                    changed += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
                }
            }
            EXPECT_GT(changed, 10);
        }
    }

    std::string screen_;
};

const bool kInnerRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        for (const char* screen :
             {"CourtPlay", "CourtBanner", "Board", "ScoreCard", "Replay", "GolfStrokePlay"}) {
            ::testing::RegisterTest(
                "ScreenTourWindowInner", screen, nullptr, nullptr, __FILE__, __LINE__,
                [screen]() -> ::testing::Test* { return new ScreenTourWindowInner(screen); });
        }
    }
    return true;
}();

}  // namespace
