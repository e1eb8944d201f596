/*
 * Drives the exit dialog through its opening, its captions and its two answers. Yes requests an
 * application quit when the view is SELECT but returns to the main menu when it is PLAY, while No
 * removes just the dialog. OpenDialog writes the view and game mode into the GolfDocment globals
 * before the scene opens, and the tests then answer by a tap, a direct call or a named message.
 * Outcomes are read back from those globals, the loaded scenes, PlatformInfo and the harness's
 * list of played clips.
 */
#include "ui/PopExitGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/os/PlatformInfo.h"
#include "platform/widgets/Text.h"

namespace ui_test {
namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;

class PopExitGameTest : public UiTest {
  protected:
    // Both modes are written before opening so the dialog starts from a matching pair: PLAY goes
    // with GATEBALL_COURT1, any other view with NO.
    PopExitGame* OpenDialog(_VIEW_MODE view) {
        GolfDocment::gPlay.m_ViewMode = view;
        GolfDocment::gPlay.m_GameMode =
            view == _VIEW_MODE::PLAY ? _GAME_MODE::GATEBALL_COURT1 : _GAME_MODE::NO;
        return Open<PopExitGame>(PopExitGame::kSceneName, PopExitGame::kRootName);
    }
    // This overload of is_empty throws if the folder does not exist, so a missing data folder
    // cannot pass as an empty one.
    static bool FolderEmpty(const std::filesystem::path& folder) {
        return std::filesystem::is_empty(folder);
    }
};

TEST_F(PopExitGameTest, OpeningStartsTheKeysOnNoAndResetsTheBackCounter) {
    // Both seeds differ from the values expected below (0 against 1, 1 against 0), so the checks
    // fail unless opening writes both fields.
    GolfDocment::gPlay.m_GameExit_KeyNum = 0;
    GolfDocment::gAndroid.m_BackCount = 1;
    PopExitGame* pop = OpenDialog(_VIEW_MODE::SELECT);
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_GameExit);
    EXPECT_EQ(GolfDocment::gPlay.m_GameExit_KeyNum, 1);
    EXPECT_EQ(GolfDocment::gAndroid.m_BackCount, 0);
    EXPECT_TRUE(m_Harness->PlayedClips().empty());
}

TEST_F(PopExitGameTest, TheKeyHighlightIsHiddenEveryFrame) {
    PopExitGame* pop = OpenDialog(_VIEW_MODE::SELECT);
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(pop->m_KeyMesh.exists());
    EXPECT_FALSE(pop->m_KeyMesh->activeSelf());
    for (const int choice : {0, 1}) {
        GolfDocment::gPlay.m_GameExit_KeyNum = choice;
        // Switched on by hand so that the inactive state after the step can only come from the
        // dialog's own frame work, whichever answer is chosen.
        pop->m_KeyMesh->SetActive(true);
        m_Harness->Step();
        EXPECT_FALSE(pop->m_KeyMesh->activeSelf()) << choice;
    }
}

TEST_F(PopExitGameTest, CaptionsByLanguage) {
    struct Case {
        int lang;
        const char* question;
        const char* yes;
        const char* no;
    };
    // Language indexes 0 to 4 have their own rows; 5 and -1 lie just outside that range and expect
    // the English texts.
    const Case cases[] = {
        {0, "Do you want to finish a Game?", "YES", "NO"},
        {1, "게임을 종료하시겠습니까?", "예", "아니오"},
        {2, "ゲームを終了しますか？", "はい", "いいえ"},
        {3, "比赛结束吗?", "是", "不是"},
        {4, "您要結束比賽嗎？", "是", "不是"},
        {5, "Do you want to finish a Game?", "YES", "NO"},
        {-1, "Do you want to finish a Game?", "YES", "NO"},
    };
    for (const Case& c : cases) {
        // gtest has already run SetUp once, so each row first tears that fixture down and builds a
        // new one. The language is set before opening, when the captions are to be chosen.
        TearDown();
        SetUp();
        GolfDocment::gPlay.SetLangMode(c.lang);
        PopExitGame* pop = OpenDialog(_VIEW_MODE::SELECT);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->m_MsgText->text(), c.question) << c.lang;
        EXPECT_EQ(pop->m_ButYes->text(), c.yes) << c.lang;
        EXPECT_EQ(pop->m_ButNo->text(), c.no) << c.lang;
    }
}

