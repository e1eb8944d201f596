// The gateball practice from the main menu in a real window under Xvfb with Mesa's software
// OpenGL: the window's mouse opens the practice and pulls the touch swing, and once the next
// ball is ready the result rows draw in place at the upper left with the shot's distances. The
// test program runs itself again under Xvfb with kInnerVariable set, which registers the inner
// test.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ContentRegistry.h"
#include "WindowRig.h"
#include "XvfbSelfRun.h"
#include "gateball/GamePlay_GateBallSenPlay.h"
#include "gateball/GameSelect01.h"
#include "gateball/GateBallPlay.h"
#include "hud/GameModeDlg_Result4.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/AppPaths.h"
#include "platform/widgets/Text.h"
#include "play/GamePlay_Base.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"
#include "services/SoundManager.h"
#include "support/Harness.h"

namespace {

using _GolfLib::GolfDocment;

// Plays one practice shot from the main menu to its result rows, in a child process under Xvfb.
// The inner test builds the data folder, the document and the persistent processors before loading
// the menu, because the practice entered from there relies on them. Stretches without mouse input
// or drawing are stepped quickly by RunUntil, while mouse input goes through window frames on the
// game clock. Each stage waits for a state the previous one leads to: scene loaded, swing ready,
// shot recorded, next ball ready with the rows at rest.
constexpr const char* kInnerVariable = "TOVARIX_PRACTICE_RESULT_WINDOW_INNER";
constexpr const char* kResult4 = "GAMEPLAY_GATEBALLPRACTICE1/HudPanels/Result4Holder/Result4";

TEST(GateBallPracticeResultWindow, TheShotsResultRowsDrawInPlace) {
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "GateBallPracticeResultWindowInner.*");
}

// A missing object and a missing component both give null, so the waiting conditions can ask for
// things that a scene load has yet to create.
template <class T>
T* Find(const char* object) {
    GameObject* go = GameObject::Find(object);
    return go != nullptr ? go->GetComponent<T>() : nullptr;
}

// False while there is no current player yet, which lets it be polled from the moment loading
// begins.
bool BallReady() {
    const auto* user = GolfDocment::gUser.UserData_GetPlayUser();
    return user != nullptr &&
           user->GetBallData().GetState() == static_cast<int>(_GolfLib::_BALL_STATE::READY);
}

// Frames without drawing while nothing is looked at, on the game's own frame clock.
template <class Done>
bool RunUntil(Done done, int frames) {
    // The condition is tested before each step and once more after the last, so a state reached on
    // the final frame still counts. The limit is in frames of 1/60 second: 60 * 30 allows 1800
    // steps, or 30 seconds of game time.
    for (int i = 0; i < frames && !done(); ++i) {
        Engine::Step(1.0f / 60.0f);
    }
    return done();
}

