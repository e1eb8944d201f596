#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BluezFixture.h"
#include "platform/os/ActivityBridgeHost.h"
#include "support/BluezMock.h"

namespace {

using namespace bluez_test;

// Adds nothing to the fixture; it gives these tests a suite name apart from the mock tests further
// down.
class BluezCentralTest : public BluezFixture {};

// Initialising.

TEST_F(BluezCentralTest, InitialisingFailsWithoutABusWithoutBluezOrWhenBluezDoesNotAnswer) {
    {
        ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tovarix_no_bus", 1);
        // The address names a socket that does not exist, so opening the bus itself fails.
        BluezCentral central(QuickOptions());
        EXPECT_FALSE(central.Initialize());
        // rfind with position 0 tests for a prefix, which leaves the rest of the message free to
        // carry details.
        EXPECT_EQ(central.InitError().rfind("no system bus", 0), 0u) << central.InitError();
        EXPECT_FALSE(central.IsInitialized());
        // Puts the address of the test bus back, or the next two cases would fail for want of a
        // bus and not for want of BlueZ.
        m_Bus.PointSystemBusHere();
    }
    {
        // The bus is there now, but nobody on it answers to BlueZ's name.
        BluezCentral central(QuickOptions());
        EXPECT_FALSE(central.Initialize());
        EXPECT_EQ(central.InitError().rfind("BlueZ is not on the system bus", 0), 0u)
            << central.InitError();
    }
    StartFake(/*hang=*/true);
    {
        BluezCentral::Options o = QuickOptions();
        // The hanging fake never answers, so this bound is what ends Initialize.
        o.initTimeout = std::chrono::milliseconds(100);
        BluezCentral central(o);
        EXPECT_FALSE(central.Initialize());
        EXPECT_EQ(central.InitError().rfind("BlueZ did not answer", 0), 0u) << central.InitError();
    }
    // The central leaves saying so to the program: it logs nothing itself.
    EXPECT_EQ(LogLines("bluez:"), 0);
}

TEST_F(BluezCentralTest, InitialisingTakesTheFirstAdapterAndFailsWithNone) {
    BluezMock mock(m_Bus);
    ASSERT_TRUE(mock.Running()) << "python3-dbusmock is needed for the BlueZ tests";
    BluezCentral central(QuickOptions());
    // The same central is used again below: a failed Initialize must leave it able to try once
    // more.
    EXPECT_FALSE(central.Initialize());
    EXPECT_EQ(central.InitError().rfind("no Bluetooth adapter", 0), 0u) << central.InitError();
    // hci1 is added first on purpose: the adapter taken is the first by path, not the first to
    // appear.
    mock.AddAdapter("hci1", "second");
    mock.AddAdapter("hci0", "first");
    ASSERT_TRUE(central.Initialize()) << central.InitError();
    EXPECT_EQ(central.AdapterPath(), "/org/bluez/hci0");
    central.Deinitialize();
    EXPECT_EQ(central.AdapterPath(), "");
}

// Scanning.

TEST_F(BluezCentralTest, ScansListDevicesInDiscoveryOrderWithNamesFilledInLater) {
    StartFake();
    FakeSensorDef known = Sensor(3, "MLDP");
    // BlueZ has this device before the scan begins; it must be listed only when the scan sees it,
    // and so comes last.
    known.known = true;
    known.manufacturer = {0x01, 0x02};
    FakeSensorDef late = Sensor(2);
    // The first sighting of this sensor has no name, so the found callback gets an empty one.
    late.nameLater = true;
    m_Fake->AddSensor(Sensor(1));
    m_Fake->AddSensor(late);
    m_Fake->AddSensor(known);
    StartCentral();

    Scan();
    // Reports reach the lists only through Poll, so nothing can be listed before the first one.
    EXPECT_TRUE(m_Central->DiscoveredDeviceIDs().empty());
    const std::vector<std::string> ids = {Sensor(1).address, late.address, known.address};
    ASSERT_TRUE(PollUntil([&] { return m_Central->DiscoveredDeviceIDs().size() == 3; }));
    EXPECT_EQ(m_Central->DiscoveredDeviceIDs(), ids);
    // The late name arrives with a later report and takes its place in the list.
    ASSERT_TRUE(PollUntil([&] { return m_Central->DiscoveredDeviceNames()[1] == late.name; }));
    EXPECT_EQ(m_Central->DiscoveredDeviceNames(),
              (std::vector<std::string>{Sensor(1).name, late.name, known.name}));
    EXPECT_TRUE(Logged("found " + late.address + " ''"));
    // The manufacturer data is handed over as an advertising record: the leading 5 counts the
    // bytes after it, and the last two are the manufacturer bytes set above.
    EXPECT_EQ(m_Advertising[known.address],
              (std::vector<std::uint8_t>{5, 0xFF, 0xFF, 0xFF, 0x01, 0x02}));
    EXPECT_LE(m_Rssi, -60);
    EXPECT_GE(m_Rssi, -61);

    // An LE filter without services; the next scan starts from empty lists and finds the
    // devices BlueZ now knows again when it sees them.
    auto d = m_Fake->Discovery();
    EXPECT_TRUE(d.at("Discovering").get<bool>());
    EXPECT_EQ(d.at("Transport").get<std::string>(), "le");
    EXPECT_TRUE(d.at("UUIDs").get<std::vector<std::string>>().empty());
    // The first scan ends before the next begins: a sighting of the unfiltered scan still on
    // its way would otherwise count for the filtered one.
    m_Central->StopScan();
    ASSERT_TRUE(PollUntil([&] { return !m_Fake->Discovery().at("Discovering").get<bool>(); }));
    // Twenty polls 5 ms apart, about 100 ms, drain sightings that were sent before discovery
    // stopped.
    for (int i = 0; i < 20; ++i) {
        m_Central->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Scan({"FFF0"});
    EXPECT_TRUE(m_Central->DiscoveredDeviceIDs().empty());
    // Two and not three: the MLDP sensor does not offer the service in the filter.
    ASSERT_TRUE(PollUntil([&] { return m_Central->DiscoveredDeviceIDs().size() == 2; }));
    EXPECT_EQ(m_Central->DiscoveredDeviceIDs(),
              (std::vector<std::string>{Sensor(1).address, late.address}));
    d = m_Fake->Discovery();
    // The filter was given as FFF0 and must reach BlueZ in the full spelling.
    EXPECT_EQ(d.at("UUIDs").get<std::vector<std::string>>(), (std::vector<std::string>{kGap}));
    // One start for each of the two scans; listing the devices needs no further ones.
    EXPECT_EQ(d.at("Starts").get<std::int32_t>(), 2);

    m_Central->StopScan();
    ASSERT_TRUE(PollUntil([&] { return !m_Fake->Discovery().at("Discovering").get<bool>(); }));
    EXPECT_EQ(LogLines("bluez:"), 0);
}

// Connecting, services, notifications and writes.

TEST_F(BluezCentralTest, ConnectReportsEveryServiceAndCharacteristicAsBluezSpellsThem) {
    StartFake();
    m_Fake->AddSensor(Sensor(1));
    m_Fake->AddSensor(Sensor(2, "MLDP"));
    StartCentral();
    // Both links name the characteristic that comes last in the list below, so the reports before
    // it are in the log by then.
    Link(Sensor(1), kGapWrite);
    Link(Sensor(2, "MLDP"), kMldpData);
    const std::string a = Sensor(1).address;
    // The kind of sensor does not alter its address, so it can be left out here.
    const std::string b = Sensor(2).address;
    std::vector<std::string> log;
    for (const std::string& l : m_Log) {
        // Lines about found devices belong to the scan; the comparison is about what follows a
        // connection.
        if (l.rfind("found", 0) != 0) {
            log.push_back(l);
        }
    }
    // The order is part of the check: the connection first, then the device's services, then the
    // characteristics grouped by service.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "connected " + a,
                       "service " + a + " " + kDeviceInfo,
                       "service " + a + " " + kGap,
                       "char " + a + " " + kDeviceInfo + " " + kModelNumber,
                       "char " + a + " " + kGap + " " + kGapNotify,
                       "char " + a + " " + kGap + " " + kGapWrite,
                       "connected " + b,
                       "service " + b + " " + kDeviceInfo,
                       "service " + b + " " + kMldp,
                       "char " + b + " " + kDeviceInfo + " " + kModelNumber,
                       "char " + b + " " + kMldp + " " + kMldpData,
                   }));
    // Unsafe ask: nothing is paired or bonded.
    for (const std::string& call : m_Fake->Calls()) {
        EXPECT_EQ(call.find("Pair"), std::string::npos) << call;
    }
}

