// The golf panel and setup screens in a real window under Xvfb with Mesa's software OpenGL, in
// all five languages: the window's mouse opens GOLF and walks the stroke and mini-game setups'
// tabs, each capture showing the captions drawn in their places; in English the stroke setup's
// Start then shows the loading gauge and the chosen hole loads. With TOVARIX_WINDOW_CAPTURES
// naming a folder, the inner run also saves its captures there as PNG files for a look.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ContentRegistry.h"
#include "WindowRig.h"
#include "XvfbSelfRun.h"
#include "gateball/GameSelect01.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/AppPaths.h"
#include "platform/render/GlImageFile.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "play/GamePlay_Base.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"
#include "support/Harness.h"

namespace {

using _GolfLib::GolfDocment;

// Environment variable that tells the two runs of this program apart. The outer test skips itself
// when it is set, and the inner test at the end of the file is registered only when it is set.
constexpr const char* kInnerVariable = "TOVARIX_GOLF_MENU_WINDOW_INNER";
// Ends in a slash, so a button's name is appended as it stands: kPanel + "Stroke" is the panel's
// STROKE button.
constexpr const char* kPanel = "GameSelect01/GolfPanel/Panel/Box/";

TEST(GolfMenuWindow, PanelAndSetupsDrawInEveryLanguageAndTakeTheMouse) {
    // The filter passed below does not match this test, so the skip matters when the whole program
    // is run with the variable already set: it keeps that run from starting another one.
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "GolfMenuWindowInner.*");
}

// Draws a texture in a 10 by 10 GUI box at (100, 100).
class TextureDot : public Component {
  public:
    // Assigned after AddComponent returns and before the next frame, so OnGUI has a texture by the
    // time it draws.
    std::shared_ptr<Texture2D> texture;
    void OnGUI() override { GUI::DrawTexture(Rect(100.0f, 100.0f, 10.0f, 10.0f), texture); }
};

