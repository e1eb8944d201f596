/*
 * Walks the menu, its golf panel and every tab of both golf setup screens through the five
 * language values, and fails where the screen checker returns a fault. Language and game mode live
 * in the shared document and are written before each scene load. One font atlas serves both sides:
 * its text metrics are installed before the test loads a scene, and the checker gets the same
 * atlas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gateball/GameSelect01.h"
#include "gateball/MenuFixture.h"
#include "golf/GameSetup_Mini01.h"
#include "golf/GameSetup_Stroke.h"
#include "model/GolfGameMode.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/FontAtlas.h"
#include "support/ScreenCheck.h"

namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::_LANG_MODE;
using _GolfLib::GolfDocment;

class GolfScreensTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        fonts_.InstallTextMetrics();
    }
    // Runs SetUp backwards: the metrics go back before the base fixture closes and before the
    // atlas itself is destroyed with the test.
    void TearDown() override {
        fonts_.ResetTextMetrics();
        MenuFixture::TearDown();
    }
    // The screen as shown after this frame's layout, `root` among it.
    void Check(const char* root, int lang, const std::string& what) {
        h_.Step();
        // A fatal assertion in a helper leaves only the helper, so after an absent root the test
        // goes on with the next tab.
        ASSERT_NE(GameObject::Find(root), nullptr) << root;
        const std::vector<std::string> faults = ScreenCheck::Check(fonts_);
        EXPECT_TRUE(faults.empty())
            << what << " in language " << lang << ":" << ScreenCheck::Joined(faults);
    }
    FontAtlas fonts_;
};

// The menu with its GOLF button, the golf panel, and every tab of both setup screens in all
// five languages.
TEST_F(GolfScreensTest, PanelAndSetupTabsPassTheScreenCheckInEveryLanguage) {
    // Stops here without fonts, since the checks below depend on the atlas.
    ASSERT_TRUE(fonts_.Available());
    for (int lang = 0; lang < 5; ++lang) {
        GolfDocment::gPlay.m_LangMode = static_cast<_LANG_MODE>(lang);
        ASSERT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
        Check("GameSelect01/BackImg", lang, "the menu");
        ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Golf"));
        Check("GameSelect01/GolfPanel/Panel", lang, "the golf panel");

        for (const _GAME_MODE mode : {_GAME_MODE::GAME_STROKE, _GAME_MODE::STROKE_APPROACH}) {
            GolfDocment::gPlay.m_GameMode = mode;
            ASSERT_TRUE(h_.LoadScene(GameSetup_Stroke::kSceneName));
            h_.Step();
            auto* stroke = Find<GameSetup_Stroke>(GameSetup_Stroke::kSceneName);
            for (int tab = 0; tab < GameSetup_Stroke::kTabs; ++tab) {
                stroke->TabMode_Change(tab);
                Check(GameSetup_Stroke::kSceneName, lang, "stroke tab " + std::to_string(tab));
            }
        }
        for (const _GAME_MODE mode : {_GAME_MODE::MINI_PUTSHORT, _GAME_MODE::MINI_PUTLONG}) {
            GolfDocment::gPlay.m_GameMode = mode;
            ASSERT_TRUE(h_.LoadScene(GameSetup_Mini01::kSceneName));
            h_.Step();
            auto* mini = Find<GameSetup_Mini01>(GameSetup_Mini01::kSceneName);
            for (int tab = 0; tab < GameSetup_Mini01::kTabs; ++tab) {
                mini->TabMode_Change(tab);
                Check(GameSetup_Mini01::kSceneName, lang, "mini tab " + std::to_string(tab));
            }
        }
    }
}

}  // namespace
