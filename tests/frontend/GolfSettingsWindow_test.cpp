// The golf settings screen and the stroke score card in a real window under Xvfb with Mesa's
// software OpenGL, in all five languages: the window's mouse opens GOLF and its settings, pages
// through the list, shows the last page and closes the screen; the played round's score card
// draws its captions and rows. With TOVARIX_WINDOW_CAPTURES naming a folder, the inner run also
// saves its captures there as PNG files for a look.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ContentRegistry.h"
#include "WindowRig.h"
#include "XvfbSelfRun.h"
#include "fixtures/FixtureScenes.h"
#include "fixtures/ScoreCardFixture.h"
#include "gateball/GameSelect01.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/AppPaths.h"
#include "platform/render/GlImageFile.h"
#include "platform/widgets/Text.h"
#include "support/Harness.h"
#include "ui/OptionMain.h"
#include "ui/PopScoreCard.h"

namespace {

using _GolfLib::GolfDocment;

// Set only for the run under Xvfb. It decides both whether the outer test skips and whether the
// inner test is registered at all.
constexpr const char* kInnerVariable = "TOVARIX_GOLF_SETTINGS_WINDOW_INNER";
// Prefix for the clicks on the settings screen and the default base for Look, so its captions are
// written relative to the panel.
constexpr const char* kScreen = "OptionMain/Panel/";

TEST(GolfSettingsWindow, SettingsAndScoreCardDrawInEveryLanguageAndTakeTheMouse) {
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    // Runs this program a second time with a filter that selects only the inner test; the outer
    // test's name does not match it.
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "GolfSettingsWindowInner.*");
}

// Derives from Test directly and is registered by hand below, so a plain run without the variable
// never lists it or opens a window.
class GolfSettingsWindowInner : public ::testing::Test {
  public:
    void TestBody() override {
        Harness harness;
        ASSERT_TRUE(rig_.Open("golf settings"));
        // Named after the process id, so runs at the same time do not share or delete each other's
        // data.
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() /
            ("tovarix_golf_settings_window_" + std::to_string(::getpid()));
        std::filesystem::create_directories(data / "CourseData");
        AppPaths::SetDataFolder(data.string());
        GolfDocment::m_Directory_CousePlay = (data / "CourseData").string();
        RegisterAllContent();
        // The score card part of the loop loads a fixture scene, which has to be registered by
        // then.
        RegisterFixtureScenes();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::SELECT;

        for (int lang = 0; lang < 5; ++lang) {
            // Chosen before either scene of this pass is loaded, so the settings and the score
            // card both come up in it.
            GolfDocment::gPlay.m_LangMode = static_cast<_GolfLib::_LANG_MODE>(lang);
            const std::string l = std::to_string(lang);
            ASSERT_TRUE(SceneManager::LoadSceneNow(GameSelect01::kSceneName));
            rig_.Frame();
            rig_.Frame();
            Click("GameSelect01/BackImg/Golf");
            Click("GameSelect01/GolfPanel/Panel/Box/Option");
            // The settings are a scene of their own, opened by the Option button; a frame passes
            // before the scene is expected to be loaded.
            rig_.Frame();
            ASSERT_TRUE(SceneManager::IsLoaded(OptionMain::kSceneName));
            Look("settings_" + l, {"Title", "ListHeader", "List0/Text", "ButAllDefault/Text",
                                   "Version/Software/Caption"});
            // On the first page this row opens the sound settings, whose two captions are looked
            // for next.
            Click(std::string(kScreen) + "List3");
            Look("settings_sound_" + l, {"Sound/Back/Caption", "Sound/Effect/Caption"});
            // Two pages forward, to the page where List4 shows the angle settings and List5 the
            // video settings.
            Click(std::string(kScreen) + "ButListNext");
            Click(std::string(kScreen) + "ButListNext");
            Click(std::string(kScreen) + "List4");
            Look("settings_angle_" + l, {"List5/Text", "Angle1/Club0/Caption"});
            Click(std::string(kScreen) + "List5");
            // The video page is checked by its object being active, without a capture. The null
            // check comes first because the next line dereferences the pointer.
            const GameObject* video = GameObject::Find(std::string(kScreen) + "Video");
            ASSERT_NE(video, nullptr);
            EXPECT_TRUE(video->activeInHierarchy());
            Click(std::string(kScreen) + "ButExit");
            rig_.Frame();
            // Closing has to do both: unload the scene and clear the flag that marks the settings
            // as open. The next language then starts from a closed screen.
            EXPECT_FALSE(SceneManager::IsLoaded(OptionMain::kSceneName));
            EXPECT_FALSE(GolfDocment::gViewDlg.m_PopOpiton_Main);

            ASSERT_TRUE(SceneManager::LoadSceneNow(ScoreCardFixture::kScene));
            rig_.Frame();
            rig_.Frame();
            // The test loads only the fixture's scene; the card is a separate scene that must be
            // there two frames later.
            ASSERT_TRUE(SceneManager::IsLoaded(PopScoreCard::kSceneName));
            const std::string card = std::string(PopScoreCard::kSceneName) + "/Panel/";
            // Covers the title, the hole header with its out and total columns, and player rows
            // from User0 to User3. The card's own path replaces the default base.
            Look("score_card_" + l,
                 {"TitleShadow/Title", "HoleNumCap", "HoleDistOut", "HoleParTotal",
                  "User0/ScoreCap", "User3/Score1"},
                 card);
        }
        std::filesystem::remove_all(data);
    }

  private:
    // A failed click ends only this helper; TestBody goes on, and the message names the widget's
    // path.
    void Click(const std::string& path) { ASSERT_TRUE(rig_.ClickWidget(path)) << path; }
    void Look(const std::string& name, std::initializer_list<const char*> captions,
              const std::string& base = kScreen) {
        rig_.Look(name, captions, base);
    }

    // Kept as a member so that Click and Look work on the window TestBody opened.
    frontend_test::WindowRig rig_;
};

// Runs during static initialization, ahead of RUN_ALL_TESTS, as RegisterTest requires. The
// returned value only gives the constant something to hold; the registration is the point.
const bool kInnerRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        ::testing::RegisterTest("GolfSettingsWindowInner", "DrawsAndTakesTheMouse", nullptr,
                                nullptr, __FILE__, __LINE__,
                                []() -> ::testing::Test* { return new GolfSettingsWindowInner; });
    }
    return true;
}();

}  // namespace
