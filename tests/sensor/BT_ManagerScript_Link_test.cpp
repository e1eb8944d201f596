/*
 * Exercises the life of a sensor link against a simulated central: scan, connection, recognition
 * by characteristic UUID, authentication, activation, streaming and disconnection. Requests such
 * as Connect take effect as the harness steps time forward, so the tests alternate calls and steps
 * and check the state in between. A listed sensor is not yet a connected one: it is listed when
 * its characteristic is recognised, and IsConnect turns true after its authentication arrives.
 * Timed behaviour, such as the gap between disconnections, is checked before and after the moment
 * it falls due.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SensorLinkFixture.h"
#include "platform/os/AtomicFile.h"

namespace {

using namespace sensor_test;
using Link = BT_ManagerScript;

// One row of the profile test: how the simulated sensor presents itself, and which UUIDs the link
// must then store. Whatever the spelling on the sensor's side, the expected values are the link's
// own constants.
struct ProfileCase {
    const char* name;
    SimulatedProfile profile;
    SimulatedUuidCase spelling;
    SimulatedMotionKind kind;
    // Views own no text, so they must point at characters that live as long as the table.
    std::string_view service, notify, write;  // the constants the link keeps
};

// Each profile comes once in its own spelling and once in the opposite case, and each motion kind
// appears twice, under two different profiles.
const ProfileCase kProfileCases[] = {
    {"GapUpper", SimulatedProfile::GAP, SimulatedUuidCase::AsProfile,
     SimulatedMotionKind::QuaternionPair, Link::m_strGAPServiceUUID,
     Link::m_strGAPNotifyCharacteristicUUID, Link::m_strGAPWriteCharacteristicUUID},
    {"GapLower", SimulatedProfile::GAP, SimulatedUuidCase::Lower,
     SimulatedMotionKind::QuaternionSequence, Link::m_strGAPServiceUUID,
     Link::m_strGAPNotifyCharacteristicUUID, Link::m_strGAPWriteCharacteristicUUID},
    {"GapiUpper", SimulatedProfile::GAPI, SimulatedUuidCase::AsProfile,
     SimulatedMotionKind::QuaternionAcceleration, Link::m_strGAPIServiceUUID,
     Link::m_strGAPINotifyCharacteristicUUID, Link::m_strGAPIWriteCharacteristicUUID},
    {"GapiLower", SimulatedProfile::GAPI, SimulatedUuidCase::Lower,
     SimulatedMotionKind::QuaternionPair, Link::m_strGAPIServiceUUID,
     Link::m_strGAPINotifyCharacteristicUUID, Link::m_strGAPIWriteCharacteristicUUID},
    {"MldpLower", SimulatedProfile::MLDP, SimulatedUuidCase::AsProfile,
     SimulatedMotionKind::QuaternionSequence, Link::m_strMLDPServiceUUID,
     Link::m_strMLDPNotifyCharacteristicUUID, Link::m_strMLDPWriteCharacteristicUUID},
    {"MldpUpper", SimulatedProfile::MLDP, SimulatedUuidCase::Upper,
     SimulatedMotionKind::QuaternionAcceleration, Link::m_strMLDPServiceUUID,
     Link::m_strMLDPNotifyCharacteristicUUID, Link::m_strMLDPWriteCharacteristicUUID},
};

class ProfileTest : public SensorLinkFixture, public ::testing::WithParamInterface<ProfileCase> {};

// Walks one sensor through the whole chain. Each stage needs the result of the one before, so the
// checks that later stages rest on are ASSERTs: after a failed one the rest would mean nothing.
TEST_P(ProfileTest, FoundConnectedRecognisedAuthenticatedActivatedAndStreamed) {
    const ProfileCase& c = GetParam();
    SimulatedSensorDef def = Def(1, c.profile);
    def.m_UuidCase = c.spelling;
    def.m_MotionKind = c.kind;
    // A steady turn of 90 degrees a second about Y, so that the value of a sample can be worked
    // out from its time.
    def.m_Motion = [](double t) {
        return Quaternion::AngleAxis(static_cast<float>(90.0 * t), {0.0f, 1.0f, 0.0f});
    };
    SimulatedSensor& s = m_Central->AddSensor(def);

    m_Link->Scan();
    Step();
    ASSERT_EQ(m_Link->GetScanCount(), 1);
    EXPECT_EQ(m_Link->GetScanDeviceID(0), s.ID());
    EXPECT_EQ(m_Link->GetScanDeviceName(0), def.m_Name);
    EXPECT_EQ(m_Link->GetRSSI(), def.m_RSSI);

    m_Link->Connect(s.ID());
    // Connect only starts the connection; the sensor enters the list during the next step.
    EXPECT_EQ(m_Link->GetConnectedIDCount(), 0);
    Step();
    ASSERT_EQ(m_Link->GetConnectedIDCount(), 1) << "recognised";
    const SensorInfo& info = Info(s.ID());
    EXPECT_EQ(info.ServiceUUID, c.service);
    EXPECT_EQ(info.NotifyCharacteristicUUID, c.notify);
    EXPECT_EQ(info.WriteCharacteristicUUID, c.write);
    EXPECT_TRUE(s.Subscribed());
    // Being recognised and subscribed is not enough: IsConnect waits for the authentication, which
    // arrives two steps later.
    EXPECT_FALSE(m_Link->IsConnect(s.ID()));

    Step();  // "WHO" arrives and is answered
    EXPECT_EQ(s.Writes(), (std::vector<std::string>{"PLACEHLD\r"}));
    EXPECT_TRUE(s.Authenticated());
    Step();  // authentication, versions and battery arrive
    EXPECT_TRUE(m_Link->IsConnect(s.ID()));
    EXPECT_EQ(m_Link->GetBatteryGauge(s.ID()), 80);
    EXPECT_EQ(m_Link->GetDeviceVersion(s.ID()), "V102");
    EXPECT_EQ(m_Link->GetBTFWVersion(s.ID()), "1.00.03");

    ASSERT_TRUE(m_Link->SetActiveID(s.ID()));
    EXPECT_EQ(m_Link->GetActiveID(), s.ID());
    EXPECT_EQ(m_Link->GetServiceUUID(), std::string(c.service));
    EXPECT_EQ(m_Link->GetWriteCharacteristicUUID(), std::string(c.write));
    m_Link->RequestMotionData();
    EXPECT_TRUE(s.Streaming());
    EXPECT_TRUE(m_Link->IsDataSending());
    Step(60);
    // Every sample the sensor sent in that second is queued, none lost or doubled.
    EXPECT_GE(s.SamplesSent(), 198);
    EXPECT_EQ(m_Link->GetQuaternionCount(), s.SamplesSent());
    if (c.kind == SimulatedMotionKind::QuaternionAcceleration) {
        EXPECT_EQ(m_Link->GetAccCount(), s.SamplesSent());
    }
    const std::vector<QueueQuaternionData> samples = DrainMotion();
    // A rotation quaternion holds the cosine and sine of half the angle. The second sample is 5 ms
    // in: 90 * 0.005 = 0.45 degrees, half of that is 0.225 degrees or about 0.00393 radians, so
    // after scaling by 10000 W rounds to 10000 and Y to 39.
    const double half = 0.5 * 90.0 * 0.005 * 3.14159265358979 / 180.0;
    ASSERT_GE(samples.size(), 2u);
    EXPECT_EQ(samples[0], QueueQuaternionData(0, 10000, 0, 0, 0));
    EXPECT_EQ(samples[1].m_nW, std::lround(std::cos(half) * 10000));
    EXPECT_EQ(samples[1].m_nY, std::lround(std::sin(half) * 10000));
    // A pair frame carries no time stamp, so its samples read 0; with the other kinds the second
    // sample is stamped 1.
    EXPECT_EQ(samples[1].m_lTimeStamp, c.kind == SimulatedMotionKind::QuaternionPair ? 0 : 1);

    // Making it active again empties the queues; "MDST" ends the stream.
    Step(10);
    ASSERT_GT(m_Link->GetQuaternionCount(), 0);
    ASSERT_TRUE(m_Link->SetActiveID(s.ID()));
    EXPECT_EQ(m_Link->GetQuaternionCount(), 0);
    m_Link->StopMotionData();
    Step(30);
    EXPECT_FALSE(s.Streaming());
    EXPECT_EQ(m_Link->GetQuaternionCount(), 0);
}

// GoogleTest wants these suffixes unique and made of letters, digits and underscores, which is why
// the names in the table have no spaces.
INSTANTIATE_TEST_SUITE_P(Profiles, ProfileTest, ::testing::ValuesIn(kProfileCases),
                         [](const auto& info) { return std::string(info.param.name); });

class LinkTest : public SensorLinkFixture {};

TEST_F(LinkTest, ScanListsAreParallelAndEmptiedByANewScan) {
    m_Central->AddSensor(Def(1));
    m_Central->AddSensor(Def(2));
    EXPECT_EQ(m_Link->GetScanCount(), 0);
    m_Link->Scan();
    Step();
    ASSERT_EQ(m_Link->GetScanCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(m_Link->GetScanDeviceID(i), Def(i + 1).m_ID);
        EXPECT_EQ(m_Link->GetScanDeviceName(i), Def(i + 1).m_Name);
    }
    // With two entries, 2 is the first index past the end; a bad index gives an empty optional
    // from both lists.
    for (const int bad : {-1, 2, 1000}) {
        EXPECT_FALSE(m_Link->GetScanDeviceID(bad).has_value()) << bad;
        EXPECT_FALSE(m_Link->GetScanDeviceName(bad).has_value()) << bad;
    }
    m_Link->Scan();
    // The call itself empties the lists, before any device can be found again.
    EXPECT_EQ(m_Link->GetScanCount(), 0);
    Step();
    EXPECT_EQ(m_Link->GetScanCount(), 2);
    m_Link->SetDeviceNameClear();
    EXPECT_EQ(m_Link->GetScanCount(), 0);
    // With the scan stopped, the next step has nothing to refill the cleared lists with.
    m_Link->ScanStop();
    Step();
    EXPECT_EQ(m_Link->GetScanCount(), 0);
}

TEST_F(LinkTest, ConnectIsIgnoredBeforeAnyDiscovery) {
    SimulatedSensor& s = m_Central->AddSensor(Def(1));
    m_Link->Connect(s.ID());
    // The sensor exists but no scan has reported it, so the request is dropped. Five seconds is
    // longer than the four-second limit of the next test, which shows that a dropped request
    // starts no timer either.
    m_Harness->StepSeconds(5.0f);
    EXPECT_FALSE(s.Connected());
    EXPECT_EQ(m_Link->GetConnectedIDCount(), 0);
    EXPECT_FALSE(m_Link->IsInvalidConnect());
}

TEST_F(LinkTest, AWriteOnlyDeviceIsNotListedAndMarksTheConnectionInvalidAfterFourSeconds) {
    SimulatedSensorDef d = Def(1);
    d.m_OffersNotify = false;
    SimulatedSensor& s = m_Central->AddSensor(d);
    m_Link->Scan();
    Step();
    m_Link->Connect(s.ID());
    // 3.9 and then 4.1 seconds lie on either side of the limit. The connection itself stands; what
    // is missing is a notify characteristic to recognise, so the sensor never reaches the list.
    m_Harness->StepSeconds(3.9f);
    EXPECT_TRUE(s.Connected());
    EXPECT_EQ(m_Link->GetConnectedIDCount(), 0);
    EXPECT_FALSE(m_Link->IsInvalidConnect());
    m_Harness->StepSeconds(0.2f);
    EXPECT_TRUE(m_Link->IsInvalidConnect());

    // DisconnectAll with nothing listed only clears the flag.
    m_Link->DisconnectAll();
    EXPECT_FALSE(m_Link->IsInvalidConnect());
}

TEST_F(LinkTest, ASecondMatchingCharacteristicOnlyRefreshesTheUuids) {
    // Link( ) here is the fixture's method, which hides the alias of the same name inside a test
    // body. Link:: still finds the alias, because a name before "::" is looked up among types and
    // namespaces only.
    SimulatedSensor& s = Link(Def(1));
    Notify(s.ID(), "Ver");  // bytes waiting
    // A copy of its own, so the rediscovery below cannot change the values it is compared with.
    const SensorInfo before = Info(s.ID());
    ASSERT_TRUE(before.Authentification);
    // The short lower-case pair is matched to the GAPI constants. The entry takes over those
    // UUIDs, while everything learned from the sensor, even its half-received bytes, has to stay.
    m_Link->OnCharacteristicDiscovered(s.ID(), "fff0", "fff1");
    ASSERT_EQ(m_Link->GetConnectedIDCount(), 1);
    const SensorInfo& after = Info(s.ID());
    EXPECT_EQ(after.ServiceUUID, Link::m_strGAPIServiceUUID);
    EXPECT_EQ(after.NotifyCharacteristicUUID, Link::m_strGAPINotifyCharacteristicUUID);
    EXPECT_EQ(after.WriteCharacteristicUUID, Link::m_strGAPIWriteCharacteristicUUID);
    EXPECT_TRUE(after.Authentification);
    EXPECT_EQ(after.BatteryGauge, before.BatteryGauge);
    EXPECT_EQ(after.DeviceVersion, before.DeviceVersion);
    EXPECT_EQ(after.FirmwareVersion, before.FirmwareVersion);
    EXPECT_EQ(after.BufCount, 3);
    EXPECT_EQ(after.DataBuf, before.DataBuf);
    EXPECT_EQ(after.LastUpdateTime, before.LastUpdateTime);

    // Other spellings of the profile UUIDs are recognised in their 128-bit form; others are not.
    m_Link->OnCharacteristicDiscovered("X1", "0xFFF0", "0xfff1");
    m_Link->OnCharacteristicDiscovered("X2", "", "{0000FFF1-0000-1000-8000-00805F9B34FB}");
    // X2 had an empty service, so there the characteristic alone decided. X3 and X4 are the
    // reverse, a known service with an unknown or empty characteristic, and that lists nothing.
    m_Link->OnCharacteristicDiscovered("X3", "FFF0", "FFF2");
    m_Link->OnCharacteristicDiscovered("X4", "FFF0", "");
    EXPECT_EQ(Info("X1").NotifyCharacteristicUUID, Link::m_strGAPNotifyCharacteristicUUID);
    EXPECT_EQ(Info("X2").NotifyCharacteristicUUID, Link::m_strGAPNotifyCharacteristicUUID);
    EXPECT_EQ(m_Link->FindSensorInfo("X3"), nullptr);
    EXPECT_EQ(m_Link->FindSensorInfo("X4"), nullptr);
}

TEST_F(LinkTest, BadIdsAnswerNoneAndAnUnreportedSensorAnswersZero) {
    m_Link->OnCharacteristicDiscovered("NEW", "FFF0", "FFF1");  // listed, never reported
    for (const char* id : {"unlisted", ""}) {
        EXPECT_EQ(m_Link->GetBatteryGauge(id), -1);
        EXPECT_FALSE(m_Link->GetDeviceVersion(id).has_value());
        EXPECT_FALSE(m_Link->GetBTFWVersion(id).has_value());
        EXPECT_FALSE(m_Link->IsConnect(id));
        // 3661 seconds is 01:01:01 after the clock's epoch, the fixed answer for an ID that is not
        // listed. A listed sensor has a later time even before its first report.
        EXPECT_EQ(m_Link->GetLastUpdateTime(id),
                  std::chrono::system_clock::time_point(std::chrono::seconds(3661)));
        EXPECT_FALSE(m_Link->SetActiveID(std::string(id)));
    }
    // Listed but silent differs from unlisted in the gauge, 0 instead of -1; the version is empty
    // in both cases.
    EXPECT_EQ(m_Link->GetBatteryGauge("NEW"), 0);
    EXPECT_FALSE(m_Link->GetDeviceVersion("NEW").has_value());
    EXPECT_FALSE(m_Link->IsConnect("NEW"));
    EXPECT_GT(m_Link->GetLastUpdateTime("NEW"),
              std::chrono::system_clock::time_point(std::chrono::seconds(3661)));
    m_Link->Disconnect("unlisted");
    EXPECT_EQ(m_Link->GetConnectedIDCount(), 1);
}

// An unlisted ID returns false and touches neither the active sensor nor its waiting sample, while
// nullopt is a valid request: it returns true, clears the active state and empties the queue.
TEST_F(LinkTest, SetActiveIdWithAnUnlistedIdKeepsTheActiveSensorAndItsSamples) {
    SimulatedSensor& s = LinkActive(Def(1));
    m_Link->RequestMotionData();
    Notify(s.ID(), DFrame(1, 1, 2, 3, 4));
    EXPECT_FALSE(m_Link->SetActiveID(std::string("unlisted")));
    EXPECT_EQ(m_Link->GetActiveID(), s.ID());
    EXPECT_EQ(m_Link->GetQuaternionCount(), 1);

    EXPECT_TRUE(m_Link->SetActiveID(std::nullopt));
    EXPECT_FALSE(m_Link->GetActiveID().has_value());
    EXPECT_FALSE(m_Link->HasActiveID());
    EXPECT_FALSE(m_Link->GetServiceUUID().has_value());
    EXPECT_FALSE(m_Link->GetNotifyCharacteristicUUID().has_value());
    EXPECT_FALSE(m_Link->GetWriteCharacteristicUUID().has_value());
    EXPECT_EQ(m_Link->GetQuaternionCount(), 0);
}

TEST_F(LinkTest, DisconnectAllTakesOneSensorEveryTenthOfASecondInListOrder) {
    // A braced list is evaluated from left to right, so the sensors are linked, and later dropped,
    // in the order 1, 2, 3. Keeping pointers relies on each sensor staying at its address while
    // more are added.
    SimulatedSensor* sensors[] = {&Link(Def(1)), &Link(Def(2)), &Link(Def(3))};
    ASSERT_EQ(m_Link->GetConnectedIDCount(), 3);
    m_Link->DisconnectAll();
    // Steps of 0.03 s: the steps fall due at 0.1, 0.22 and 0.34 s.
    const int expected[] = {3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0};
    // Each wait counts from the frame that ran the step before, not from the time it was due. The
    // step due at 0.1 runs in the frame ending at 0.12, the next is due at 0.22 and runs at 0.24,
    // the last is due at 0.34 and runs at 0.36. Hence the count drops at i = 3, 7 and 11.
    for (int i = 0; i < 12; ++i) {
        m_Harness->Step(1, 0.03f);
        EXPECT_EQ(m_Link->GetConnectedIDCount(), expected[i]) << "step " << i;
        if (i == 3) {
            EXPECT_FALSE(sensors[0]->Connected());
            EXPECT_TRUE(sensors[1]->Connected());
            // The first sensor has left the list, so the second is now at its head and next to go.
            EXPECT_EQ(Info(sensors[1]->ID()).ID, m_Link->GetConnectIDList().front().ID);
        }
    }
    for (SimulatedSensor* s : sensors) {
        EXPECT_FALSE(s->Connected());
    }
}

TEST_F(LinkTest, ACharacteristicFoundDuringDisconnectAllCancelsTheRemainingSteps) {
    Link(Def(1));
    Link(Def(2));
    Link(Def(3));
    SimulatedSensor& late = m_Central->AddSensor(Def(4));  // found by the running scan
    m_Link->DisconnectAll();
    m_Harness->StepSeconds(0.12f);
    ASSERT_EQ(m_Link->GetConnectedIDCount(), 2);
    // One of the three is gone by 0.12 s. This connection brings the count back to 3, where it
    // must remain: had the steps gone on, they would have emptied the list within half a second.
    m_Link->Connect(late.ID());
    Step();
    ASSERT_EQ(m_Link->GetConnectedIDCount(), 3);
    m_Harness->StepSeconds(5.0f);
    EXPECT_EQ(m_Link->GetConnectedIDCount(), 3);
    EXPECT_FALSE(m_Link->IsInvalidConnect()) << "the connect timer went too";
}

TEST_F(LinkTest, TheActiveSensorSwitchingOffClearsTheActiveState) {
    SimulatedSensor& s = Link(Def(1));
    Link(Def(2));
    ASSERT_TRUE(m_Link->SetActiveID(s.ID()));
    s.PressKey(2);
    s.ReportStability(true);
    m_Link->RequestMotionData();
    Step(5);
    ASSERT_TRUE(m_Link->PressKey2());
    ASSERT_GT(m_Link->GetQuaternionCount(), 0);

    // The 2 reaches the link as LOW_BATTERY, the same code that the digit 2 of a "POWEROFF" frame
    // gives. The disconnection then wipes whatever belonged to the active sensor and leaves the
    // other one listed.
    s.PowerOff(2);
    Step();
    EXPECT_EQ(m_Link->GetDisconnectCode(), Link::DISCONNECT_CODE::LOW_BATTERY);
    EXPECT_FALSE(m_Link->HasActiveID());
    EXPECT_FALSE(m_Link->GetServiceUUID().has_value());
    EXPECT_FALSE(m_Link->PressKey2());
    EXPECT_FALSE(m_Link->IsDataSending());
    EXPECT_EQ(m_Link->GetSensorStable(), Link::SENSOR_STABLE::NONE);
    EXPECT_EQ(m_Link->GetQuaternionCount(), 0);
    EXPECT_EQ(m_Link->FindSensorInfo(s.ID()), nullptr);
    EXPECT_EQ(m_Link->GetConnectedIDCount(), 1);

    // Disconnect by ID records the user's disconnection at once.
    m_Link->Disconnect(Def(2).m_ID);
    EXPECT_EQ(m_Link->GetConnectedIDCount(), 0);
    EXPECT_EQ(m_Link->GetDisconnectCode(), Link::DISCONNECT_CODE::USER_DISCONNECT);
}

TEST_F(LinkTest, DisablingReleasesTheCentralAndDeinitializeSetsItUpAgain) {
    SimulatedSensor& s = Link(Def(1));
    ASSERT_TRUE(m_Link->IsBTActive());
    m_Link->setEnabled(false);
    EXPECT_FALSE(m_Link->IsBTActive());
    EXPECT_FALSE(m_Central->IsInitialized());
    EXPECT_FALSE(m_Link->IsConnect(s.ID()));
    EXPECT_EQ(m_Link->GetScanCount(), 0);
    m_Link->setEnabled(true);
    EXPECT_TRUE(m_Link->IsBTActive());

    m_Link->Deinitialize();
    EXPECT_FALSE(m_Link->IsBTActive());
    // Unlike setEnabled(true), which sets the central up at once, Deinitialize leaves it down for
    // a while: still down after 0.05 s, up again by 0.15 s.
    m_Harness->StepSeconds(0.05f);
    EXPECT_FALSE(m_Link->IsBTActive());
    m_Harness->StepSeconds(0.1f);
    EXPECT_TRUE(m_Link->IsBTActive());
}

// Switching "SensorObject" off schedules the disconnection of every listed sensor, one each
// tenth of a second; the steps run whether the object stays off or comes back at once, so no
// command goes to a sensor the released central no longer holds.
class LinkSwitchTest : public SensorLinkFixture, public ::testing::WithParamInterface<bool> {};

// The first disconnection falls due 0.1 s after the switch, so the checks at 0.05, 0.15 and 0.25 s
// see 2, 1 and 0 sensors. Switching back on must not change this timetable, although the link is
// active again at once.
TEST_P(LinkSwitchTest, SwitchingTheSensorObjectOffDisconnectsTheListedSensorsOnTime) {
    const bool backOn = GetParam();
    SimulatedSensor& active = LinkActive(Def(1));
    SimulatedSensor& other = Link(Def(2));
    ASSERT_TRUE(m_Link->IsConnect(active.ID()));
    GameObject* sensorObject = m_Link->gameObject();
    sensorObject->SetActive(false);
    if (backOn) {
        sensorObject->SetActive(true);
        EXPECT_TRUE(m_Link->IsBTActive());
    }
    m_Harness->StepSeconds(0.05f);
    EXPECT_EQ(m_Link->GetConnectedIDCount(), 2);
    m_Harness->StepSeconds(0.1f);
    EXPECT_EQ(m_Link->GetConnectedIDCount(), 1);
    m_Harness->StepSeconds(0.1f);
    EXPECT_EQ(m_Link->GetConnectedIDCount(), 0);
    for (SimulatedSensor* s : {&active, &other}) {
        EXPECT_FALSE(m_Link->IsConnect(s->ID()));
        EXPECT_FALSE(s->Connected());
        // Writes from before the disconnection do not count; the two requests that follow must
        // find no listed sensor to write to.
        s->ClearWrites();
        m_Link->RequestBatteryGauge(s->ID());
        m_Link->RequestDeviceVersion(s->ID());
        EXPECT_TRUE(s->Writes().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(SensorObject, LinkSwitchTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "OffAndOn" : "Off");
});

TEST_F(LinkTest, TheIdentitySettingsFileDecidesTheReplyAndTheTag) {
    SensorIdentity custom;
    custom.m_IdentityReply = "QWERTYUI";
    custom.m_AuthTag = "ZXCVB";
    ASSERT_TRUE(
        AtomicFile::WriteText((m_Data / SensorIdentity::kFileName).string(), custom.ToText()));
    // Created after the file is written, so that the new link starts out with the custom identity.
    CreateLink();
    EXPECT_EQ(m_Link->GetSensorIdentity(), custom);

    SimulatedSensorDef matching = Def(1);
    matching.m_Identity = custom;
    SimulatedSensor& good = Link(matching);
    SimulatedSensor& placeholder = Link(Def(2));
    EXPECT_EQ(good.Writes().front(), "QWERTYUI\r");
    EXPECT_TRUE(m_Link->IsConnect(good.ID()));
    // The link sends its one configured reply to both sensors. This one still expects the default
    // identity, so it gets the same bytes but does not authenticate.
    EXPECT_EQ(placeholder.Writes().front(), "QWERTYUI\r");
    EXPECT_FALSE(m_Link->IsConnect(placeholder.ID()));
}

TEST_F(LinkTest, ReconnectScansForTheActiveSensorAndConnectsIt) {
    // Listed and active while its link is down (as a stack that lost it without a report).
    SimulatedSensor& other = m_Central->AddSensor(Def(2));
    SimulatedSensor& s = m_Central->AddSensor(Def(1));
    // Reporting the characteristic by hand lists the sensor without a connection, which is how it
    // can be active while Connected() is false.
    m_Link->OnCharacteristicDiscovered(s.ID(), "FFF0", "FFF1");
    ASSERT_TRUE(m_Link->SetActiveID(s.ID()));
    ASSERT_FALSE(s.Connected());

    m_Link->Reconnect();
    EXPECT_TRUE(m_Link->IsInvoking());
    Step(4);  // found, connected and listed again, authenticated
    EXPECT_TRUE(s.Connected());
    // The other sensor was added first and can be found just as well, so this shows that Reconnect
    // goes by the active ID and not by the first device found.
    EXPECT_FALSE(other.Connected());
    EXPECT_FALSE(m_Central->IsScanning());
    EXPECT_TRUE(m_Link->IsConnect(s.ID()));
    EXPECT_FALSE(m_Link->IsInvoking()) << "listing cancels the 30 s repetition";
}

}  // namespace