// Overrides TestBody itself instead of using the TEST macro, which would register the test in the
// outer run too, where no Xvfb display has been started for it.
class GolfMenuWindowInner : public ::testing::Test {
  public:
    void TestBody() override {
        Harness harness;
        ASSERT_TRUE(rig_.Open("golf menu"));
        // The process id in the name keeps test programs running side by side out of each other's
        // folders.
        const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                           ("tovarix_golf_window_" + std::to_string(::getpid()));
        std::filesystem::create_directories(data / "CourseData" / "Loading");
        AppPaths::SetDataFolder(data.string());
        GolfDocment::m_Directory_CousePlay = (data / "CourseData").string();
        RegisterAllContent();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        // The loading check at the end needs only a scene of this name that can be loaded, so one
        // holding a single empty object is enough. The guard keeps a scene already registered
        // under the name.
        if (!SceneManager::IsRegistered("11000_02H")) {
            SceneManager::Register("11000_02H", [] { GameObject::Create("11000_02H"); });
        }
        GameObject* root = GameObject::Create("MainProcessor");
        // The processors hang under this root and have to outlive the menu loads: two for each
        // language and one more for the English start.
        Object::DontDestroyOnLoad(root);
        root->AddComponent<GolfProcessorMain>();
        BuildPlayProcessors(root->transform());

        for (int lang = 0; lang < 5; ++lang) {
            // Set before the menu is loaded, so the screens opened in this pass come up with the
            // language already chosen. The number also ends the capture names, from panel_0 to
            // panel_4.
            GolfDocment::gPlay.m_LangMode = static_cast<_GolfLib::_LANG_MODE>(lang);
            const std::string l = std::to_string(lang);
            OpenMenu();
            Click("GameSelect01/BackImg/Golf");
            // The captions are paths below the last argument: "Stroke/Text" here means
            // GameSelect01/GolfPanel/Panel/Box/Stroke/Text.
            Look("panel_" + l, {"Stroke/Text", "MiniPutLong/Text", "Back/Text", "Title"}, kPanel);
            Click(std::string(kPanel) + "Stroke");
            const std::string stroke = "GameSetup_Stroke/BackImg/";
            Look("stroke_players_" + l, {"Title", "Tab0/Text", "Tabs/Players/Content/Column0"},
                 stroke);
            // The stroke setup is walked with its Next buttons, while the mini-game setup below is
            // switched by its tab header, so both ways of changing tabs get clicked.
            Click(stroke + "Tabs/Players/Content/Next");
            Look("stroke_course_" + l,
                 {"Tabs/Course/Content/ColumnCourse", "Tabs/Course/Content/Course0/Text"}, stroke);
            Click(stroke + "Tabs/Course/Content/Next");
            Look("stroke_option_" + l,
                 {"Tabs/Option/Content/Concede/Label", "Tabs/Option/Content/Start/Text"}, stroke);
            // Loads the menu afresh instead of stepping back out of the stroke setup, so the
            // mini-game setup does not depend on how the first one closes.
            OpenMenu();
            Click("GameSelect01/BackImg/Golf");
            Click(std::string(kPanel) + "MiniPutShort");
            const std::string mini = "GameSetup_Mini01/BackImg/";
            Look("mini_players_" + l, {"Title", "Tabs/Players/Content/Column1"}, mini);
            Click(mini + "Tab1");
            Look("mini_option_" + l, {"Tabs/Option/Content/ShotCount/Label"}, mini);
        }

        // In English: 3 holes from hole 2, Start; the gauge, then hole 2 of Pelloren.
        GolfDocment::gPlay.m_LangMode = _GolfLib::_LANG_MODE::ENGLISH;
        OpenMenu();
        Click("GameSelect01/BackImg/Golf");
        Click(std::string(kPanel) + "Stroke");
        const std::string tabs = "GameSetup_Stroke/BackImg/Tabs/";
        Click(tabs + "Players/Content/Next");
        Click(tabs + "Course/Content/Play3");
        // The button names count holes from zero: Hole1 is hole 2, which is why the loop below
        // waits for 11000_02H.
        Click(tabs + "Course/Content/Hole1");
        Click(tabs + "Course/Content/Next");
        Click(tabs + "Option/Content/Start");
        // Latched over the frames: the gauge has to be active in just one of them, and it need not
        // be showing any more when the hole has loaded.
        bool gauge = false;
        // Stops as soon as the hole is loaded. The cap of 600 frames turns a load that never ends
        // into a failed expectation instead of a hang.
        for (int frame = 0; frame < 600 && !SceneManager::IsLoaded("11000_02H"); ++frame) {
            rig_.Frame();
            // Looked up again in each frame because the object may not exist yet; a null result
            // counts as no gauge.
            const GameObject* load = GameObject::Find("GamePlay_Base/LoadMesh/Gauge");
            gauge = gauge || (load != nullptr && load->activeInHierarchy());
        }
        EXPECT_TRUE(gauge);
        EXPECT_TRUE(SceneManager::IsLoaded("11000_02H"));
        // The 3 comes from the Play3 button, so this shows that the choice made in the setup
        // reached the course data.
        EXPECT_EQ(GolfDocment::gCourse.HolePlay_GetMax(), 3);

        // A texture drawn by the immediate-mode GUI reaches the window: a red dot.
        auto* dot = GameObject::Create("Dot")->AddComponent<TextureDot>();
        dot->texture = Texture2D::Create(2, 2);
        dot->texture->Fill(Color(1.0f, 0.0f, 0.0f, 1.0f));
        dot->texture->Apply();
        rig_.Frame();
        const GlImage shot = rig_.Capture();
        // The middle of the dot, which spans 100 to 110 both ways. The capture counts its rows
        // from the bottom of the 720-pixel window, so GUI y 105 is row 615. The offset points at
        // the red byte, with green and blue after it.
        const std::size_t o = shot.offset(105, 720 - 105);  // GUI (105, 105), y down
        // Pure red would read 255, 0, 0; the limits leave room for small differences in drawing.
        EXPECT_GT(shot.rgba[o], 200);
        EXPECT_LT(shot.rgba[o + 1], 60);
        EXPECT_LT(shot.rgba[o + 2], 60);
        std::filesystem::remove_all(data);
    }

  private:
    void OpenMenu() {
        ASSERT_TRUE(SceneManager::LoadSceneNow(GameSelect01::kSceneName));
        rig_.Frame();
        rig_.Frame();
    }
    // ASSERT_TRUE returns only from this helper, so after a missed click the test is marked failed
    // but TestBody carries on with its next step.
    void Click(const std::string& path) { ASSERT_TRUE(rig_.ClickWidget(path)) << path; }
    void Look(const std::string& name, std::initializer_list<const char*> captions,
              const std::string& base) {
        rig_.Look(name, captions, base);
    }

    // A member, so the helpers share one window, and it outlives the Harness that is local to
    // TestBody.
    frontend_test::WindowRig rig_;
};

// The initializer runs before main, and so before RUN_ALL_TESTS, which is when GoogleTest needs a
// test registered. GoogleTest deletes the object the factory returns.
const bool kInnerRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        ::testing::RegisterTest("GolfMenuWindowInner", "DrawsAndTakesTheMouse", nullptr, nullptr,
                                __FILE__, __LINE__,
                                []() -> ::testing::Test* { return new GolfMenuWindowInner; });
    }
    return true;
}();

}  // namespace