TEST_F(BluezCentralTest, NotificationsArriveAsValuesAndWritesGoAsCommandsInCallOrder) {
    StartFake();
    const FakeSensorDef s = Sensor(1);
    m_Fake->AddSensor(s);
    StartCentral();
    Link(s, kGapWrite);
    Subscribe(s.address, "FFF0", "FFF1");  // any spelling
    // The first value comes from subscribing alone; nothing has been written yet.
    ASSERT_TRUE(PollUntil([&] { return !m_Values.empty(); }));
    EXPECT_EQ(m_Values[0].id, s.address);
    EXPECT_EQ(m_Values[0].characteristic, "FFF1");  // as subscribed
    // Thirteen zero bytes follow the text, so the value must be passed on by its length and not
    // cut at the first zero.
    EXPECT_EQ(m_Values[0].bytes, std::string("WHOE") + std::string(13, '\0'));

    const std::vector<std::string> commands = {"PLACEHLD\r", "RLON\r", "RLOFF\r", "FNDD\r",
                                               "RNGB\r"};
    for (const std::string& c : commands) {
        // The service is given in full and the characteristic in short lower case; both spellings
        // have to lead to the same object.
        Write(s.address, "0000FFF0-0000-1000-8000-00805F9B34FB", "fff2", c);
    }
    // Waits for the number of writes only; the loop below then compares them in the order of the
    // calls.
    ASSERT_TRUE(PollUntil([&] { return m_Fake->Writes(s.address).size() == commands.size(); }));
    const auto writes = m_Fake->Writes(s.address);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(writes[i].first, commands[i]);
        // "command" is BlueZ's name for a write without response.
        EXPECT_EQ(writes[i].second, "command");
    }
    // The identity reply made the sensor authenticate: its frames arrive, then stop with the
    // subscription.
    ASSERT_TRUE(PollUntil([&] { return m_Values.size() >= 5; }));
    EXPECT_EQ(m_Values[1].bytes.substr(0, 6), "PHTAGE");
    // Subscribed as FFF0 and FFF1, ended in lower case: the subscription must be found by UUID and
    // not by text.
    m_Central->UnsubscribeCharacteristic(s.address, "fff0", "fff1");
    ASSERT_TRUE(PollUntil([&] { return !m_Fake->SensorFlag(s.address, "Subscribed"); }));
    // Counted only after the fake has seen the subscription end, so values sent before that are
    // not taken for late ones.
    const std::size_t seen = m_Values.size();
    m_Fake->Notify(s.address, {'K', 'E', 'Y'});
    // A marker: once this write has arrived, a notification wrongly passed on has had time to
    // arrive too, and the Poll below would deliver it.
    Write(s.address, "fff0", "fff2", "BGRQ\r");
    ASSERT_TRUE(PollUntil([&] { return m_Fake->Writes(s.address).size() == commands.size() + 1; }));
    m_Central->Poll();
    EXPECT_EQ(m_Values.size(), seen);
    EXPECT_EQ(LogLines("bluez:"), 0);
}

