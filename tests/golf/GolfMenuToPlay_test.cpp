#include <filesystem>
#include <string>

#include "gateball/GameSelect01.h"
#include "gateball/MenuFixture.h"
#include "model/GolfViewMode.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/PlatformLog.h"
#include "play/GamePlay_Base.h"

namespace {

using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;

constexpr const char* kPanel = "GameSelect01/GolfPanel/Panel/Box/";
constexpr const char* kStroke = "GameSetup_Stroke/BackImg/Tabs/";
constexpr const char* kMini = "GameSetup_Mini01/BackImg/Tabs/";

// From the main menu by taps to a loaded hole, with the persistent main root as the shell
// builds it. The hole scenes come with the golf course content; where one is not there yet a
// bare stand-in of that name takes its place, so the loader's choice of hole is what is seen.
class GolfMenuToPlayTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        std::filesystem::create_directories(Play("Loading"));
        for (const char* hole : {"11000_02H", "04000_02H", "03000_02H", "04000_01H"}) {
            if (!SceneManager::IsRegistered(hole)) {
                SceneManager::Register(hole, [hole] { GameObject::Create(hole); });
            }
        }
        BuildPlayRoot();
        ASSERT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
        h_.Step();
        PlatformLog::ClearTail();
    }
    void Tap(const std::string& path) { ASSERT_TRUE(h_.TapWidget(path)) << path; }
    // Frames of 0.1 s until the loader has finished or halted.
    void StepUntilLoaded() {
        for (int guard = 0; guard < 2000; ++guard) {
            GameObject* go = GameObject::Find("GamePlay_Base");
            const GamePlay_Base* loader =
                go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
            if (loader != nullptr && (loader->m_LoadState == GamePlay_Base::kLoadedState ||
                                      loader->m_LoadState == GamePlay_Base::kHaltedState)) {
                EXPECT_EQ(loader->m_LoadState, GamePlay_Base::kLoadedState);
                return;
            }
            h_.Step(1, 0.1f);
        }
        ADD_FAILURE() << "the hole did not load";
    }
    static bool Logged(const std::string& part) {
        for (const std::string& line : PlatformLog::Tail()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// GOLF, STROKE GAME, Next, 3 holes from hole 2, Next, Start: hole 2 of Pelloren in play.
TEST_F(GolfMenuToPlayTest, StrokeGameFromTheMenuLoadsTheChosenHole) {
    Tap("GameSelect01/BackImg/Golf");
    Tap(std::string(kPanel) + "Stroke");
    Tap(std::string(kStroke) + "Players/Content/Next");
    Tap(std::string(kStroke) + "Course/Content/Play3");
    Tap(std::string(kStroke) + "Course/Content/Hole1");
    Tap(std::string(kStroke) + "Course/Content/Next");
    Tap(std::string(kStroke) + "Option/Content/Start");
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode.load(), _VIEW_MODE::PLAY);
    EXPECT_EQ(GolfDocment::gCourse.HolePlay_GetMax(), 3);
    EXPECT_EQ(GolfDocment::gCourse.Hole_GetSelect(), 1);
    EXPECT_EQ(GolfDocment::gCourse.Hole_GetStart(), 1);
    EXPECT_EQ(GolfDocment::gCourse.Course_GetSelect(), 11000);
    StepUntilLoaded();
    EXPECT_TRUE(SceneManager::IsLoaded("11000_02H"));
    // The stroke scene is added over the hole, no longer skipped.
    EXPECT_TRUE(SceneManager::IsLoaded("GamePlay_Stroke"));
    EXPECT_FALSE(Logged("no scene GamePlay_Stroke"));
}

// The other ways in: each loads its hole.
TEST_F(GolfMenuToPlayTest, MiniGameLongDriveAndPracticeLoadTheirHoles) {
    struct Case {
        const char* button;
        const char* start;  // the setup's start button, none for a mode that plays at once
        int distUnit;
        const char* hole;
    };
    const Case cases[] = {
        {"MiniPutShort", "Option/Content/Start", 0, "04000_02H"},
        {"MiniPutLong", "Option/Content/Start", 0, "04000_02H"},
        {"LongDrive", nullptr, 1, "03000_02H"},
        {"PuttingPractice", nullptr, 0, "04000_01H"},
    };
    for (const Case& c : cases) {
        GolfDocment::gOption.m_DistUnit = c.distUnit;
        ASSERT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
        h_.Step();
        Tap("GameSelect01/BackImg/Golf");
        Tap(std::string(kPanel) + c.button);
        if (c.start != nullptr) {
            Tap(std::string(kMini) + "Players/Content/Next");
            Tap(std::string(kMini) + c.start);
        }
        EXPECT_EQ(GolfDocment::gPlay.m_ViewMode.load(), _VIEW_MODE::PLAY) << c.button;
        StepUntilLoaded();
        EXPECT_TRUE(SceneManager::IsLoaded(c.hole)) << c.button;
    }
}

}  // namespace
