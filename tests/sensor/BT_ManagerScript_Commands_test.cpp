/*
 * Checks the text commands the link writes to a sensor by reading back what the simulated sensor
 * received. A table pairs byte strings with the calls that should produce them, and two tests walk
 * it: with an active sensor each call must give its one write, and without one nothing may go out.
 * The other tests cover calls that name a sensor by ID, and the streaming and data-mode state the
 * commands leave behind. Writes pile up in the simulated sensor, so tests clear them before the
 * calls they measure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SensorLinkFixture.h"

namespace {

using namespace sensor_test;

struct ActiveCommand {
    const char* bytes;
    std::function<void(BT_ManagerScript&)> send;
};

// Built on the first call and then shared, so the entries hold no link; each lambda works on the
// m_Link of the running test, passed as its argument.
const std::vector<ActiveCommand>& ActiveCommands() {
    static const std::vector<ActiveCommand> commands = {
        {"MDRQ\r", [](BT_ManagerScript& m) { m.RequestMotionData(); }},
        {"MDST\r", [](BT_ManagerScript& m) { m.StopMotionData(); }},
        {"RLON\r", [](BT_ManagerScript& m) { m.SetReadyLED_On(); }},
        {"RLOFF\r", [](BT_ManagerScript& m) { m.SetReadyLED_Off(); }},
        {"RNGB\r", [](BT_ManagerScript& m) { m.RunningBall(); }},
        {"PWOFF\r", [](BT_ManagerScript& m) { m.PowerOff(); }},
        {"CHMD1\r", [](BT_ManagerScript& m) { m.ChangeMode1(); }},
        {"CHMD2\r", [](BT_ManagerScript& m) { m.ChangeMode2(); }},
        {"CHMD3\r", [](BT_ManagerScript& m) { m.ChangeMode3(); }},
        {"CHMD4\r", [](BT_ManagerScript& m) { m.ChangeMode4(); }},
        {"CHMD5\r", [](BT_ManagerScript& m) { m.ChangeMode5(); }},
        {"CHMD6\r", [](BT_ManagerScript& m) { m.ChangeMode6(); }},
        {"CHMD7\r", [](BT_ManagerScript& m) { m.ChangeMode7(); }},
        {"CHMD8\r", [](BT_ManagerScript& m) { m.ChangeMode8(); }},
        {"CHMD9\r", [](BT_ManagerScript& m) { m.ChangeMode9(); }},
    };
    return commands;
}

class CommandsTest : public SensorLinkFixture {};

TEST_F(CommandsTest, EachActiveCommandIsOneWriteOfItsExactBytes) {
    // The simulated sensor would switch off on "PWOFF"; the bytes are what matters here.
    SimulatedSensor& s = LinkActive(Def(1));
    for (const ActiveCommand& c : ActiveCommands()) {
        s.ClearWrites();
        c.send(*m_Link);
        EXPECT_EQ(s.Writes(), (std::vector<std::string>{c.bytes})) << c.bytes;
        // Switching off loses the active sensor, and the commands after "PWOFF" in the table would
        // then go nowhere. Three steps take the new connection through recognition and
        // authentication.
        if (!s.Connected()) {
            s.PowerOn();
            s.ClearWrites();
            Step();  // the disconnection clears the active sensor; link it again
            m_Link->Connect(s.ID());
            Step(3);
            ASSERT_TRUE(m_Link->SetActiveID(s.ID()));
        }
    }
}

TEST_F(CommandsTest, CommandsToAGivenSensorGoToThatSensorOnly) {
    SimulatedSensor& active = LinkActive(Def(1));
    SimulatedSensor& other = Link(Def(2, SimulatedProfile::MLDP));
    other.ClearWrites();
    m_Link->FindDevice(other.ID());
    m_Link->RequestBatteryGauge(other.ID());
    m_Link->RequestDeviceVersion(other.ID());
    m_Link->FindDevice("unlisted");
    m_Link->RequestBatteryGauge("");
    // Five calls give three writes: the unlisted and the empty ID match no sensor.
    EXPECT_EQ(other.Writes(), (std::vector<std::string>{"FNDD\r", "BGRQ\r", "DVRQ\r"}));
    EXPECT_TRUE(active.Writes().empty());
}

TEST_F(CommandsTest, StreamingAndModeCommandsSetTheirState) {
    SimulatedSensor& s = LinkActive(Def(1));
    m_Link->RequestMotionData();
    EXPECT_TRUE(m_Link->IsDataSending());
    Notify(s.ID(), DFrame(1, 1, 2, 3, 4));
    Notify(s.ID(), AFrame(2, 1, 2, 3, 4, 5, 6, 7));
    ASSERT_EQ(m_Link->GetQuaternionCount(), 2);
    m_Link->RequestMotionData();  // empties the queues first
    EXPECT_EQ(m_Link->GetQuaternionCount(), 0);
    EXPECT_EQ(m_Link->GetAccCount(), 0);

    for (int mode = 1; mode <= 9; ++mode) {
        m_Link->RequestMotionData();
        m_Link->ChangeMode(mode);
        // Modes count from 1 but the enumerators from 0, so ChangeMode(3) leaves the value 2.
        // Streaming is asked for again on each pass, so the false below comes from this mode
        // change and not an earlier one.
        EXPECT_EQ(static_cast<int>(m_Link->GetDataMode()), mode - 1);
        EXPECT_FALSE(m_Link->IsDataSending());
    }
    s.ClearWrites();
    // 0 and 10 lie just outside the range; the mode stays at the last one the loop set.
    m_Link->ChangeMode(0);
    m_Link->ChangeMode(10);
    EXPECT_TRUE(s.Writes().empty());
    EXPECT_EQ(m_Link->GetDataMode(), BT_ManagerScript::DATA_MODE::DATA_MODE9);

    m_Link->RequestMotionData();
    Notify(s.ID(), DFrame(3, 1, 2, 3, 4));
    m_Link->StopMotionData();
    EXPECT_FALSE(m_Link->IsDataSending());
    EXPECT_EQ(m_Link->GetQuaternionCount(), 0);
}

TEST_F(CommandsTest, WithoutAnActiveSensorNothingIsSentAndStreamingStaysAsItWas) {
    SimulatedSensor& s = Link(Def(1));
    m_Central->SetFollowEngineClock(false);
    s.ClearWrites();
    for (const ActiveCommand& c : ActiveCommands()) {
        c.send(*m_Link);
    }
    EXPECT_TRUE(s.Writes().empty());
    EXPECT_EQ(m_Link->GetDataMode(), BT_ManagerScript::DATA_MODE::DATA_MODE1);

    // "MDRQ" without an active sensor left streaming off; making one active does not start it.
    ASSERT_TRUE(m_Link->SetActiveID(s.ID()));
    EXPECT_FALSE(m_Link->IsDataSending());
    // And streaming asked for survives a change of the active sensor.
    m_Link->RequestMotionData();
    // IsDataSending needs both a streaming request and an active sensor, so it reads false here
    // while the request itself is kept.
    ASSERT_TRUE(m_Link->SetActiveID(std::nullopt));
    EXPECT_FALSE(m_Link->IsDataSending());
    ASSERT_TRUE(m_Link->SetActiveID(s.ID()));
    EXPECT_TRUE(m_Link->IsDataSending());
}

}  // namespace
