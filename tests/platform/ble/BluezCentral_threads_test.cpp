#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "BluezFixture.h"
#include "platform/os/ActivityBridgeHost.h"

namespace {

using namespace bluez_test;

class BluezCentralThreadsTest : public BluezFixture {
  protected:
    // Connected, subscribed, authenticated and streaming one-sample frames with sequence numbers.
    void Stream(const FakeSensorDef& s) {
        Link(s, kGapWrite);
        m_Central->SubscribeCharacteristic(
            s.address, kGap, kGapNotify, nullptr,
            [this](const std::string&, const std::string&, std::span<const std::uint8_t> b) {
                m_OnMain = m_OnMain && std::this_thread::get_id() == m_Main;
                if (b.size() == 17 && b[0] == 'D') {
                    m_Sequence.push_back(b[1]);
                }
            });
        Write(s.address, kGap, kGapWrite, "PLACEHLD\r");
        Write(s.address, kGap, kGapWrite, "MDRQ\r");
    }

    // The sequence numbers received so far follow each other without a gap.
    bool InOrder() const {
        for (std::size_t i = 1; i < m_Sequence.size(); ++i) {
            if (m_Sequence[i] != static_cast<std::uint8_t>(m_Sequence[i - 1] + 1)) {
                return false;
            }
        }
        return true;
    }

    const std::thread::id m_Main = std::this_thread::get_id();
    bool m_OnMain = true;
    std::vector<std::uint8_t> m_Sequence;
};

TEST_F(BluezCentralThreadsTest, TheBusThreadHandsEveryEventToThePollingThreadAndStopsCleanly) {
    StartFake();
    FakeSensorDef s = Sensor(1);
    s.motion = "D";
    m_Fake->AddSensor(s);
    StartCentral();
    ActivityBridgeHost::Options options;
    options.speaker = [](const SpeechUtterance&, const std::atomic<bool>&) {};
    options.bluetoothClassFolder = (m_Bus.Folder() / "no_adapters").string();
    ActivityBridgeHost host(options);

    for (int round = 0; round < 2; ++round) {
        m_Sequence.clear();
        m_Log.clear();
        Stream(s);
        // While the bus thread posts, the main thread polls and keeps calling into it.
        int writes = 0;
        ASSERT_TRUE(PollUntil([&] {
            if (writes < 50) {
                Write(s.address, kGap, kGapWrite, ++writes % 2 == 0 ? "RLON\r" : "RLOFF\r");
            }
            return m_Sequence.size() >= 150;
        }));
        EXPECT_TRUE(InOrder());
        EXPECT_TRUE(m_OnMain);
        EXPECT_EQ(m_Central->DroppedValues(), 0u);
        // Stopped in the middle of the stream, then started afresh.
        m_Central->Deinitialize();
        ASSERT_TRUE(m_Central->Initialize()) << m_Central->InitError();
    }
    // The adapter switch from the main thread while the bus thread runs.
    host.Call("BluetoothOff", "BtOff");
    ASSERT_TRUE(PollUntil([&] { return !m_Fake->Powered(); }));
    host.Call("BluetoothOn", "BtOn");
    ASSERT_TRUE(PollUntil([&] { return m_Fake->Powered(); }));
    m_Central.reset();  // the destructor stops and joins the thread
}

}  // namespace