TEST_F(BluezCentralTest, DisconnectAndAVanishingDeviceBothReachTheDisconnectedCallback) {
    StartFake();
    m_Fake->AddSensor(Sensor(1));
    m_Fake->AddSensor(Sensor(2));
    StartCentral();
    Link(Sensor(1), kGapWrite);
    Link(Sensor(2), kGapWrite);
    std::vector<std::string> asked;
    // The callback given here receives the report of the disconnection that was asked for; the one
    // for sensor 2, which merely vanishes, goes to the callback given when connecting.
    m_Central->DisconnectPeripheral(Sensor(1).address,
                                    [&](const std::string& d) { asked.push_back(d); });
    m_Fake->RemoveDevice(Sensor(2).address);
    ASSERT_TRUE(
        PollUntil([&] { return !asked.empty() && Logged("disconnected " + Sensor(2).address); }));
    EXPECT_EQ(asked, (std::vector<std::string>{Sensor(1).address}));
    EXPECT_FALSE(m_Fake->SensorFlag(Sensor(1).address, "Connected"));
    // Reconnecting the first works; the vanished one is unknown until a scan finds it again.
    Connect(Sensor(1).address);
    // The second such line; the first came from Link.
    ASSERT_TRUE(PollUntil([&] { return Count("connected " + Sensor(1).address) == 2; }));
    Connect(Sensor(2).address);
    // One line from vanishing and one from the refused connection: a failed Connect is reported as
    // a disconnection too.
    ASSERT_TRUE(PollUntil([&] { return Count("disconnected " + Sensor(2).address) == 2; }));
    EXPECT_EQ(LogLines("bluez: Connect failed: unknown device"), 1);
}

