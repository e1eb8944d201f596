#include <gtest/gtest.h>

#include "gateball/GateBallMenuScenes.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/KeyCode.h"
#include "sensor/SupervisorFixture.h"
#include "shell/ShellScenes.h"
#include "ui/PopExitGame.h"
#include "ui/UiScenes.h"

namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;

// The exit dialog driven by the sensor keys through the supervisor, as in play: key 3 held
// opens it, its release only counts, keys 1 and 3 turn the choice over and key 2 confirms.
class ExitKeysTest : public sensor_test::SupervisorTest {
  protected:
    void SetUp() override {
        SupervisorTest::SetUp();
        RegisterShellScenes();
        RegisterGateBallMenuScenes();  // Yes in play goes back to the main menu
        RegisterUiScenes();
    }
    void OpenInPlay() {
        PlayView(_GAME_MODE::GATEBALL_COURT1);
        BootToLoop();
        m_Sensor = &Active(1);
        Step(4);
        m_Sensor->PressKey(3);
        Step(10);
        ASSERT_TRUE(SceneManager::IsLoaded(PopExitGame::kSceneName));
        m_Sensor->ReleaseKey(3);
        Step();
        ASSERT_TRUE(GolfDocment::gViewDlg.m_Pop_GameExit);
        ASSERT_EQ(GolfDocment::gPlay.m_GameExit_KeyNum, 1);
    }
    void Click(int key) {
        m_Sensor->PressKey(key);
        Step();
        m_Sensor->ReleaseKey(key);
        Step();
    }
    SimulatedSensor* m_Sensor = nullptr;
};

TEST_F(ExitKeysTest, KeyTwoRightAfterOpeningClosesTheDialog) {
    OpenInPlay();
    Click(2);
    EXPECT_FALSE(SceneManager::IsLoaded(PopExitGame::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_GameExit);
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode, _VIEW_MODE::PLAY);
}

TEST_F(ExitKeysTest, KeyOneThenKeyTwoConfirmsYes) {
    OpenInPlay();
    Click(1);
    EXPECT_EQ(GolfDocment::gPlay.m_GameExit_KeyNum, 0);
    Click(2);
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode, _VIEW_MODE::SELECT);
    EXPECT_EQ(GolfDocment::gPlay.m_GameMode, _GAME_MODE::NO);
    EXPECT_TRUE(SceneManager::IsLoaded(PopExitGame::kMainMenuScene));
    EXPECT_FALSE(SceneManager::IsLoaded(PopExitGame::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_GameExit);
}

// The back key: two presses open the dialog; while it is open presses do nothing; after No
// the count starts again from 0.
TEST_F(ExitKeysTest, AfterNoTwoMoreBackPressesAreNeeded) {
    BootToLoop();
    m_Harness->PressKey(KeyCode::Escape);
    m_Harness->PressKey(KeyCode::Escape);
    Step();
    ASSERT_TRUE(SceneManager::IsLoaded(PopExitGame::kSceneName));
    ASSERT_TRUE(GolfDocment::gViewDlg.m_Pop_GameExit);
    m_Harness->PressKey(KeyCode::Escape);
    EXPECT_EQ(GolfDocment::gAndroid.m_BackCount, 0);
    GameObject::Find(PopExitGame::kRootName)->GetComponent<PopExitGame>()->Button_ClickNo();
    Step();
    ASSERT_FALSE(SceneManager::IsLoaded(PopExitGame::kSceneName));
    m_Harness->PressKey(KeyCode::Escape);
    Step();
    EXPECT_FALSE(SceneManager::IsLoaded(PopExitGame::kSceneName));
    EXPECT_EQ(GolfDocment::gAndroid.m_BackCount, 1);
    m_Harness->PressKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(SceneManager::IsLoaded(PopExitGame::kSceneName));
}

}  // namespace
