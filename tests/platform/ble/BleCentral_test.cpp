/*
 * Checks how the BLE central queues reports and hands them out, without radio or threads.
 * ScriptedCentral makes the protected Post functions public, so a test decides which reports
 * arrive and in what order. Posted reports wait in the queue until Poll runs the callbacks on the
 * calling thread, and those callbacks write lines to m_Log for comparison. Subscribing needs a
 * connection request first, which is why ConnectAndSubscribe does both.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ble/BleCentral.h"

namespace {

// A backend that posts exactly what a test tells it to, as a stack thread would.
class ScriptedCentral : public BleCentral {
  public:
    using BleCentral::PostConnected;
    using BleCentral::PostDisconnected;
    using BleCentral::PostDiscovered;
    using BleCentral::PostValue;

  protected:
    // Succeeds so that Initialize does; the other overrides do nothing, so no report exists unless
    // a test posts it.
    bool OnInitialize() override { return true; }
    void OnDeinitialize() override {}
    void OnStartScan(const std::vector<std::string>&) override {}
    void OnStopScan() override {}
    void OnConnect(const std::string&) override {}
    void OnDisconnect(const std::string&) override {}
    void OnSubscribe(const std::string&, const std::string&, const std::string&) override {}
    void OnUnsubscribe(const std::string&, const std::string&, const std::string&) override {}
    void OnWrite(const std::string&, const std::string&, const std::string&,
                 std::span<const std::uint8_t>) override {}
};

class BleCentralTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(m_Central.Initialize()); }

    // Scans without a service filter and logs the devices found; no advertising callback is given.
    void Scan() {
        m_Central.ScanForPeripheralsWithServices(
            {},
            [this](const std::string& id, const std::string& name) {
                m_Log.push_back("found " + id + " '" + name + "'");
            },
            nullptr);
    }

    // Only connections, disconnections and values are logged; the other callbacks are null. The
    // value callback reads two bytes, low byte first, so posted values must hold at least two.
    void ConnectAndSubscribe(const std::string& id) {
        m_Central.ConnectToPeripheral(
            id, [this](const std::string& d) { m_Log.push_back("connected " + d); }, nullptr,
            nullptr, [this](const std::string& d) { m_Log.push_back("disconnected " + d); });
        m_Central.SubscribeCharacteristic(
            id, "FFF0", "FFF1", nullptr,
            [this](const std::string&, const std::string&, std::span<const std::uint8_t> b) {
                m_Log.push_back("value " + std::to_string(b[0] | (b[1] << 8)));
            });
    }

    // The inverse of the value callback: 259 becomes 03 01 and is logged as "value 259".
    static std::vector<std::uint8_t> Value(int n) {
        return {static_cast<std::uint8_t>(n & 0xFF), static_cast<std::uint8_t>(n >> 8)};
    }

    ScriptedCentral m_Central;
    std::vector<std::string> m_Log;
};

TEST_F(BleCentralTest, ALaterReportFillsInTheNameOfADeviceListedWithoutOne) {
    Scan();
    m_Central.PostDiscovered("AA", "", -70);
    m_Central.PostDiscovered("BB", "B0000002", -70);
    m_Central.PostDiscovered("CC", "", -70);
    m_Central.Poll();
    // Second reports of the same three ids: AA gains its missing name, BB keeps the one it had,
    // and CC stays without. None of them may call the found callback again.
    m_Central.PostDiscovered("AA", "A0000001", -60);
    m_Central.PostDiscovered("BB", "Renamed", -60);  // a listed name stays
    m_Central.PostDiscovered("CC", "", -60);
    m_Central.Poll();
    EXPECT_EQ(m_Central.DiscoveredDeviceIDs(), (std::vector<std::string>{"AA", "BB", "CC"}));
    EXPECT_EQ(m_Central.DiscoveredDeviceNames(),
              (std::vector<std::string>{"A0000001", "B0000002", ""}));
    // Each device was found once, under the name it first came with.
    EXPECT_EQ(m_Log,
              (std::vector<std::string>{"found AA ''", "found BB 'B0000002'", "found CC ''"}));
}

TEST_F(BleCentralTest, PastTheCapacityTheOldestNotificationsGoAndConnectionReportsStay) {
    ConnectAndSubscribe("AA");
    ConnectAndSubscribe("BB");
    constexpr int kExtra = 3;
    // Three more than the queue keeps, so exactly values 0, 1 and 2 have to give way.
    constexpr int kTotal = static_cast<int>(BleCentral::kValueCapacity) + kExtra;
    m_Central.PostConnected("BB");
    for (int i = 0; i < kTotal; ++i) {
        m_Central.PostValue("AA", "fff1", Value(i));
        // Places the disconnection between values 1 and 2, in the very stretch that is dropped
        // later, so dropping must pick out values and step over connection reports.
        if (i == 1) {
            m_Central.PostDisconnected("BB");
        }
    }
    EXPECT_EQ(m_Central.DroppedValues(), static_cast<std::uint64_t>(kExtra));
    // The capacity limits values only; the two connection reports of BB come on top.
    EXPECT_EQ(m_Central.PendingReports(), BleCentral::kValueCapacity + 2);
    m_Central.Poll();
    // Values 0, 1 and 2 were the oldest and went; the reports older than they stayed in order.
    ASSERT_EQ(m_Log.size(), BleCentral::kValueCapacity + 2);
    EXPECT_EQ(m_Log[0], "connected BB");
    EXPECT_EQ(m_Log[1], "disconnected BB");
    EXPECT_EQ(m_Log[2], "value 3");
    EXPECT_EQ(m_Log.back(), "value " + std::to_string(kTotal - 1));

    // A poll empties the queue, so the whole capacity is there again.
    m_Log.clear();
    for (int i = 0; i < static_cast<int>(BleCentral::kValueCapacity); ++i) {
        m_Central.PostValue("AA", "fff1", Value(i));
    }
    m_Central.Poll();
    // The count is a running total: it still shows the three from before, so nothing was dropped
    // this time.
    EXPECT_EQ(m_Central.DroppedValues(), static_cast<std::uint64_t>(kExtra));
    EXPECT_EQ(m_Log.size(), BleCentral::kValueCapacity);
}

}  // namespace