TEST_F(PopExitGameTest, YesInTheMainMenuAsksToQuitAndWritesNothing) {
    ASSERT_NE(OpenDialog(_VIEW_MODE::SELECT), nullptr);
    // Checked before the tap as well, so that a file written by the opening is not mistaken for
    // one written by Yes.
    ASSERT_TRUE(FolderEmpty(m_Data));
    ASSERT_TRUE(m_Harness->TapWidget("POP_EXIT_GAME/Panel/ButYes"));
    EXPECT_TRUE(PlatformInfo::QuitRequested());
    EXPECT_EQ(PlatformInfo::ExitCode(), 0);
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    EXPECT_TRUE(FolderEmpty(m_Data));  // no option file, no language file
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode, _VIEW_MODE::SELECT);
}

TEST_F(PopExitGameTest, YesInPlayAbandonsTheGameForTheMainMenu) {
    PopExitGame* pop = OpenDialog(_VIEW_MODE::PLAY);
    ASSERT_NE(pop, nullptr);
    pop->Button_ClickYes();
    m_Harness->Step();
    EXPECT_FALSE(PlatformInfo::QuitRequested());
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode, _VIEW_MODE::SELECT);
    EXPECT_EQ(GolfDocment::gPlay.m_GameMode, _GAME_MODE::NO);
    EXPECT_TRUE(SceneManager::IsLoaded(UiPopup::kMainMenuScene));
    // The fixture scene disappears along with the dialog, so the main menu replaces what was
    // loaded instead of being added on top.
    EXPECT_FALSE(SceneManager::IsLoaded(kFixtureScene));
    EXPECT_FALSE(SceneManager::IsLoaded(PopExitGame::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_GameExit);
}

TEST_F(PopExitGameTest, NoClosesOnlyTheDialog) {
    for (const _VIEW_MODE view : {_VIEW_MODE::SELECT, _VIEW_MODE::PLAY}) {
        TearDown();
        SetUp();
        ASSERT_NE(OpenDialog(view), nullptr);
        ASSERT_TRUE(m_Harness->TapWidget("POP_EXIT_GAME/Panel/ButNo"));
        m_Harness->Step();
        EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
        EXPECT_FALSE(SceneManager::IsLoaded(PopExitGame::kSceneName));
        EXPECT_TRUE(SceneManager::IsLoaded(kFixtureScene));
        EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_GameExit);
        // Together with the fixture scene still being loaded, the unchanged view is what sets No
        // apart from Yes in play.
        EXPECT_EQ(GolfDocment::gPlay.m_ViewMode, view);
        EXPECT_FALSE(PlatformInfo::QuitRequested());
    }
}

TEST_F(PopExitGameTest, TheNamedMessagesAnswerAsTheButtons) {
    ASSERT_NE(OpenDialog(_VIEW_MODE::PLAY), nullptr);
    GameObject::Find(PopExitGame::kRootName)->SendMessage("Button_ClickNo");
    m_Harness->Step();
    EXPECT_FALSE(SceneManager::IsLoaded(PopExitGame::kSceneName));
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode, _VIEW_MODE::PLAY);

    // The No message closed the first dialog, so a second one is needed for the remaining
    // messages.
    ASSERT_NE(OpenDialog(_VIEW_MODE::PLAY), nullptr);
    // A name the dialog does not know must leave it open; the Yes message that follows shows it
    // still answers afterwards.
    GameObject::Find(PopExitGame::kRootName)->SendMessage("Other");
    m_Harness->Step();
    EXPECT_TRUE(SceneManager::IsLoaded(PopExitGame::kSceneName));
    GameObject::Find(PopExitGame::kRootName)->SendMessage("Button_ClickYes");
    m_Harness->Step();
    EXPECT_TRUE(SceneManager::IsLoaded(UiPopup::kMainMenuScene));
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode, _VIEW_MODE::SELECT);
}

}  // namespace
}  // namespace ui_test
