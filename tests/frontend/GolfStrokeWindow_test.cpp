// A stroke hole in a real window under Xvfb with Mesa's software OpenGL: the screen tour walks
// from the main menu through GOLF, STROKE GAME and Start to the first ready ball, then the
// window's mouse plays every shot with the touch-screen swing (down on the start circle,
// pulled down the gauge, let go) until the score card is asked.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "ContentRegistry.h"
#include "WindowRig.h"
#include "XvfbSelfRun.h"
#include "fixtures/FixtureScenes.h"
#include "fixtures/ScreenTour.h"
#include "model/GolfDocment.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/AppPaths.h"
#include "support/Harness.h"
#include "support/game/TouchSwingPull.h"
#include "ui/PopScoreCard.h"

namespace {

using _GolfLib::GolfDocment;

constexpr const char* kInnerVariable = "TOVARIX_GOLF_STROKE_WINDOW_INNER";
constexpr int kMaxFrames = 60 * 600;
constexpr int kDrawEvery = 20;  // frames between drawn frames while nothing is touched

TEST(GolfStrokeWindow, AHoleIsPlayedWithTheMouseToTheScoreCard) {
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "GolfStrokeWindowInner.*");
}

class GolfStrokeWindowInner : public ::testing::Test {
  public:
    void TestBody() override {
        const auto top = std::filesystem::temp_directory_path() /
                         ("tovarix_stroke_window_" + std::to_string(::getpid()));
        std::filesystem::create_directories(top);
        Harness harness;
        AppPaths::SetDataFolder(top.string());
        GolfDocment::Reset();
        frontend_test::WindowRig rig;
        ASSERT_TRUE(rig.Open("stroke hole"));
        RegisterAllContent();
        RegisterFixtureScenes();
        ASSERT_TRUE(SceneManager::LoadSceneNow(ScreenTour::SceneName("GolfStrokePlay", "en")));
        for (int f = 0;
             f < ScreenTour::kMaxFrames + 2 && !ScreenTour::Reached() && !ScreenTour::Failed();
             ++f) {
            rig.FrameOnGameClock();
        }
        ASSERT_TRUE(ScreenTour::Reached()) << ScreenTour::Problem();

        int pulls = 0;
        for (int f = 0; f < kMaxFrames && !SceneManager::IsLoaded(PopScoreCard::kSceneName); ++f) {
            if (Pull(rig)) {
                ++pulls;
            } else if (f % kDrawEvery == 0) {
                rig.FrameOnGameClock();
            } else {
                Engine::Step(frontend_test::WindowRig::kStep);
            }
        }
        ASSERT_TRUE(SceneManager::IsLoaded(PopScoreCard::kSceneName)) << pulls << " pulls";
        EXPECT_GE(pulls, 1);
        const int score = GolfDocment::gUser.UserData_GetSlot(0)->HoleScore_GetTable(0);
        EXPECT_GE(score, 1);
        EXPECT_LE(score, 2 * GolfDocment::gCourse.CourseData_GetSelectHole()->Hole_GetPar());
        std::filesystem::remove_all(top);
    }

  private:
    // One swing with the mouse when a ball waits for it; false otherwise.
    static bool Pull(frontend_test::WindowRig& rig) {
        const std::optional<test_support::TouchPull> pull = test_support::TouchSwingPull();
        if (!pull) {
            return false;
        }
        rig.Button(SDL_MOUSEBUTTONDOWN, pull->from);
        rig.Frame();
        rig.Move(pull->to);
        rig.Frame();
        rig.Frame();
        rig.Button(SDL_MOUSEBUTTONUP, pull->to);
        rig.Frame();
        return true;
    }
};

const bool kInnerRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        ::testing::RegisterTest("GolfStrokeWindowInner", "PlaysTheHoleWithTheMouse", nullptr,
                                nullptr, __FILE__, __LINE__,
                                []() -> ::testing::Test* { return new GolfStrokeWindowInner; });
    }
    return true;
}();

}  // namespace