TEST_F(BluezCentralTest, DeinitialisingStopsDiscoveryNotificationsAndConnections) {
    StartFake();
    const FakeSensorDef s = Sensor(1);
    m_Fake->AddSensor(s);
    m_Fake->AddSensor(Sensor(2));
    StartCentral();
    Link(s, kGapWrite);
    Subscribe(s.address, kGap, kGapNotify);
    ASSERT_TRUE(PollUntil([&] { return !m_Values.empty(); }));
    Scan();
    ASSERT_TRUE(PollUntil([&] { return m_Fake->Discovery().at("Discovering").get<bool>(); }));
    // Marks how many calls the set-up has made, so that only those of Deinitialize are compared.
    const std::size_t before = m_Fake->Calls().size();
    // The results are checked straight after this without polling, so the calls must be finished
    // when it returns.
    m_Central->Deinitialize();
    EXPECT_FALSE(m_Central->IsInitialized());
    auto calls = m_Fake->Calls();
    calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(before));
    // BlueZ builds the object path from the address, with underscores in place of the colons.
    const std::string dev = std::string(FakeBluezService::kAdapterPath) + "/dev_5C_F3_70_00_00_01";
    // Notifications are stopped before the link they run over is closed. Sensor 2 was never
    // connected and so gets no call.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "Adapter1.StopDiscovery",
                         "GattCharacteristic1.StopNotify " + dev + "/service000a/char000b",
                         "Device1.Disconnect " + dev,
                     }));
    EXPECT_FALSE(m_Fake->SensorFlag(s.address, "Connected"));
    EXPECT_FALSE(m_Fake->Discovery().at("Discovering").get<bool>());
    // The stopped central reports nothing more, and starts again from a fresh tree.
    m_Log.clear();
    m_Central->Poll();
    EXPECT_TRUE(m_Log.empty());
    // The same object starts again; Link then has to find the sensor anew, as nothing of the old
    // session is kept.
    ASSERT_TRUE(m_Central->Initialize());
    Link(s, kGapWrite);
}

// Bad peers and a bad stack.

TEST_F(BluezCentralTest, ADeviceVanishingMidConnectIsDisconnectedOnce) {
    StartFake();
    m_Fake->AddSensor(Sensor(1));
    StartCentral();
    Scan();
    // The device must be listed before connecting, or the attempt would fail as an unknown device
    // and never reach the fault.
    ASSERT_TRUE(PollUntil([&] { return m_Central->DiscoveredDeviceIDs().size() == 1; }));
    m_Fake->SetFault("VanishOnConnect", true);
    Connect(Sensor(1).address);
    ASSERT_TRUE(PollUntil([&] { return Logged("disconnected " + Sensor(1).address); }));
    m_Fake->SetFault("VanishOnConnect", false);
    Connect(Sensor(2).address);  // a marker: its report comes after anything left of the first
    ASSERT_TRUE(PollUntil([&] { return Logged("disconnected " + Sensor(2).address); }));
    // The failing call and the vanishing object both mean the loss of the same connection; the
    // program may hear of it only once.
    EXPECT_EQ(Count("disconnected " + Sensor(1).address), 1);
    EXPECT_FALSE(Logged("connected " + Sensor(1).address));
}

TEST_F(BluezCentralTest, ALongNotificationArrivesWholeAsOneValue) {
    StartFake();
    m_Fake->AddSensor(Sensor(1));
    StartCentral();
    Link(Sensor(1), kGapWrite);
    Subscribe(Sensor(1).address, kGap, kGapNotify);
    // The first value is the one that subscribing brings; waiting for it keeps it apart from the
    // long one.
    ASSERT_TRUE(PollUntil([&] { return m_Values.size() == 1; }));
    // 512 bytes is the longest attribute value that Bluetooth allows.
    const std::vector<std::uint8_t> big(512, 0xA5);
    m_Fake->Notify(Sensor(1).address, big);
    ASSERT_TRUE(PollUntil([&] { return m_Values.size() == 2; }));
    EXPECT_EQ(m_Values[1].bytes, std::string(big.begin(), big.end()));
}

