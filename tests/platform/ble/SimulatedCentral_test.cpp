/*
 * Drives the simulated BLE central through its public calls and checks which callbacks arrive and
 * in what order. Scans, connections, subscriptions and lost links queue reports, and the callbacks
 * run only inside Poll, so the tests check the log both before and after polling. Writes and a
 * sensor's own state, by contrast, change at once. The fixture turns callbacks into log lines and
 * notification bytes into strings, which lets a whole sequence be compared in one step. The last
 * test leaves the fixture and checks that an engine frame polls the installed central.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ble/BleCentral.h"
#include "platform/ble/SimulatedCentral.h"
#include "support/Harness.h"

namespace {

// The central as a game would see it: every callback recorded as one line.
class CentralFixture : public ::testing::Test {
  protected:
    // A failed assertion here makes GoogleTest skip the test body, so each test can count on an
    // initialised central.
    void SetUp() override {
        m_Central.SetFollowEngineClock(false);
        ASSERT_TRUE(m_Central.Initialize());
    }

    SimulatedSensorDef Def(const std::string& id, const std::string& name) {
        SimulatedSensorDef d;
        d.m_ID = id;
        d.m_Name = name;
        return d;
    }

    // The empty list means no service filter. Each sighting gives a "found" line with the name and
    // an "adv" line with the signal strength.
    void Scan() {
        m_Central.ScanForPeripheralsWithServices(
            {},
            [this](const std::string& id, const std::string& name) {
                m_Log.push_back("found " + id + " " + name);
            },
            [this](const std::string& id, const std::string&, int rssi,
                   const std::vector<std::uint8_t>&) {
                m_Log.push_back("adv " + id + " " + std::to_string(rssi));
            });
    }

    void Connect(const std::string& id) {
        m_Central.ConnectToPeripheral(
            id, [this](const std::string& d) { m_Log.push_back("connected " + d); },
            [this](const std::string& d, const std::string& s) {
                m_Log.push_back("service " + d + " " + s);
            },
            [this](const std::string& d, const std::string& s, const std::string& c) {
                m_Log.push_back("char " + d + " " + s + " " + c);
            },
            [this](const std::string& d) { m_Log.push_back("disconnected " + d); });
    }

    // The frame callback writes nothing to m_Log. Log comparisons therefore see only the
    // "notifying" line, and frames are checked separately through m_Frames.
    void Subscribe(const std::string& id, const std::string& service, const std::string& chr) {
        m_Central.SubscribeCharacteristic(
            id, service, chr,
            [this](const std::string& d, const std::string& c) {
                m_Log.push_back("notifying " + d + " " + c);
            },
            [this](const std::string&, const std::string&, std::span<const std::uint8_t> b) {
                m_Frames.emplace_back(b.begin(), b.end());
            });
    }

    void Write(const std::string& id, const std::string& service, const std::string& chr,
               std::string_view text) {
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        m_Central.WriteCharacteristicWithoutResponse(id, service, chr, bytes);
    }

    SimulatedCentral m_Central;
    std::vector<std::string> m_Log;
    std::vector<std::string> m_Frames;  // notification bytes received
};

// Reports come sensor by sensor in the order of adding, "found" before "adv", and the discovered
// lists fill during the same Poll. The -60 is the default signal strength of a sensor definition.
TEST_F(CentralFixture, ScanReportsOnlyWhenPolledAndStartingAgainEmptiesTheLists) {
    m_Central.AddSensor(Def("AA", "A0000001"));
    m_Central.AddSensor(Def("BB", "B0000002"));
    Scan();
    EXPECT_TRUE(m_Log.empty());
    EXPECT_TRUE(m_Central.DiscoveredDeviceIDs().empty());
    m_Central.Poll();
    EXPECT_EQ(m_Log, (std::vector<std::string>{"found AA A0000001", "adv AA -60",
                                               "found BB B0000002", "adv BB -60"}));
    EXPECT_EQ(m_Central.DiscoveredDeviceIDs(), (std::vector<std::string>{"AA", "BB"}));
    EXPECT_EQ(m_Central.DiscoveredDeviceNames(),
              (std::vector<std::string>{"A0000001", "B0000002"}));

    // A sensor switched on during the scan is appended; a new scan starts from empty lists.
    m_Central.AddSensor(Def("CC", "C0000003"));
    m_Central.Poll();
    EXPECT_EQ(m_Central.DiscoveredDeviceIDs().back(), "CC");
    // The lists are emptied by the call itself, before any Poll. The new scan's reports are still
    // queued when StopScan runs, so the next Poll must not bring them back.
    Scan();
    EXPECT_TRUE(m_Central.DiscoveredDeviceIDs().empty());
    EXPECT_TRUE(m_Central.DiscoveredDeviceNames().empty());
    m_Central.StopScan();
    m_Central.Poll();  // reports of the stopped scan are dropped
    EXPECT_TRUE(m_Central.DiscoveredDeviceIDs().empty());
}

TEST_F(CentralFixture, ServiceFilterFindsOnlySensorsOfThatService) {
    SimulatedSensorDef mldp = Def("MM", "M0000001");
    mldp.m_Profile = SimulatedProfile::MLDP;
    m_Central.AddSensor(Def("AA", "A0000001"));
    m_Central.AddSensor(mldp);
    // Both callbacks may be null; the result is then read from the discovered lists.
    m_Central.ScanForPeripheralsWithServices({"fff0"}, nullptr, nullptr);
    m_Central.Poll();
    EXPECT_EQ(m_Central.DiscoveredDeviceIDs(), (std::vector<std::string>{"AA"}));
}

// All services are reported before the first characteristic, and each characteristic names its
// service. The standard service appears in its 128-bit form and the sensor's own in the short
// form. Connecting to an ID nobody added leaves no line at all, neither a connection nor a
// disconnection.
TEST_F(CentralFixture, ConnectReportsServicesAndCharacteristicsAsTheStackSpellsThem) {
    SimulatedSensorDef d = Def("AA", "A0000001");
    d.m_Profile = SimulatedProfile::GAPI;
    d.m_UuidCase = SimulatedUuidCase::Lower;
    m_Central.AddSensor(d);
    Connect("AA");
    Connect("unknown");
    EXPECT_TRUE(m_Log.empty());
    m_Central.Poll();
    EXPECT_EQ(m_Log, (std::vector<std::string>{
                         "connected AA",
                         "service AA 00001800-0000-1000-8000-00805f9b34fb",
                         "service AA fff0",
                         "char AA 00001800-0000-1000-8000-00805f9b34fb "
                         "00002a00-0000-1000-8000-00805f9b34fb",
                         "char AA fff0 fff1",
                         "char AA fff0 fff2",
                     }));
}

TEST_F(CentralFixture, SubscriptionInAnySpellingCarriesTheSensorsFrames) {
    SimulatedSensor& s = m_Central.AddSensor(Def("AA", "A0000001"));
    Connect("AA");
    m_Central.Poll();
    m_Log.clear();
    Subscribe("AA", "FFF0", "fff1");
    // The sensor counts as subscribed straight after the call, while the confirmation and its
    // first frame wait for Poll. That frame is four letters and 13 zero bytes, 17 in total.
    ASSERT_TRUE(s.Subscribed());
    m_Central.Poll();
    EXPECT_EQ(m_Log, (std::vector<std::string>{"notifying AA fff1"}));
    ASSERT_EQ(m_Frames.size(), 1u);
    EXPECT_EQ(m_Frames[0], std::string("WHOE") + std::string(13, '\0'));

    // Writes in the 128-bit form reach the sensor at once, byte for byte.
    Write("AA", "0000fff0-0000-1000-8000-00805f9b34fb", "0000FFF2-0000-1000-8000-00805F9B34FB",
          "RLON\r");
    // The sensor's write log must stay at one entry, which shows that a write to the notify
    // characteristic is not passed on.
    Write("AA", "FFF0", "FFF1", "RLOFF\r");  // not the write characteristic
    EXPECT_EQ(s.Writes(), (std::vector<std::string>{"RLON\r"}));
    EXPECT_TRUE(s.ReadyLedOn());

    m_Central.UnsubscribeCharacteristic("AA", "fff0", "FFF1");
    // The click comes after the unsubscription, so the frame count stays at the one received
    // earlier.
    s.ClickKey(1);
    m_Central.Poll();
    EXPECT_EQ(m_Frames.size(), 1u);
}

// The requested disconnect logs "asked AA" and not "disconnected AA", so the callback given to it
// replaces the one from Connect. For BB no such callback exists and the connection's own runs. The
// link state of AA has already changed before Poll.
TEST_F(CentralFixture, DisconnectUsesTheGivenCallbackAndALostLinkTheConnectionsOwn) {
    SimulatedSensor& a = m_Central.AddSensor(Def("AA", "A0000001"));
    SimulatedSensor& b = m_Central.AddSensor(Def("BB", "B0000002"));
    Connect("AA");
    Connect("BB");
    m_Central.Poll();
    m_Log.clear();
    m_Central.DisconnectPeripheral("AA",
                                   [this](const std::string& d) { m_Log.push_back("asked " + d); });
    b.LoseLink();
    EXPECT_FALSE(a.Connected());
    m_Central.Poll();
    EXPECT_EQ(m_Log, (std::vector<std::string>{"asked AA", "disconnected BB"}));
}

TEST_F(CentralFixture, DeinitializeDropsEverythingSilently) {
    SimulatedSensor& s = m_Central.AddSensor(Def("AA", "A0000001"));
    Scan();
    m_Central.Poll();
    Connect("AA");
    m_Central.Poll();
    Subscribe("AA", "FFF0", "FFF1");
    // No Poll follows the subscription, so its confirmation and the frames are still queued when
    // Deinitialize runs. This is what makes the empty log and the empty m_Frames below meaningful.
    s.ClickKey(2);
    m_Log.clear();
    m_Central.Deinitialize();
    EXPECT_EQ(m_Central.PendingReports(), 0u);
    EXPECT_FALSE(s.Connected());
    EXPECT_TRUE(m_Central.DiscoveredDeviceIDs().empty());
    m_Central.Poll();
    EXPECT_TRUE(m_Log.empty());
    EXPECT_TRUE(m_Frames.empty());

    // Nothing works until initialised again.
    Connect("AA");
    m_Central.Poll();
    EXPECT_TRUE(m_Log.empty());
    // The sensor was not added again, so its definition outlives Deinitialize and only the
    // connection has to be made anew.
    ASSERT_TRUE(m_Central.Initialize());
    Connect("AA");
    m_Central.Poll();
    EXPECT_EQ(m_Log.front(), "connected AA");
}

// The service reports belong to the same batch as the connected report. Once the first callback
// has shut the central down, the rest of the batch must not be delivered, although Poll is still
// running.
TEST_F(CentralFixture, ACallbackThatDeinitialisesEndsTheBatch) {
    m_Central.AddSensor(Def("AA", "A0000001"));
    m_Central.ConnectToPeripheral(
        "AA", [this](const std::string&) { m_Central.Deinitialize(); },
        [this](const std::string&, const std::string&) { m_Log.push_back("service"); }, nullptr,
        nullptr);
    m_Central.Poll();
    EXPECT_TRUE(m_Log.empty());
}

// The scan result is missing before Step and present after it, with no direct call to Poll in the
// test.
TEST(BleEventPumpTest, TheInstalledCentralIsPolledEveryFrameBeforeUpdate) {
    Harness h;
    auto central = std::make_shared<SimulatedCentral>();
    BleCentral::Install(central);
    ASSERT_TRUE(central->Initialize());
    central->AddSensor(SimulatedSensorDef{});
    std::vector<std::string> found;
    central->ScanForPeripheralsWithServices(
        {}, [&](const std::string& id, const std::string&) { found.push_back(id); }, nullptr);
    EXPECT_TRUE(found.empty());
    h.Step();
    EXPECT_EQ(found, (std::vector<std::string>{SimulatedSensorDef{}.m_ID}));
    // The installed central is shared by the whole process, so it is taken out again before the
    // next test.
    BleCentral::Install(nullptr);
}

}  // namespace