class GateBallPracticeResultWindowInner : public ::testing::Test {
  public:
    void TestBody() override {
        // The process id keeps runs going on at the same time apart, and the removal clears what
        // an earlier process with the same id may have left.
        const auto top = std::filesystem::temp_directory_path() /
                         ("tovarix_practice_window_" + std::to_string(::getpid()));
        std::filesystem::remove_all(top);
        std::filesystem::create_directories(top / "CourseData" / "Loading");
        Harness harness;
        AppPaths::SetDataFolder(top.string());
        // The reset comes before the course folder and the built-in course are set, so that it
        // cannot undo them.
        GolfDocment::Reset();
        GolfDocment::m_Directory_CousePlay = (top / "CourseData").string();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        frontend_test::WindowRig rig;
        ASSERT_TRUE(rig.Open("practice result"));
        RegisterAllContent();
        SoundManager::CreateService();
        GameObject* root = GameObject::Create("MainProcessor");
        // The processors hang on this root and must outlive the change from the menu to the
        // practice scene, which would otherwise destroy them with the old scene.
        Object::DontDestroyOnLoad(root);
        root->AddComponent<GolfProcessorMain>();
        BuildPlayProcessors(root->transform());
        BuildGateBallPlay(*root);
        ASSERT_TRUE(SceneManager::LoadSceneNow(GameSelect01::kSceneName));
        rig.FrameOnGameClock();
        rig.FrameOnGameClock();
        ASSERT_TRUE(rig.ClickWidget("GameSelect01/BackImg/Practice"));
        // The loader is looked up afresh on each pass, as it does not exist until the click has
        // taken effect.
        ASSERT_TRUE(RunUntil(
            [] {
                const auto* loader = Find<GamePlay_Base>("GamePlay_Base");
                return loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState;
            },
            60 * 60));
        // A ready ball alone is not enough: the start circle must be visible and no touch in
        // progress, or the press would not begin a swing. The null checks come before the uses, so
        // this may run while the scene is still being built.
        auto ready = [] {
            auto* swing = Find<GamePlay_GateBallSenPlay>("GamePlay_GateBallSenPlay");
            const GameObject* circle =
                swing != nullptr ? swing->m_Touch_StepMesh[0].get() : nullptr;
            return BallReady() && circle != nullptr && circle->activeInHierarchy() &&
                   swing->m_Touch_ReadyState == 0;
        };
        ASSERT_TRUE(RunUntil(ready, 60 * 30));

        // Down on the circle, pulled below the gauge, let go: the window's mouse swings.
        auto* swing = Find<GamePlay_GateBallSenPlay>("GamePlay_GateBallSenPlay");
        const auto& box = swing->m_Touch_StartBoxPos;
        const Vector2 circle{0.5f * (box[0].x + box[1].x), 0.5f * (box[0].y + box[1].y)};
        // The pull goes straight down at the circle's own x and ends 20 below the gauge's lower
        // edge.
        const Vector2 bottom{circle.x, swing->m_Touch_GaugeBoxPos[0].y - 20.0f};
        rig.Button(SDL_MOUSEBUTTONDOWN, circle);
        rig.FrameOnGameClock();
        rig.Move(bottom);
        rig.FrameOnGameClock();
        rig.FrameOnGameClock();
        rig.Button(SDL_MOUSEBUTTONUP, bottom);
        rig.FrameOnGameClock();
        auto& list = GolfDocment::gTempMgr.PutResult_List;
        // The shot is known to be recorded once the list has an entry, and the ready state is only
        // awaited after that. Asking for it at once could be met by the ball that has not yet been
        // struck.
        ASSERT_TRUE(RunUntil([&] { return !list.empty(); }, 60 * 30));

        auto* result =
            Find<GameModeDlg_Result4>("GAMEPLAY_GATEBALLPRACTICE1/HudPanels/Result4Holder");
        ASSERT_NE(result, nullptr);
        // The rows' position is compared exactly below, so the wait also covers the end of their
        // animation; a panel still moving would be visible but not yet in place.
        ASSERT_TRUE(RunUntil(
            [&] {
                const GameObject* body = result->m_Mesh.get();
                return BallReady() && body != nullptr && body->activeInHierarchy() &&
                       !result->m_AniUse;
            },
            60 * 10));
        const std::string moved =
            GameObject::Find(std::string(kResult4) + "/Row0/Value")->GetComponent<Text>()->text();
        EXPECT_NE(moved, "0.00");
        rig.Look("GateBallPracticeResult",
                 {"/Row0/Value", "/Row1/Value", "/Row0/Text", "/Row3/Text"}, kResult4);
        // In place: the rows' body at the upper left, below the level label.
        const auto r = frontend_test::WindowRig::ScreenRect(*result->m_Mesh.get());
        EXPECT_EQ(r[0], 20.0f);
        // Heights count from the bottom of the 720 high screen, so the upper edge lies at 630,
        // which is 90 below the top.
        EXPECT_EQ(r[3], 720.0f - 90.0f);
        std::filesystem::remove_all(top);
    }
};

// Registration has to happen during static initialisation, before the tests are run, and depends
// on the variable so that the outer process does not list the inner test.
const bool kInnerRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        ::testing::RegisterTest(
            "GateBallPracticeResultWindowInner", "DrawsInPlace", nullptr, nullptr, __FILE__,
            __LINE__, []() -> ::testing::Test* { return new GateBallPracticeResultWindowInner; });
    }
    return true;
}();

}  // namespace
