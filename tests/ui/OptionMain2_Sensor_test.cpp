/*
 * Checks what the sensor page of the settings shows for the state of the sensor link. The base
 * fixture boots the app's persistent root, the settings scene is loaded on top of it, and the page
 * is reached through its tab. With an active sensor the page must repeat the versions the link
 * reports for that sensor's ID; without one the values are blank.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/SceneManager.h"
#include "platform/widgets/Text.h"
#include "sensor/SupervisorFixture.h"
#include "ui/OptionMain2.h"
#include "ui/OptionMain2_View2.h"
#include "ui/SettingsScenes.h"

namespace {

using _GolfLib::GolfDocment;

// The settings' sensor page over the persistent root with the sensor link of the app.
class OptionSensorTest : public sensor_test::SupervisorTest {
  protected:
    void SetUp() override {
        // The base SetUp runs first, and the settings scenes must be registered before a test
        // loads them.
        SupervisorTest::SetUp();
        RegisterSettingsScenes();
    }
    // Returns null when the screen is not found, which callers must check. The frame after
    // choosing tab 2 lets the page run before its texts are read.
    OptionMain2_View2* OpenSensorPage() {
        EXPECT_TRUE(SceneManager::LoadSceneNow(OptionMain2::kSceneName, LoadSceneMode::Additive));
        Step();
        GameObject* root = GameObject::Find(OptionMain2::kSceneName);
        auto* screen = root != nullptr ? root->GetComponent<OptionMain2>() : nullptr;
        if (screen == nullptr) {
            return nullptr;
        }
        screen->Tab_Select(2);
        Step();
        return screen->m_View_Mesh[2]->GetComponent<OptionMain2_View2>();
    }
    static bool Shown(const OptionMain2_View2* page, int row) {
        return page->m_LineMesh[row]->activeSelf();
    }
};

TEST_F(OptionSensorTest, TheActiveSensorsVersionsShowWithSensorPlayOn) {
    BootToLoop();
    SimulatedSensor& sensor = Active(1);
    Step(8);
    ASSERT_TRUE(GolfDocment::gOption.m_BlueTooth_LinkPlay);
    OptionMain2_View2* page = OpenSensorPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_SenerPlay[0]->text(), "Using Sensors");
    EXPECT_EQ(page->m_SenerPlay[1]->text(), "YES");
    EXPECT_EQ(page->m_Version[0]->text(), "Version");
    EXPECT_EQ(page->m_Firmware[0]->text(), "Firmware");
    const auto device = Link().GetDeviceVersion(sensor.ID());
    const auto firmware = Link().GetBTFWVersion(sensor.ID());
    ASSERT_TRUE(device.has_value());
    ASSERT_TRUE(firmware.has_value());
    // Without these two checks, blank captions would match blank versions and the test would prove
    // nothing.
    EXPECT_FALSE(device->empty());
    EXPECT_FALSE(firmware->empty());
    EXPECT_EQ(page->m_Version[1]->text(), *device);
    EXPECT_EQ(page->m_Firmware[1]->text(), *firmware);
    EXPECT_TRUE(Shown(page, 0));
    EXPECT_TRUE(Shown(page, 1));
    EXPECT_TRUE(Shown(page, 2));
}

TEST_F(OptionSensorTest, WithoutAnActiveSensorOrSensorPlayTheValuesAndRowsStayEmpty) {
    BootToLoop();
    ASSERT_FALSE(Link().GetActiveID().has_value());
    GolfDocment::gOption.m_BlueTooth_LinkPlay = false;
    GolfDocment::gPlay.SetLangMode(1);
    OptionMain2_View2* page = OpenSensorPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_SenerPlay[1]->text(), "미사용");
    EXPECT_EQ(page->m_Firmware[0]->text(), "펌웨이");
    EXPECT_EQ(page->m_Version[1]->text(), "");
    EXPECT_EQ(page->m_Firmware[1]->text(), "");
    EXPECT_TRUE(Shown(page, 0));
    // Sensor play was off before the page opened, which hides rows 1 and 2 and leaves row 0.
    EXPECT_FALSE(Shown(page, 1));
    EXPECT_FALSE(Shown(page, 2));
}

}  // namespace