TEST_F(BluezCentralTest, ACharacteristicWithoutWriteWithoutResponseGetsNothingAndOneLogLine) {
    StartFake();
    FakeSensorDef s = Sensor(1, "MLDP");
    s.writeWithoutResponse = false;
    m_Fake->AddSensor(s);
    StartCentral();
    Link(s, kMldpData);
    // Three refused writes, so that the single log line expected below shows repeats being held
    // back.
    for (int i = 0; i < 3; ++i) {
        Write(s.address, kMldp, kMldpData, "MDRQ\r");
    }
    // Calls are handled in order, so once this subscription delivers a value the writes before it
    // have been dealt with.
    Subscribe(s.address, kMldp, kMldpData);  // a later call, so the writes were handled
    ASSERT_TRUE(PollUntil([&] { return !m_Values.empty(); }));
    EXPECT_TRUE(m_Fake->Writes(s.address).empty());
    EXPECT_EQ(LogLines("bluez: WriteValue failed: no write without response"), 1);
    EXPECT_EQ(LogLines("bluez:"), 1);
}

TEST_F(BluezCentralTest, AnErrorReplyToEveryCallGivesTheDisconnectedPathOrOneLogLinePerKind) {
    StartFake();
    m_Fake->AddSensor(Sensor(1));
    m_Fake->AddSensor(Sensor(2));
    StartCentral();
    // Sensor 1 is linked while the fake still works; subscribing, writing and disconnecting need a
    // live connection to reach the failing calls.
    Link(Sensor(1), kGapWrite);
    Scan();
    ASSERT_TRUE(PollUntil([&] { return m_Central->DiscoveredDeviceIDs().size() == 1; }));
    m_Fake->SetFault("ErrorReplies", true);
    // Two rounds make each of these calls fail twice, while only one line per kind may be logged.
    for (int i = 0; i < 2; ++i) {
        Scan();
        m_Central->StopScan();
        Subscribe(Sensor(1).address, kGap, kGapNotify);
        Write(Sensor(1).address, kGap, kGapWrite, "MDRQ\r");
    }
    // A refused connection has no error callback of its own and must end as a disconnection.
    Connect(Sensor(2).address);
    ASSERT_TRUE(PollUntil([&] { return Logged("disconnected " + Sensor(2).address); }));
    std::vector<std::string> asked;
    // The caller is told even though BlueZ refuses to disconnect; otherwise it would wait for
    // ever.
    m_Central->DisconnectPeripheral(Sensor(1).address,
                                    [&](const std::string& d) { asked.push_back(d); });
    ASSERT_TRUE(PollUntil([&] { return !asked.empty(); }));
    // The names of the failed D-Bus calls as they appear in the log; each must show up exactly
    // once.
    for (const char* kind : {"SetDiscoveryFilter", "StartDiscovery", "StopDiscovery", "StartNotify",
                             "WriteValue", "Connect", "Disconnect"}) {
        EXPECT_EQ(LogLines(std::string("bluez: ") + kind + " failed: org.bluez.Error.Failed"), 1)
            << kind;
    }
    EXPECT_TRUE(m_Fake->Writes(Sensor(1).address).empty());
}

TEST_F(BluezCentralTest, AServiceThatNeverAnswersTimesOutWhileFramesGoOn) {
    StartFake();
    m_Fake->AddSensor(Sensor(1));
    BluezCentral::Options o = QuickOptions();
    // Long enough for many polls to fit in, short enough to keep the test quick.
    o.connectTimeout = std::chrono::milliseconds(200);
    o.shutdownTimeout = std::chrono::milliseconds(50);
    StartCentral(o);
    Scan();
    ASSERT_TRUE(PollUntil([&] { return m_Central->DiscoveredDeviceIDs().size() == 1; }));
    // Set only after the scan has listed the sensor; from here on calls get no reply and only the
    // central's own timeout can end them.
    m_Fake->SetFault("NoReplies", true);
    Connect(Sensor(1).address);
    int polls = 0;
    // The second function runs between checks of the first, playing the part of the program's
    // frames.
    ASSERT_TRUE(Eventually([&] { return Logged("disconnected " + Sensor(1).address); },
                           [&] {
                               m_Central->Poll();
                               ++polls;
                           }));
    // If Poll waited for the reply it would run only once or twice in the 200 ms.
    EXPECT_GT(polls, 10);  // the central was polled all along the wait
    EXPECT_EQ(LogLines("bluez: Connect failed:"), 1);
    // De-initialising does not wait longer than its own bound for a silent service.
    m_Central->Deinitialize();
}

