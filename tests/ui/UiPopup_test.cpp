/*
 * Checks the life of a popup built on UiPopup: its flag in gViewDlg, its click, its scene and the
 * way back to the main menu. ProbePopup stands in for a real popup, and the fixture scene lies
 * beneath it to show what a close leaves alone. Closing and leaving take effect on a later frame,
 * so these tests call the popup, step once and then look. The last test covers the choice of text
 * by language and needs no scene.
 */
#include "ui/UiPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "kit/WidgetKit.h"
#include "platform/widgets/Canvas.h"
#include "ui/PopupRoot.h"

namespace ui_test {
namespace {

using _GolfLib::GolfViewDlg;

// A popup of the pattern that raises a generic flag nothing else touches.
class ProbePopup : public UiPopup {
  public:
    static constexpr const char* kSceneName = "ProbePopup";
    ProbePopup() : UiPopup(kSceneName, &GolfViewDlg::m_Dlg_A3) {}
    void Start() override { RaiseFlag(); }
    // Close and Leave pass straight on to the base class, so a test can trigger them without any
    // button.
    void Close(bool click) { ClosePopup(click); }
    void Leave() { ReturnToMainMenu(); }
};

class UiPopupTest : public UiTest {
  protected:
    // The base class goes first, because it makes the harness and registers the app's own scenes;
    // the probe scene is then added to them.
    void SetUp() override {
        UiTest::SetUp();
        SceneManager::Register(ProbePopup::kSceneName, [] {
            CreatePopupRoot(ProbePopup::kSceneName)->AddComponent<ProbePopup>();
        });
    }
};

TEST_F(UiPopupTest, TheFlagIsUpFromStartUntilTheCloseWhichClicksAndUnloads) {
    // Loaded by hand, because Open also runs the first frame and would skip the moment between
    // build and Start.
    ASSERT_TRUE(SceneManager::LoadSceneNow(ProbePopup::kSceneName, LoadSceneMode::Additive));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Dlg_A3);  // raised by Start, not by the build
    m_Harness->Step();
    auto* pop = GameObject::Find(ProbePopup::kSceneName)->GetComponent<ProbePopup>();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Dlg_A3);
    EXPECT_STREQ(pop->SceneName(), ProbePopup::kSceneName);
    pop->Close(true);
    // The click is heard at once, while the unloading is checked only after the next Step.
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    m_Harness->Step();
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Dlg_A3);
    EXPECT_FALSE(SceneManager::IsLoaded(ProbePopup::kSceneName));
    EXPECT_EQ(GameObject::Find(ProbePopup::kSceneName), nullptr);
    // The popup was added on top, so its close must leave the scene beneath loaded.
    EXPECT_TRUE(SceneManager::IsLoaded(kFixtureScene));
}

TEST_F(UiPopupTest, AQuietCloseUnloadsWithoutTheClick) {
    auto* pop = Open<ProbePopup>(ProbePopup::kSceneName);
    ASSERT_NE(pop, nullptr);
    pop->Close(false);
    m_Harness->Step();
    EXPECT_TRUE(m_Harness->PlayedClips().empty());
    EXPECT_FALSE(SceneManager::IsLoaded(ProbePopup::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Dlg_A3);
}

TEST_F(UiPopupTest, ALoadThatReplacesEveryScenePutsTheFlagDown) {
    ASSERT_NE(Open<ProbePopup>(ProbePopup::kSceneName), nullptr);
    ASSERT_TRUE(GolfDocment::gViewDlg.m_Dlg_A3);
    // Without the additive mode this load removes the popup without ClosePopup ever being called.
    // The flag must be down with no Step in between, or it would report a popup that is gone.
    ASSERT_TRUE(SceneManager::LoadSceneNow(kFixtureScene));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Dlg_A3);
    EXPECT_FALSE(SceneManager::IsLoaded(ProbePopup::kSceneName));
}

TEST_F(UiPopupTest, TheWayToTheMainMenuSetsSelectAndNoAndReplacesEveryScene) {
    // Both modes start away from the values expected below, so the test cannot pass on leftovers.
    GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
    GolfDocment::gPlay.m_GameMode = _GolfLib::_GAME_MODE::GATEBALL_COURT1;
    auto* pop = Open<ProbePopup>(ProbePopup::kSceneName);
    ASSERT_NE(pop, nullptr);
    pop->Leave();
    m_Harness->Step();
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode, _GolfLib::_VIEW_MODE::SELECT);
    EXPECT_EQ(GolfDocment::gPlay.m_GameMode, _GolfLib::_GAME_MODE::NO);
    EXPECT_TRUE(SceneManager::IsLoaded(UiPopup::kMainMenuScene));
    // The fixture scene goes too, unlike after a plain close.
    EXPECT_FALSE(SceneManager::IsLoaded(kFixtureScene));
    EXPECT_FALSE(SceneManager::IsLoaded(ProbePopup::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Dlg_A3);
}

TEST_F(UiPopupTest, TheRootSitsOnThePopupLayerAboveTheScene) {
    auto* pop = Open<ProbePopup>(ProbePopup::kSceneName);
    ASSERT_NE(pop, nullptr);
    const Canvas* canvas = pop->gameObject()->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), WidgetKit::kPopupOrder);
    EXPECT_TRUE(m_Harness->IsShown("ProbePopup/Dim"));
    // The popup covers the scene with its dim layer but does not replace it.
    EXPECT_TRUE(SceneManager::IsLoaded(kFixtureScene));
}

TEST(UiPopupLangText, LanguagesOneToFourHaveTheirOwnEntryAnyOtherEnglish) {
    // The entries stand in the order of the language numbers, so 2 picks "ja". 5 is just past the
    // end, and -1 and the values near the limits of int must not be used as an index.
    const UiPopup::LangTable table{"en", "ko", "ja", "zh", "tw"};
    const struct {
        int lang;
        const char* text;
    } cases[] = {{0, "en"}, {1, "ko"}, {2, "ja"},  {3, "zh"},           {4, "tw"},
                 {5, "en"}, {7, "en"}, {-1, "en"}, {-2147483647, "en"}, {2147483647, "en"}};
    for (const auto& c : cases) {
        EXPECT_EQ(UiPopup::LangText(c.lang, table), c.text) << c.lang;
    }
}

}  // namespace
}  // namespace ui_test
