#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "SensorLinkFixture.h"

namespace {

using namespace sensor_test;

// Sample k: W = k, X = -k, Y = k / 2, Z = 7, so a sample read in pieces or out of order shows.
std::string Sample(int k) {
    return DFrame(k & 0xFF, k, -k, k / 2, 7);
}

class SensorThreadsTest : public SensorLinkFixture {};

TEST_F(SensorThreadsTest, TheWorkerTakesEverySampleWholeAndInOrder) {
    constexpr int kSamples = 20000;  // W stays within 16 bits
    SimulatedSensor& s = LinkActive(Def(1));
    m_Link->RequestMotionData();
    const std::string id = s.ID();
    BT_ManagerScript* link = m_Link;

    std::atomic<bool> produced{false};
    int received = 0;
    int faults = 0;
    std::thread worker([&] {
        while (received < kSamples) {
            if (!link->IsDataSending() || link->GetActiveID() != id) {
                ++faults;
            }
            if (const auto q = link->TryDequeueQuaternion()) {
                const bool whole = q->m_nW == received && q->m_nX == -received &&
                                   q->m_nY == received / 2 && q->m_nZ == 7 &&
                                   q->m_lTimeStamp == (received & 0xFF);
                faults += whole ? 0 : 1;
                ++received;
            } else if (produced.load() && link->GetQuaternionCount() == 0) {
                break;
            } else {
                std::this_thread::yield();
            }
        }
    });
    for (int k = 0; k < kSamples; ++k) {
        // More than a full queue streams in, so wait for the worker instead of dropping.
        while (m_Link->GetQuaternionCount() >= BT_ManagerScript::kSampleQueueLimit) {
            std::this_thread::yield();
        }
        Notify(id, Sample(k));
    }
    produced.store(true);
    worker.join();
    EXPECT_EQ(received, kSamples);
    EXPECT_EQ(m_Link->GetQuaternionDropCount(), 0);
    EXPECT_EQ(faults, 0);
}

TEST_F(SensorThreadsTest, ActiveSensorChangesAndQueueClearsNeverTearWhatTheWorkerReads) {
    constexpr int kRounds = 3000;
    SimulatedSensor& a = LinkActive(Def(1));
    SimulatedSensor& b = Link(Def(2));
    const std::string ids[] = {a.ID(), b.ID()};
    m_Link->RequestMotionData();
    BT_ManagerScript* link = m_Link;

    std::atomic<bool> done{false};
    int faults = 0;
    std::thread worker([&] {
        while (!done.load()) {
            const auto active = link->GetActiveID();
            if (active.has_value() && *active != ids[0] && *active != ids[1]) {
                ++faults;
            }
            // Separate locked reads may straddle a clear: each is a whole value or -1.
            const std::int32_t w = link->GetQuaternionW();
            const std::int32_t x = link->GetQuaternionX();
            faults += (w < -1 || x > 1) ? 1 : 0;
            link->DequeueQuaternion();
            if (const auto q = link->TryDequeueQuaternion()) {
                faults += q->m_nX == -q->m_nW ? 0 : 1;
            }
        }
    });
    // Counted, not asserted, while the worker runs: a failed assertion here would leave the
    // worker unjoined.
    int refused = 0;
    for (int r = 0; r < kRounds; ++r) {
        const std::string& id = ids[r % 2];
        refused += link->SetActiveID(id) ? 0 : 1;
        Notify(id, Sample(r % 1000));
        Notify(id, Sample(r % 1000 + 1));
        if (r % 7 == 0) {
            link->ReSetQueueClear();
        }
        if (r % 11 == 0) {
            link->SetActiveID(std::nullopt);
        }
    }
    done.store(true);
    worker.join();
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(faults, 0);
}

}  // namespace
