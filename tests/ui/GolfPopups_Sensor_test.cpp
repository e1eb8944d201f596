/*
 * Drives the settings' sensor page and the club-select popup with a simulated sensor, so that key
 * presses and registry entries take the real path through the link and the supervisor to the
 * widgets. The fixture adds the golf scenes to the supervisor's environment and offers helpers to
 * reach the sensor page and to click a key. Tests boot to the supervisor's loop first and then
 * step frames, because the effects are read after a step.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/GolfGameMode.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Text.h"
#include "sensor/SupervisorFixture.h"
#include "ui/GolfUiScenes.h"
#include "ui/OptionMain.h"
#include "ui/OptionMain_BlueTooth.h"
#include "ui/PopClubSelect.h"

namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::GolfDocment;

// The golf settings' sensor page and the club-select popup over the persistent root with the
// app's sensor link and supervisor.
class GolfSensorPopupsTest : public sensor_test::SupervisorTest {
  protected:
    // The base sets up the link and supervisor first; the golf scenes are registered on top so
    // that tests can load them by name.
    void SetUp() override {
        SupervisorTest::SetUp();
        RegisterGolfUiScenes();
    }
    // Goes through the settings screen as a user does: load it, let it start for a step, then
    // choose list entry 1, whose view is tab 1. Answers null if the screen is not found, so
    // callers assert the result before using it.
    OptionMain_BlueTooth* OpenSensorPage() {
        EXPECT_TRUE(SceneManager::LoadSceneNow(OptionMain::kSceneName, LoadSceneMode::Additive));
        Step();
        GameObject* root = GameObject::Find(OptionMain::kSceneName);
        auto* screen = root != nullptr ? root->GetComponent<OptionMain>() : nullptr;
        if (screen == nullptr) {
            return nullptr;
        }
        screen->List_ButClick(1);
        Step();
        return screen->m_TabView[1]->GetComponent<OptionMain_BlueTooth>();
    }
    // The step between press and release lets the supervisor see the key down, and the last step
    // lets it handle the release. The press lasts one step, far below the 2 s hold that opens the
    // popup.
    void Click(SimulatedSensor& sensor, int key) {
        sensor.PressKey(key);
        Step();
        sensor.ReleaseKey(key);
        Step();
    }
};

TEST_F(GolfSensorPopupsTest, SensorRowsShowTheRegistryAndTheConnectedSensorsVersion) {
    BootToLoop();
    SimulatedSensor& sensor = Active(1);
    // This second sensor is put in the registry but never connected, so its row must show the name
    // with an empty version.
    GolfDocment::m_SenInfo.BlueTooth_SensorList_ADD("A0000009", "5C:F3:70:00:00:09");
    Step(8);
    OptionMain_BlueTooth* page = OpenSensorPage();
    ASSERT_NE(page, nullptr);
    // The expected text comes from the link itself, and it must not be empty: otherwise row 0
    // would look just like the unconnected row 1.
    const auto version = Link().GetDeviceVersion(sensor.ID());
    ASSERT_TRUE(version.has_value());
    EXPECT_FALSE(version->empty());
    EXPECT_TRUE(page->m_ListObj[0]->activeSelf());
    EXPECT_EQ(page->m_ListCap[0]->text(), "A0000001");
    EXPECT_EQ(page->m_ListVer[0]->text(), *version);
    EXPECT_TRUE(page->m_ListObj[1]->activeSelf());
    EXPECT_EQ(page->m_ListCap[1]->text(), "A0000009");
    EXPECT_EQ(page->m_ListVer[1]->text(), "");  // not connected
    for (int i = 2; i < OptionMain_BlueTooth::kRows; ++i) {
        EXPECT_FALSE(page->m_ListObj[i]->activeSelf()) << i;
    }
}

TEST_F(GolfSensorPopupsTest, AnEmptyRegistryHidesEveryRow) {
    BootToLoop();
    // Emptied before the page opens, so that the page fills its rows from a registry without
    // entries and has to blank the captions too.
    GolfDocment::m_SenInfo.m_BlueTooth_SensorList.clear();
    OptionMain_BlueTooth* page = OpenSensorPage();
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < OptionMain_BlueTooth::kRows; ++i) {
        EXPECT_FALSE(page->m_ListObj[i]->activeSelf()) << i;
        EXPECT_EQ(page->m_ListCap[i]->text(), "");
    }
}

// Key 1 held past 2 s opens the popup; the first click after it only counts; key 3 moves forward,
// key 1 back; key 2 picks and the ball asks to be readied with the club.
TEST_F(GolfSensorPopupsTest, TheSensorKeysOpenMoveAndPick) {
    // Club 43 is the last one before the putter, so two forward moves are enough to cross the end
    // of the ring.
    PlayView(_GAME_MODE::GAME_STROKE, 43);
    GolfDocment::gUser.m_UserData[0].m_Enable_Play = true;
    BootToLoop();
    SimulatedSensor& sensor = Active(1);
    Step(4);
    sensor.PressKey(1);
    Step(8);  // 2 s held: not yet
    ASSERT_FALSE(SceneManager::IsLoaded(PopClubSelect::kSceneName));
    Step();  // 2.25 s
    ASSERT_TRUE(SceneManager::IsLoaded(PopClubSelect::kSceneName));
    // The opening press has to end before the clicks below, which start with a press of their own.
    sensor.ReleaseKey(1);
    Step();
    ASSERT_TRUE(GolfDocment::gViewDlg.m_Pop_ClubSelect);
    auto* pop = GameObject::Find(PopClubSelect::kRootName)->GetComponent<PopClubSelect>();
    ASSERT_EQ(pop->m_ClubKeyNum, 43);
    Click(sensor, 3);  // the supervisor lets the first click after opening only count
    EXPECT_EQ(pop->m_ClubKeyNum, 43);
    // Two moves forward go 43, 51, 1 and so wrap past the putter; the two moves back retrace 51
    // and 43.
    Click(sensor, 3);
    EXPECT_EQ(pop->m_ClubKeyNum, 51);
    Click(sensor, 3);
    EXPECT_EQ(pop->m_ClubKeyNum, 1);
    Click(sensor, 1);
    EXPECT_EQ(pop->m_ClubKeyNum, 51);
    Click(sensor, 1);
    EXPECT_EQ(pop->m_ClubKeyNum, 43);
    Click(sensor, 2);
    const _GolfLib::GolfBall& ball = GolfDocment::gUser.m_UserData[0].m_BallData;
    // The walk ends on the club it began with, so the number alone does not prove the pick; the
    // choice and ready flags below do.
    EXPECT_EQ(ball.m_Club, 43);
    EXPECT_TRUE(ball.m_ClubChoice);
    EXPECT_TRUE(ball.m_Event_Ready);
    EXPECT_FALSE(SceneManager::IsLoaded(PopClubSelect::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_ClubSelect);
}

}  // namespace
