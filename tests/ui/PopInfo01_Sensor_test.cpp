/*
 * Checks that the information popup shows the version and battery gauge of the active sensor, and
 * empty values when no sensor is active. The supervisor fixture boots the sensor link first, then
 * the popup is loaded additively and its texts are compared with the link's own answers.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/SceneManager.h"
#include "platform/widgets/Text.h"
#include "sensor/SupervisorFixture.h"
#include "ui/PopInfo01.h"
#include "ui/UiScenes.h"

namespace {

using _GolfLib::GolfDocment;

// The information popup over the persistent root with the sensor link of the app.
class InfoSensorTest : public sensor_test::SupervisorTest {
  protected:
    void SetUp() override {
        SupervisorTest::SetUp();
        RegisterUiScenes();
    }
    // Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value;
    // a missing root object gives null, which callers assert on.
    PopInfo01* OpenInfo() {
        EXPECT_TRUE(SceneManager::LoadSceneNow(PopInfo01::kSceneName, LoadSceneMode::Additive));
        Step();
        GameObject* root = GameObject::Find(PopInfo01::kSceneName);
        return root != nullptr ? root->GetComponent<PopInfo01>() : nullptr;
    }
};

TEST_F(InfoSensorTest, TheActiveSensorsReportedVersionAndBatteryShow) {
    BootToLoop();
    SimulatedSensor& sensor = Active(1);
    Step(8);
    const int gauge = Link().GetBatteryGauge(sensor.ID());
    // A gauge above zero ensures the battery text compared below is a real reading.
    ASSERT_GT(gauge, 0);
    PopInfo01* pop = OpenInfo();
    ASSERT_NE(pop, nullptr);
    // The link keeps the version as its frame buffer holds it, padding included.
    EXPECT_EQ(pop->m_Buletooth[1]->text(), Link().GetDeviceVersion(sensor.ID()));
    EXPECT_EQ(pop->m_Buletooth[1]->text().rfind("V102", 0), 0u);
    EXPECT_EQ(pop->m_Battery[1]->text(), std::to_string(gauge));
}

TEST_F(InfoSensorTest, ALinkWithoutAnActiveSensorShowsEmptyValues) {
    BootToLoop();
    ASSERT_FALSE(Link().GetActiveID().has_value());
    PopInfo01* pop = OpenInfo();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->m_Buletooth[1]->text(), "");
    EXPECT_EQ(pop->m_Battery[1]->text(), "");
}

}  // namespace
