#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ble/BleCentral.h"
#include "platform/ble/BluezCentral.h"
#include "platform/engine/GameObject.h"
#include "platform/os/AppPaths.h"
#include "sensor/BT_ManagerScript.h"
#include "support/FakeBluezService.h"
#include "support/Harness.h"
#include "support/PrivateBus.h"
#include "support/TestFolder.h"

namespace {

using Link = BT_ManagerScript;

// The sensor link over the BlueZ central, on a private bus with the fake BlueZ service.
class BluezLinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_Bus.Running()) << m_Bus.Error();
        m_Bus.PointSystemBusHere();
        m_Fake = std::make_unique<FakeBluezService>(m_Bus);
        ASSERT_TRUE(m_Fake->Running());
        BluezCentral::Options options;
        options.connectTimeout = std::chrono::milliseconds(2000);
        // The harness first: its reset list removes any installed central.
        m_Harness = std::make_unique<Harness>();
        m_Central = std::make_shared<BluezCentral>(options);
        BleCentral::Install(m_Central);
        AppPaths::SetDataFolder(m_Data.string());
        m_Link = GameObject::Create("SensorObject")->AddComponent<BT_ManagerScript>();
        ASSERT_TRUE(m_Link->IsBTActive()) << m_Central->InitError();
    }

    void TearDown() override {
        m_Harness.reset();  // the link de-initialises the central
        BleCentral::Install(nullptr);
        m_Central.reset();
        AppPaths::Reset();
    }

    // Steps frames until `done` holds (the bus answers in real time).
    bool StepUntil(const std::function<bool()>& done) {
        return Eventually(done, [this] { m_Harness->Step(); });
    }

    static FakeSensorDef Def(int n, const std::string& profile, const std::string& motion) {
        FakeSensorDef d;
        d.address = "5C:F3:70:00:00:0" + std::to_string(n);
        d.name = "A000000" + std::to_string(n);
        d.profile = profile;
        d.motion = motion;
        return d;
    }

    PrivateBus m_Bus;
    std::unique_ptr<FakeBluezService> m_Fake;
    TestFolder m_Data{"tovarix_bluez_link"};
    std::shared_ptr<BluezCentral> m_Central;
    std::unique_ptr<Harness> m_Harness;
    BT_ManagerScript* m_Link = nullptr;
};

TEST_F(BluezLinkTest, TheLinkRunsItsWholeFlowOverBluez) {
    const FakeSensorDef gap = Def(1, "GAP", "Q");
    FakeSensorDef mldp = Def(2, "MLDP", "D");
    mldp.nameLater = true;
    m_Fake->AddSensor(gap);
    m_Fake->AddSensor(mldp);

    // Scans list the devices in discovery order, emptied at each scan start, names filled in.
    for (int scan = 0; scan < 2; ++scan) {
        m_Link->Scan();
        EXPECT_EQ(m_Link->GetScanCount(), 0);
        ASSERT_TRUE(StepUntil([&] { return m_Link->GetScanCount() == 2; }));
        EXPECT_EQ(m_Link->GetScanDeviceID(0), gap.address);
        EXPECT_EQ(m_Link->GetScanDeviceID(1), mldp.address);
        ASSERT_TRUE(StepUntil([&] { return m_Link->GetScanDeviceName(1) == mldp.name; }));
        EXPECT_EQ(m_Link->GetScanDeviceName(0), gap.name);
    }
    m_Link->ScanStop();

    // Each profile is recognised in BlueZ's spelling, subscribed, "WHO" answered, authenticated.
    const struct {
        const FakeSensorDef& def;
        std::string_view service, notify, write;
    } profiles[] = {
        {gap, Link::m_strGAPServiceUUID, Link::m_strGAPNotifyCharacteristicUUID,
         Link::m_strGAPWriteCharacteristicUUID},
        {mldp, Link::m_strMLDPServiceUUID, Link::m_strMLDPNotifyCharacteristicUUID,
         Link::m_strMLDPWriteCharacteristicUUID},
    };
    for (const auto& p : profiles) {
        m_Link->Connect(p.def.address);
        ASSERT_TRUE(StepUntil([&] { return m_Link->IsConnect(p.def.address); })) << p.def.address;
        const SensorInfo* info = m_Link->FindSensorInfo(p.def.address);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->ServiceUUID, p.service);
        EXPECT_EQ(info->NotifyCharacteristicUUID, p.notify);
        EXPECT_EQ(info->WriteCharacteristicUUID, p.write);
        EXPECT_TRUE(m_Fake->SensorFlag(p.def.address, "Subscribed"));
        EXPECT_TRUE(m_Fake->SensorFlag(p.def.address, "Authenticated"));
        ASSERT_TRUE(StepUntil([&] { return m_Link->GetBatteryGauge(p.def.address) == 80; }));
        EXPECT_EQ(m_Link->GetBTFWVersion(p.def.address)->substr(0, 7), "1.00.03");
    }
    EXPECT_EQ(m_Link->GetConnectedIDCount(), 2);

    // Active and streaming: samples are queued; "MDST" stops them.
    ASSERT_TRUE(m_Link->SetActiveID(gap.address));
    m_Link->RequestMotionData();
    ASSERT_TRUE(StepUntil([&] { return m_Link->GetQuaternionCount() >= 40; }));
    EXPECT_TRUE(m_Fake->SensorFlag(gap.address, "Streaming"));
    for (int i = 0; i < 40; ++i) {
        const auto sample = m_Link->TryDequeueQuaternion();
        ASSERT_TRUE(sample.has_value());
        EXPECT_EQ(*sample, QueueQuaternionData(0, 10000, 0, 0, 0));  // the resting pose
    }
    m_Link->StopMotionData();
    ASSERT_TRUE(StepUntil([&] { return !m_Fake->SensorFlag(gap.address, "Streaming"); }));
    m_Harness->Step(10);
    EXPECT_EQ(m_Link->GetQuaternionCount(), 0);

    // Every write went as a command, in order (a frame already on its way after "MDST" may
    // draw one more "MDST").
    const auto writes = m_Fake->Writes(gap.address);
    ASSERT_GE(writes.size(), 3u);
    EXPECT_EQ(writes[0].first, "PLACEHLD\r");
    EXPECT_EQ(writes[1].first, "MDRQ\r");
    for (std::size_t i = 2; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i].first, "MDST\r");
    }
    for (const auto& w : writes) {
        EXPECT_EQ(w.second, "command");
    }
    EXPECT_EQ(m_Fake->Writes(mldp.address),
              (std::vector<std::pair<std::string, std::string>>{{"PLACEHLD\r", "command"}}));

    // A vanishing device and a disconnection both reach the disconnected callback, which lets
    // the active sensor go.
    m_Fake->RemoveDevice(gap.address);
    ASSERT_TRUE(StepUntil([&] { return !m_Link->HasActiveID(); }));
    EXPECT_EQ(m_Link->GetConnectedIDCount(), 1);
    ASSERT_TRUE(m_Link->SetActiveID(mldp.address));
    m_Link->DisconnectAll();
    ASSERT_TRUE(StepUntil([&] { return !m_Link->HasActiveID(); }));
    EXPECT_EQ(m_Link->GetConnectedIDCount(), 0);
    EXPECT_FALSE(m_Fake->SensorFlag(mldp.address, "Connected"));
}

