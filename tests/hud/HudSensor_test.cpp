/*
 * Presses the score button and the Bluetooth button of the HUD panels against a simulated sensor,
 * and checks what reaches the sensor and which popup opens. The fixture brings the link up by
 * scanning, connecting and selecting the sensor, then empties its write log so that a test sees
 * only the commands it caused. Both tests run three half-second frames before touching a panel.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "hud/GameModeDlg_StatusBar03.h"
#include "hud/GameModeDlg_Title01.h"
#include "platform/ble/BleCentral.h"
#include "platform/ble/SimulatedCentral.h"
#include "platform/os/SleepService.h"
#include "sensor/BT_ManagerScript.h"

namespace hud_test {
namespace {

// The panels with a sensor link holding one simulated sensor, listed, authenticated and
// active, its clock held so that nothing streams by itself.
class HudSensorTest : public HudTest {
  protected:
    // The simulated central is installed before the link component is created, and the sensor is
    // added before the scan that has to find it. The frames after Scan and Connect let the link
    // come up; the clock is held only once they have run.
    void SetUp() override {
        HudTest::SetUp();
        m_Central = std::make_shared<SimulatedCentral>();
        BleCentral::Install(m_Central);
        m_Link = GameObject::Create("SensorObject")->AddComponent<BT_ManagerScript>();
        GolfDocment::m_SenMgr = Handle<BT_ManagerScript>(m_Link);
        SimulatedSensorDef def;
        def.m_ID = "5C:F3:70:00:00:01";
        def.m_Name = "A0000001";
        m_Sensor = &m_Central->AddSensor(std::move(def));
        m_Link->Scan();
        m_Harness->Step();
        m_Link->Connect(m_Sensor->ID());
        m_Harness->Step(3);
        m_Central->SetFollowEngineClock(false);
        ASSERT_TRUE(m_Link->SetActiveID(m_Sensor->ID()));
        m_Sensor->ClearWrites();
    }
    void TearDown() override {
        // The sleep hook of the score test captures that test's locals by reference, so it must
        // not outlive the test.
        SleepService::Install({});
        HudTest::TearDown();
    }

    std::shared_ptr<SimulatedCentral> m_Central;
    BT_ManagerScript* m_Link = nullptr;
    SimulatedSensor* m_Sensor = nullptr;
};

TEST_F(HudSensorTest, ScoreTapWithAnArmedSwingStopsTheStreamWaitsAndSwitchesTheLampOff) {
    GolfDocment::gOption.m_BlueTooth_LinkPlay = true;
    Load(kCourtScene);
    Move(0.5f, 3);
    auto* title = Panel<GameModeDlg_Title01>("COURT");
    ASSERT_NE(title, nullptr);
    ASSERT_FALSE(title->m_AniUse);
    // What the sensor had received when the wait came.
    std::vector<std::string> beforeWait;
    std::vector<std::chrono::milliseconds> waits;
    // The hook stands in for the real wait. Copying the writes at that moment proves the order:
    // MDST before the 20 ms wait, RLOFF only after it.
    SleepService::Install([&](std::chrono::milliseconds d) {
        waits.push_back(d);
        beforeWait = m_Sensor->Writes();
    });
    GolfDocment::m_SenData.m_Ready_State = 1;
    title->ButClick_Score();
    EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(20)}));
    EXPECT_EQ(beforeWait, (std::vector<std::string>{"MDST\r"}));
    EXPECT_EQ(m_Sensor->Writes(), (std::vector<std::string>{"MDST\r", "RLOFF\r"}));
    EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 0);
    EXPECT_EQ(Clicks(), 1);
    Move(0.0f);
    EXPECT_TRUE(SceneManager::IsLoaded("PopScoreCard3"));
}

TEST_F(HudSensorTest, TheSensorPanelShowsTheActiveSensorAndItsButtonDropsEveryLink) {
    GolfDocment::gOption.m_BlueTooth_LinkPlay = true;
    Load(kPracticeScene);
    Move(0.5f, 3);
    auto* panel = Panel<GameModeDlg_StatusBar03>("PRACTICE");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->m_Bluetooth_Img[1].get()->activeSelf());
    EXPECT_FALSE(panel->m_Bluetooth_Img[0].get()->activeSelf());
    panel->ButClick_Bluetooth();
    EXPECT_FALSE(m_Link->HasActiveID());
    EXPECT_EQ(Clicks(), 1);
    Move(0.0f);
    EXPECT_TRUE(SceneManager::IsLoaded("PopBlueTooth1"));
    // The active ID is gone right after the click, but the connection is given a second of frames
    // to drop.
    m_Harness->StepSeconds(1.0f);
    EXPECT_FALSE(m_Sensor->Connected());
}

}  // namespace
}  // namespace hud_test
