/*
 * Gives BLE tests a world of their own: a bus with a fake BlueZ service on it, a central under
 * test, and records of what the central reports. A test may start the fake first to add sensors,
 * then starts the central, links to a sensor, and subscribes or writes. Central callbacks append
 * to plain members without a lock, and tests wait by polling the central until those records show
 * what they expect. Records persist through a test, so one that links twice clears the log in
 * between.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/ble/BluezCentral.h"
#include "platform/os/PlatformLog.h"
#include "support/FakeBluezService.h"
#include "support/PrivateBus.h"

namespace bluez_test {

constexpr const char* kGap = "0000fff0-0000-1000-8000-00805f9b34fb";
constexpr const char* kGapNotify = "0000fff1-0000-1000-8000-00805f9b34fb";
constexpr const char* kGapWrite = "0000fff2-0000-1000-8000-00805f9b34fb";
constexpr const char* kMldp = "00035b03-58e6-07dd-021a-08123a000300";
constexpr const char* kMldpData = "00035b03-58e6-07dd-021a-08123a000301";
constexpr const char* kDeviceInfo = "0000180a-0000-1000-8000-00805f9b34fb";
constexpr const char* kModelNumber = "00002a29-0000-1000-8000-00805f9b34fb";

// Keep n to one digit so the address stays well formed: 1 gives "5C:F3:70:00:00:01" and the name
// "A0000001".
inline FakeSensorDef Sensor(int n, const std::string& profile = "GAP") {
    FakeSensorDef d;
    d.address = "5C:F3:70:00:00:0" + std::to_string(n);
    d.name = "A000000" + std::to_string(n);
    d.profile = profile;
    return d;
}

// Each timeout is at most one second, well inside PollUntil's default limit of ten, so a test can
// wait for a timeout to expire and still see its outcome.
inline BluezCentral::Options QuickOptions() {
    BluezCentral::Options o;
    o.initTimeout = std::chrono::milliseconds(500);
    o.callTimeout = std::chrono::milliseconds(1000);
    o.connectTimeout = std::chrono::milliseconds(1000);
    o.shutdownTimeout = std::chrono::milliseconds(500);
    return o;
}

// Lines of the platform log that start with the prefix.
inline int LogLines(const std::string& prefix) {
    const auto tail = PlatformLog::Tail();
    // rfind with position 0 can match only at the start of a line, so a prefix found further along
    // doesn't count.
    return static_cast<int>(std::count_if(
        tail.begin(), tail.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// A private bus with the fake BlueZ service on it, and a BlueZ central pointed at it whose
// callbacks are recorded one line each.
class BluezFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_Bus.Running()) << m_Bus.Error();
        m_Bus.PointSystemBusHere();
        // Lines left by an earlier test in the same process would otherwise be counted by
        // LogLines.
        PlatformLog::ClearTail();
    }

    // Runs before any destructor, while the members captured by callbacks, including those of a
    // derived fixture, still exist. The central is null if the test never started one or has
    // already reset it.
    void TearDown() override {
        if (m_Central) {
            m_Central->Deinitialize();
        }
    }

    // Starts the fake (unless the test did) and initialises a central with these options.
    void StartCentral(BluezCentral::Options options = QuickOptions()) {
        // Keeps a fake the test has already set up, with its sensors or its hang mode.
        if (!m_Fake) {
            StartFake();
        }
        m_Central = std::make_unique<BluezCentral>(options);
        ASSERT_TRUE(m_Central->Initialize()) << m_Central->InitError();
    }

    void StartFake(bool hang = false) {
        m_Fake = std::make_unique<FakeBluezService>(m_Bus, hang);
        ASSERT_TRUE(m_Fake->Running());
    }

    // Polls the central (as frames would) until `done` holds.
    bool PollUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        // The central must exist by now, since every pump dereferences it.
        return Eventually(
            done, [this] { m_Central->Poll(); }, limit);
    }

    bool Logged(const std::string& line) const {
        return std::find(m_Log.begin(), m_Log.end(), line) != m_Log.end();
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(m_Log.begin(), m_Log.end(), line));
    }

    void Scan(const std::vector<std::string>& services = {}) {
        m_Central->ScanForPeripheralsWithServices(
            services,
            [this](const std::string& id, const std::string& name) {
                m_Log.push_back("found " + id + " '" + name + "'");
            },
            [this](const std::string& id, const std::string&, int rssi,
                   const std::vector<std::uint8_t>& data) {
                m_Rssi = rssi;
                // Keeps only the latest data per device, while m_Rssi holds the last reading from
                // whichever device reported.
                m_Advertising[id] = data;
            });
    }

    void Connect(const std::string& id) {
        m_Central->ConnectToPeripheral(
            id, [this](const std::string& d) { m_Log.push_back("connected " + d); },
            [this](const std::string& d, const std::string& s) {
                m_Log.push_back("service " + d + " " + s);
            },
            [this](const std::string& d, const std::string& s, const std::string& c) {
                m_Log.push_back("char " + d + " " + s + " " + c);
            },
            [this](const std::string& d) { m_Log.push_back("disconnected " + d); });
    }

    // Scans until the device is listed, then connects and waits for its characteristics.
    void Link(const FakeSensorDef& def, const std::string& lastCharacteristic) {
        Scan();
        // A "found" line left from an earlier link satisfies this at once, so clear m_Log before
        // linking again.
        ASSERT_TRUE(
            PollUntil([&] { return Logged("found " + def.address + " '" + def.name + "'"); }));
        m_Central->StopScan();
        Connect(def.address);
        ASSERT_TRUE(PollUntil([&] {
            return std::any_of(m_Log.begin(), m_Log.end(), [&](const std::string& l) {
                // Pass the characteristic that is reported last, as the wait ends on its line and
                // later ones may not have arrived.
                return l.rfind("char " + def.address, 0) == 0 &&
                       l.find(lastCharacteristic) != std::string::npos;
            });
        }));
    }

    void Subscribe(const std::string& id, const std::string& service, const std::string& chr) {
        m_Central->SubscribeCharacteristic(
            id, service, chr, nullptr,
            [this](const std::string& d, const std::string& c, std::span<const std::uint8_t> b) {
                // The span doesn't own its bytes, so they are copied; a string also holds zero
                // bytes and compares easily with literals.
                m_Values.push_back({d, c, std::string(b.begin(), b.end())});
            });
    }

    void Write(const std::string& id, const std::string& service, const std::string& chr,
               std::string_view text) {
        // Nothing is appended, so the caller supplies any terminator, as in "MDRQ\r".
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        m_Central->WriteCharacteristicWithoutResponse(id, service, chr, bytes);
    }

    struct Value {
        std::string id;
        std::string characteristic;
        std::string bytes;
    };

    PrivateBus m_Bus;  // first in, last out: everything below lives on it
    std::unique_ptr<FakeBluezService> m_Fake;
    std::unique_ptr<BluezCentral> m_Central;
    // The records are declared after the central and so are destroyed before it, which is why
    // TearDown deinitialises it first.
    std::vector<std::string> m_Log;
    std::vector<Value> m_Values;
    int m_Rssi = 0;
    std::map<std::string, std::vector<std::uint8_t>> m_Advertising;
};

}  // namespace bluez_test