TEST_F(BluezCentralTest, BluezLeavingTheBusLosesEveryConnection) {
    StartFake();
    m_Fake->AddSensor(Sensor(1));
    m_Fake->AddSensor(Sensor(2, "MLDP"));
    StartCentral();
    Link(Sensor(1), kGapWrite);
    Link(Sensor(2, "MLDP"), kMldpData);
    // Takes the fake off the bus. No single device reports its loss, so the central has to
    // conclude it from the missing service.
    m_Fake->Stop();
    ASSERT_TRUE(PollUntil([&] {
        return Logged("disconnected " + Sensor(1).address) &&
               Logged("disconnected " + Sensor(2).address);
    }));
    // Calls after it fail with one line and a disconnection, never a hang.
    Connect(Sensor(1).address);
    // The first line came from the outage, the second from this refused attempt.
    ASSERT_TRUE(PollUntil([&] { return Count("disconnected " + Sensor(1).address) == 2; }));
    Scan();
    m_Central->Poll();
    // Must return although there is no service left to answer its calls.
    m_Central->Deinitialize();
    EXPECT_EQ(LogLines("bluez: Connect failed: no adapter"), 1);
}

// bluetoothd restarting: the central reads BlueZ's tree again, takes the adapter and carries
// on, so the same sensor is found and connected without initialising again.
TEST_F(BluezCentralTest, BluezComingBackIsFollowedAndItsSensorFoundAndConnectedAgain) {
    StartFake();
    m_Fake->AddSensor(Sensor(1));
    StartCentral();
    Link(Sensor(1), kGapWrite);
    m_Fake->Stop();
    ASSERT_TRUE(PollUntil([&] { return Logged("disconnected " + Sensor(1).address); }));
    Scan();
    // Waiting for the line makes sure that the outage has been noticed and logged once before
    // BlueZ comes back.
    ASSERT_TRUE(
        PollUntil([&] { return LogLines("bluez: StartDiscovery failed: no adapter") == 1; }));
    m_Central->StopScan();
    // Lines from before the outage would satisfy the checks for a connection or a loss further
    // down.
    m_Log.clear();
    StartFake();
    // The new fake knows no sensors, so the same one is added again.
    m_Fake->AddSensor(Sensor(1));
    Link(Sensor(1), kGapWrite);
    // Asks the fake itself, which shows that the connection is made with the new service and not
    // remembered from the old one.
    EXPECT_TRUE(PollUntil([&] { return m_Fake->SensorFlag(Sensor(1).address, "Connected"); }));
    // A second outage is logged again.
    PlatformLog::ClearTail();
    m_Fake->Stop();
    ASSERT_TRUE(PollUntil([&] { return Logged("disconnected " + Sensor(1).address); }));
    Scan();
    // The tail was cleared, so this line can only be new: BlueZ's return must have lifted the
    // limit of one line per kind.
    EXPECT_TRUE(
        PollUntil([&] { return LogLines("bluez: StartDiscovery failed: no adapter") == 1; }));
}

TEST_F(BluezCentralTest, APoweredOffAdapterInitialisesAndFailsScansAndConnectionsUntilPowered) {
    StartFake();
    m_Fake->AddSensor(Sensor(1));
    // Switched off before the central starts: initialising needs an adapter, not a powered one.
    m_Fake->SetPowered(false);
    StartCentral();
    Scan();
    Connect(Sensor(1).address);  // unknown yet: nothing was discovered
    ASSERT_TRUE(PollUntil([&] { return LogLines("bluez: StartDiscovery failed:") == 1; }));
    ASSERT_TRUE(PollUntil([&] { return Logged("disconnected " + Sensor(1).address); }));
    // BlueZ's own error name is kept in the line, so a powered-off adapter can be told from a
    // missing one.
    EXPECT_EQ(LogLines("bluez: StartDiscovery failed: org.bluez.Error.NotReady"), 1);
    m_Fake->SetPowered(true);
    // The same central goes on from here without being initialised again.
    Link(Sensor(1), kGapWrite);
}

