/*
 * Drives the shot clock of GateBallProcessor_BallMain against a simulated sensor, one round with
 * the sensor armed and one without. A round puts a new link and its settings into the global
 * GolfDocment state, makes the first player's ball READY and calls the clock until time is over.
 * The result is then read from what the sensor received, from the recorded sleeps and from the
 * shared ready state.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "gateball/GateBallProcessor_BallMain.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "platform/os/ScopedSleepRecorder.h"
#include "sensor/SensorLinkFixture.h"

namespace {

using namespace sensor_test;
using namespace _GolfLib;

class ShotClockSensorTest : public SensorLinkFixture {};

// When the shot clock runs out the armed sensor stops streaming, waits 20 ms and switches its
// ready lamp off; without an armed sensor nothing is sent.
TEST_F(ShotClockSensorTest, ExpiryDisarmsTheSensor) {
    for (const int armed : {1, 0}) {
        CreateLink();
        SimulatedSensor& sensor = LinkActive(Def(1));
        GolfDocment::m_SenMgr = m_Link;
        auto* main = GameObject::Create("Turn")->AddComponent<GateBallProcessor_BallMain>();
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_COURT1;
        GolfDocment::gOption.m_GateBall_TimeUser = 10;
        GolfDocment::gPlay.m_TimeMove = 0.3f;
        GolfDocment::m_SenData.m_Ready_State = armed;
        GolfUser& user = *GolfDocment::gUser.UserData_GetSlot(0);
        user.GetBallData().SetState(static_cast<int>(_BALL_STATE::READY));
        // Has to exist before the clock is stepped, because the wait made during expiry is read
        // back from it.
        ScopedSleepRecorder sleeps;
        // With a limit of 10 and 0.3 per call, 33 calls give 9.9 and the 34th gives 10.2, so
        // expiry falls on the last pass of this loop.
        for (int frame = 0; frame < 34; ++frame) {
            main->BallState_ReadyTimes(user, user.GetBallData());
        }
        ASSERT_TRUE(user.m_GateBall_TimeOver);
        const std::string at = "armed " + std::to_string(armed);
        if (armed != 0) {
            EXPECT_EQ(sensor.Writes(), (std::vector<std::string>{"MDST\r", "RLOFF\r"})) << at;
            EXPECT_EQ(sleeps.Requests(),
                      (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(20)}))
                << at;
        } else {
            EXPECT_TRUE(sensor.Writes().empty()) << at;
            EXPECT_TRUE(sleeps.Requests().empty()) << at;
        }
        EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State, 0) << at;
    }
}

}  // namespace
