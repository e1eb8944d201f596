/*
 * Opens every golf settings page and four golf dialogs in each of five languages and lets
 * ScreenCheck look for layout faults. The fixture fills the shared GolfDocment state first and
 * installs the text metrics of its font atlas, which the same atlas then uses for the check. For
 * each language the test walks the settings list, closes the settings, and loads and unloads the
 * dialogs one by one. Each screen gets a frame to lay itself out before it is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "model/GolfGameMode.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/Slider.h"
#include "support/ScreenCheck.h"
#include "ui/OptionMain.h"
#include "ui/PopAngleCorrection1.h"
#include "ui/PopClubSelect.h"
#include "ui/PopScoreCard.h"
#include "ui/PopScoreCard2.h"

namespace ui_test {
namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::_LANG_MODE;

// The golf settings screen with every page and the golf dialogs, filled as in play (four
// players with long names and strokes on every hole of course 11000), in all five languages.
class GolfUiScreensTest : public UiTest {
  protected:
    // The base fixture has to run first. Names, scores and options are filled before a screen
    // opens, so that the pages show full values, such as two-digit holes and negative corrections,
    // rather than blanks.
    void SetUp() override {
        UiTest::SetUp();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(11000);
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GAME_STROKE;
        for (int slot = 0; slot < 4; ++slot) {
            auto& user = GolfDocment::gUser.m_UserData[slot];
            user.m_Enable_Play = true;
            user.LogIn_NickName = "PLAYER" + std::to_string(slot + 1);
            for (int hole = 0; hole < 18; ++hole) {
                user.HoleScore_SetTable(hole, 12);
            }
            user.m_MiniGame_ScoreData[0] = 1000;
        }
        GolfDocment::gOption.m_AngleCorrection_HitYes_Driver = -150;
        GolfDocment::gOption.m_AngleCorrection_HitYes_Putter = -50;
        GolfDocment::gOption.m_ConcedeDist = 200;
        GolfDocment::gOption.m_DistanceFactor_HitYes_Driver = 80;
        m_Fonts.InstallTextMetrics();
    }
    // Takes the atlas's metrics out again before the base fixture is torn down, in the reverse
    // order of SetUp.
    void TearDown() override {
        m_Fonts.ResetTextMetrics();
        UiTest::TearDown();
    }
    // The screen as shown after this frame's layout, `root` among it.
    void Check(const char* root, int lang, const std::string& what) {
        m_Harness->Step();
        // Without this, a screen that never opened could pass for one without faults. The assert
        // leaves only this helper, so the test goes on with the next page.
        ASSERT_NE(GameObject::Find(root), nullptr) << root;
        const std::vector<std::string> faults = ScreenCheck::Check(m_Fonts);
        EXPECT_TRUE(faults.empty())
            << what << " in language " << lang << ":" << ScreenCheck::Joined(faults);
    }
    FontAtlas m_Fonts;
};

TEST_F(GolfUiScreensTest, EveryGolfSettingsPageAndDialogPassesTheScreenCheck) {
    ASSERT_TRUE(m_Fonts.Available());
    for (int lang = 0; lang < 5; ++lang) {
        // Set before the screen opens, so that its texts are built in this language.
        GolfDocment::gPlay.m_LangMode = static_cast<_LANG_MODE>(lang);
        auto* screen = Open<OptionMain>(OptionMain::kSceneName);
        ASSERT_NE(screen, nullptr);
        for (int entry = 0; entry < OptionMain::kListCount; ++entry) {
            // The list shows a window of its entries, and a button's number counts from the top of
            // that window. Entries 0 to 5 are clicked with the list at the top; later ones with it
            // moved down by 2, so entry 6 is button 4 and entry 7 is button 5.
            screen->m_ListSlider->setValue(static_cast<float>(entry < 6 ? 0 : 2));
            screen->List_ButClick(entry < 6 ? entry : entry - 2);
            m_Harness->Step();
            Check(OptionMain::kSceneName, lang, "settings page " + std::to_string(entry));
        }
        screen->ButClick_Exit();
        // Scene name and root object are listed separately because the club dialog has its own
        // constant for its root.
        for (const auto& [scene, root] : std::vector<std::pair<const char*, const char*>>{
                 {PopAngleCorrection1::kSceneName, PopAngleCorrection1::kSceneName},
                 {PopClubSelect::kSceneName, PopClubSelect::kRootName},
                 {PopScoreCard::kSceneName, PopScoreCard::kSceneName},
                 {PopScoreCard2::kSceneName, PopScoreCard2::kSceneName}}) {
            ASSERT_TRUE(SceneManager::LoadSceneNow(scene, LoadSceneMode::Additive));
            m_Harness->Step();
            Check(root, lang, scene);
            // The dialog goes and a frame passes before the next one loads, so each is checked
            // without its predecessor.
            SceneManager::UnloadScene(scene);
            m_Harness->Step();
        }
    }
}

}  // namespace
}  // namespace ui_test
