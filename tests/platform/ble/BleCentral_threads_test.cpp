/*
 * Checks that values posted from another thread reach the subscriber complete, in order and on the
 * thread that polls. ThreadedCentral starts a thread that posts numbered values while the test
 * polls beside it. The queue inside BleCentral is the only meeting point of the two threads, so
 * the callback can fill plain local variables without a lock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/ble/BleCentral.h"

namespace {

// A backend whose stack thread reports notifications, as the BlueZ central does.
class ThreadedCentral : public BleCentral {
  public:
    // The numbers must fit the two bytes they are sent in.
    static constexpr int kValues = 2000;

    // Call once, and follow it with Join: destroying a std::thread that is still joinable ends the
    // program.
    void RunStackThread() {
        m_Thread = std::thread([this] {
            for (int i = 0; i < kValues; ++i) {
                PostValue("AA", "0000fff1-0000-1000-8000-00805f9b34fb",
                          {static_cast<std::uint8_t>(i & 0xFF), static_cast<std::uint8_t>(i >> 8)});
            }
        });
    }
    void Join() { m_Thread.join(); }

  protected:
    bool OnInitialize() override { return true; }
    void OnDeinitialize() override {}
    void OnStartScan(const std::vector<std::string>&) override {}
    void OnStopScan() override {}
    // Answers a connection request at once, so the peripheral counts as connected without any
    // radio.
    void OnConnect(const std::string& id) override { PostConnected(id); }
    void OnDisconnect(const std::string&) override {}
    void OnSubscribe(const std::string&, const std::string&, const std::string&) override {}
    void OnUnsubscribe(const std::string&, const std::string&, const std::string&) override {}
    void OnWrite(const std::string&, const std::string&, const std::string&,
                 std::span<const std::uint8_t>) override {}

  private:
    std::thread m_Thread;
};

TEST(BleCentralThreadsTest, ReportsFromAStackThreadArriveInOrderOnThePollingThread) {
    ThreadedCentral central;
    ASSERT_TRUE(central.Initialize());
    central.ConnectToPeripheral("AA", nullptr, nullptr, nullptr, nullptr);
    std::vector<int> received;
    // Stays false after a single callback on a wrong thread, whatever the later ones do.
    bool allOnMain = true;
    const auto main = std::this_thread::get_id();
    central.SubscribeCharacteristic(
        "AA", "FFF0", "FFF1", nullptr,
        [&](const std::string&, const std::string&, std::span<const std::uint8_t> b) {
            allOnMain = allOnMain && std::this_thread::get_id() == main;
            received.push_back(b[0] | (b[1] << 8));
        });
    central.RunStackThread();
    // Poll while the stack thread posts, then once more for what it posted last.
    while (static_cast<int>(received.size()) < ThreadedCentral::kValues &&
           central.PendingReports() + received.size() < ThreadedCentral::kValues) {
        // The loop also ends once received and waiting values together reach the total; those
        // still waiting are left to the last Poll.
        central.Poll();
    }
    // Joining first means nothing can be posted after the last Poll.
    central.Join();
    central.Poll();
    ASSERT_EQ(static_cast<int>(received.size()), ThreadedCentral::kValues);
    for (int i = 0; i < ThreadedCentral::kValues; ++i) {
        // Value i at place i rules out lost, doubled and swapped values at once; the assert stops
        // at the first mismatch.
        ASSERT_EQ(received[static_cast<std::size_t>(i)], i);
    }
    EXPECT_TRUE(allOnMain);
}

}  // namespace