TEST_F(BluezCentralTest, SignalsFromAnyoneButBluezAreIgnored) {
    StartFake();
    const FakeSensorDef s = Sensor(1);
    // AddSensor returns the device's object path, which the forged signals below have to name.
    const std::string device = m_Fake->AddSensor(s);
    StartCentral();
    Link(s, kGapWrite);
    Subscribe(s.address, kGap, kGapNotify);
    ASSERT_TRUE(PollUntil([&] { return m_Values.size() == 1; }));
    // Another client of the bus speaks as if it were BlueZ.
    const auto spoof = [&](const std::string& path, const std::string& interface,
                           std::map<std::string, sdbus::Variant> changed) {
        // Path, interface and signal match those of the real service; only the sending connection
        // differs, so the sender is what the central has to check.
        auto object = sdbus::createObject(m_Bus.Connection(), path);
        auto signal = object->createSignal("org.freedesktop.DBus.Properties", "PropertiesChanged");
        // A PropertiesChanged signal carries the interface, the changed values and the names of
        // invalidated properties, here none.
        signal << interface << changed << std::vector<std::string>{};
        object->emitSignal(signal);
    };
    spoof(device + "/service000a/char000b", "org.bluez.GattCharacteristic1",
          {{"Value", sdbus::Variant(std::vector<std::uint8_t>{'S', 'P', 'O', 'O', 'F'})}});
    // A forged loss of the connection; the last check shows that it was not believed.
    spoof(device, "org.bluez.Device1", {{"Connected", sdbus::Variant(false)}});
    // A real notification sent after the forged signals: had they been accepted, SPOOF would stand
    // in second place and not REAL.
    m_Fake->Notify(s.address, {'R', 'E', 'A', 'L'});
    ASSERT_TRUE(PollUntil([&] { return m_Values.size() == 2; }));
    EXPECT_EQ(m_Values[1].bytes, "REAL");
    m_Central->Poll();
    EXPECT_EQ(m_Values.size(), 2u);
    EXPECT_FALSE(Logged("disconnected " + s.address));
}

// The activity bridge's adapter power.

TEST_F(BluezCentralTest, BluetoothOffAndOnSwitchTheAdaptersPowerAndLoseItsConnections) {
    StartFake();
    m_Fake->AddSensor(Sensor(1));
    StartCentral();
    Link(Sensor(1), kGapWrite);
    ActivityBridgeHost::Options options;
    // The bridge needs something to speak with; this one returns at once.
    options.speaker = [](const SpeechUtterance&, const std::atomic<bool>&) {};
    // The kernel lists no adapter here: the presence comes from BlueZ.
    options.bluetoothClassFolder = (m_Bus.Folder() / "no_adapters").string();
    ActivityBridgeHost host(options);

    EXPECT_TRUE(host.Call("BluetoothOff", "BtOff"));
    ASSERT_TRUE(PollUntil([&] { return !m_Fake->Powered(); }));
    // BlueZ drops the links when the adapter loses power, and the central passes that on as an
    // ordinary disconnection.
    ASSERT_TRUE(PollUntil([&] { return Logged("disconnected " + Sensor(1).address); }));
    host.Call("BluetoothOn", "BtOn");
    ASSERT_TRUE(PollUntil([&] { return m_Fake->Powered(); }));
    auto calls = m_Fake->Calls();
    // Exactly one switch each way: the request must not be repeated while its result is still on
    // the way.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Adapter1.Powered=false"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Adapter1.Powered=true"), 1);
    Connect(Sensor(1).address);
    ASSERT_TRUE(PollUntil([&] { return Count("connected " + Sensor(1).address) == 2; }));

    // Without the central the control is gone and the kernel's list decides again.
    m_Central->Deinitialize();
    PlatformLog::ClearTail();
    // The folder named above lists no adapter, so the call only logs a line and the fake's power
    // stays on.
    host.Call("BluetoothOff", "BtOff");
    EXPECT_EQ(PlatformLog::Tail(),
              (std::vector<std::string>{"bluetooth: no adapter; BluetoothOff does nothing"}));
    EXPECT_TRUE(m_Fake->Powered());
}

// Against python3-dbusmock's bluez5 template: BlueZ's API as others read it.

class BluezMockTest : public BluezFixture {
  protected:
    void SetUp() override {
        // The base comes first: the mock is started on the bus that it sets up.
        BluezFixture::SetUp();
        m_Mock = std::make_unique<BluezMock>(m_Bus);
        ASSERT_TRUE(m_Mock->Running()) << "python3-dbusmock is needed for the BlueZ tests";
        m_Adapter = m_Mock->AddAdapter("hci0", "mock");
    }

    // Started after the devices that BlueZ knows before, so it reads them with the tree.
    void StartCentralOnMock() {
        m_Central = std::make_unique<BluezCentral>(QuickOptions());
        ASSERT_TRUE(m_Central->Initialize()) << m_Central->InitError();
    }

    // For properties that hold a bool. The value is read from the mock, so it shows the adapter's
    // real state and not what the central believes.
    bool AdapterProperty(const char* name) {
        return m_Mock->Property(m_Adapter, "org.bluez.Adapter1", name).get<bool>();
    }

    void TearDown() override {
        BluezFixture::TearDown();
        // The central goes before the mock, so the service it talks to is still there while it is
        // torn down.
        m_Central.reset();
        m_Mock.reset();
    }