TEST_F(BluezLinkTest, ALongNotificationCountsAsGarbageAndTheLinkGoesOn) {
    const FakeSensorDef gap = Def(1, "GAP", "Q");
    m_Fake->AddSensor(gap);
    m_Link->Scan();
    ASSERT_TRUE(StepUntil([&] { return m_Link->GetScanCount() == 1; }));
    m_Link->Connect(gap.address);
    ASSERT_TRUE(StepUntil([&] { return m_Link->IsConnect(gap.address); }));
    ASSERT_TRUE(StepUntil([&] { return m_Link->GetBatteryGauge(gap.address) == 80; }));
    m_Fake->Notify(gap.address, std::vector<std::uint8_t>(512, 'x'));
    ASSERT_TRUE(StepUntil([&] { return m_Link->FindSensorInfo(gap.address)->GabageCount == 1; }));
    EXPECT_EQ(m_Link->FindSensorInfo(gap.address)->BufCount, 0);
    // A whole frame after it parses as ever.
    std::vector<std::uint8_t> battery(17, 0);
    battery[0] = 'B';
    battery[1] = 'G';
    battery[2] = 55;
    battery[3] = 'E';
    m_Fake->Notify(gap.address, battery);
    ASSERT_TRUE(StepUntil([&] { return m_Link->GetBatteryGauge(gap.address) == 55; }));
    EXPECT_EQ(m_Link->FindSensorInfo(gap.address)->GabageCount, 0);
}

// bluetoothd restarting mid-session: the link loses the sensor, and once BlueZ is back the
// same sensor is found and connected again without starting the game afresh.
TEST_F(BluezLinkTest, BluezRestartingMidSessionFindsAndConnectsTheSensorAgain) {
    const FakeSensorDef gap = Def(1, "GAP", "Q");
    m_Fake->AddSensor(gap);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        m_Link->Scan();
        ASSERT_TRUE(StepUntil([&] { return m_Link->GetScanCount() == 1; }));
        m_Link->ScanStop();
        m_Link->Connect(gap.address);
        ASSERT_TRUE(StepUntil([&] { return m_Link->IsConnect(gap.address); }));
        EXPECT_TRUE(m_Fake->SensorFlag(gap.address, "Authenticated"));
        if (round == 0) {
            m_Fake->Stop();
            ASSERT_TRUE(StepUntil([&] { return !m_Link->IsConnect(gap.address); }));
            m_Fake = std::make_unique<FakeBluezService>(m_Bus);
            ASSERT_TRUE(m_Fake->Running());
            m_Fake->AddSensor(gap);
        }
    }
}

}  // namespace