    std::unique_ptr<BluezMock> m_Mock;
    std::string m_Adapter;
};

TEST_F(BluezMockTest, DevicesAppearingDuringAScanOrSeenAgainAreDiscovered) {
    const std::string before = m_Mock->AddDevice("hci0", "11:22:33:44:55:01", "Before");
    StartCentralOnMock();
    Scan();
    // The next device must appear while discovery is running, so the test waits for the adapter to
    // say so.
    ASSERT_TRUE(PollUntil([&] { return AdapterProperty("Discovering"); }));
    const std::string during = m_Mock->AddDevice("hci0", "11:22:33:44:55:02", "During");
    // Only the new device is listed; the one known before has not been sighted yet.
    ASSERT_TRUE(PollUntil([&] { return m_Central->DiscoveredDeviceIDs().size() == 1; }));
    EXPECT_EQ(m_Central->DiscoveredDeviceNames(), (std::vector<std::string>{"During"}));
    EXPECT_EQ(m_Rssi, -79);
    // A device BlueZ knew before counts once the scan sees it; a name change alone does not.
    m_Mock->UpdateProperties(before, "org.bluez.Device1",
                             {{"Name", sdbus::Variant(std::string("Renamed"))}});
    // A signal strength is a sighting, and this one puts the known device on the list.
    m_Mock->UpdateProperties(before, "org.bluez.Device1",
                             {{"RSSI", sdbus::Variant(static_cast<std::int16_t>(-42))}});
    ASSERT_TRUE(PollUntil([&] { return m_Central->DiscoveredDeviceIDs().size() == 2; }));
    // Ordered by sighting: the device known first comes second.
    EXPECT_EQ(m_Central->DiscoveredDeviceIDs(),
              (std::vector<std::string>{"11:22:33:44:55:02", "11:22:33:44:55:01"}));
    // The rename did not list the device, but it was kept and shows once the device is.
    EXPECT_EQ(m_Central->DiscoveredDeviceNames()[1], "Renamed");
    EXPECT_EQ(m_Rssi, -42);
    m_Central->StopScan();
    ASSERT_TRUE(PollUntil([&] { return !AdapterProperty("Discovering"); }));
    (void)during;
}

TEST_F(BluezMockTest, ConnectDisconnectAndAdapterPower) {
    m_Mock->AddDevice("hci0", "11:22:33:44:55:01", "Sensor");
    m_Mock->AddDevice("hci0", "11:22:33:44:55:02", "Other");
    StartCentralOnMock();
    // Works without a scan, because the central read both devices with BlueZ's tree when it was
    // initialised.
    Connect("11:22:33:44:55:01");
    Connect("11:22:33:44:55:02");
    ASSERT_TRUE(PollUntil([&] {
        return Logged("connected 11:22:33:44:55:01") && Logged("connected 11:22:33:44:55:02");
    }));
    std::vector<std::string> asked;
    m_Central->DisconnectPeripheral("11:22:33:44:55:01",
                                    [&](const std::string& d) { asked.push_back(d); });
    Connect("11:22:33:44:55:09");  // not in the tree
    // An address outside the tree fails as a disconnection too, without disturbing the two real
    // connections.
    ASSERT_TRUE(PollUntil([&] { return Logged("disconnected 11:22:33:44:55:09"); }));
    ASSERT_TRUE(PollUntil([&] { return !asked.empty(); }));
    EXPECT_EQ(asked, (std::vector<std::string>{"11:22:33:44:55:01"}));

    ActivityBridgeHost::Options options;
    options.speaker = [](const SpeechUtterance&, const std::atomic<bool>&) {};
    options.bluetoothClassFolder = (m_Bus.Folder() / "no_adapters").string();
    ActivityBridgeHost host(options);
    host.Call("BluetoothOff", "BtOff");
    // Waits on the adapter itself, as the call to the host does not tell when BlueZ has carried it
    // out.
    ASSERT_TRUE(PollUntil([&] { return !AdapterProperty("Powered"); }));
    // Switching the adapter off loses the connection that was left.
    ASSERT_TRUE(PollUntil([&] { return Logged("disconnected 11:22:33:44:55:02"); }));
    host.Call("BluetoothOn", "BtOn");
    ASSERT_TRUE(PollUntil([&] { return AdapterProperty("Powered"); }));
    EXPECT_EQ(Count("disconnected 11:22:33:44:55:01"), 0);  // the asked-for callback took it
}

}  // namespace
