#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "sensor/BT_ManagerScript.h"

namespace {

constexpr const char* kSensor = "5C:F3:70:00:00:01";
constexpr std::size_t kFrame = 17;

std::vector<std::uint8_t> MotionFrame(char kind, int k) {
    std::vector<std::uint8_t> f(kFrame, 0);
    f[0] = static_cast<std::uint8_t>(kind);
    for (std::size_t i = 1; i + 1 < kFrame; i += 2) {
        f[i] = static_cast<std::uint8_t>(k + static_cast<int>(i));
        f[i + 1] = static_cast<std::uint8_t>(k >> 8);
    }
    if (kind == 'D') {
        f[10] = 'E';
    } else if (kind == 'A') {
        f[16] = 'E';
    }
    return f;
}

// The sensor link with one listed, active, streaming sensor and no central
// (writes go nowhere).
BT_ManagerScript* StreamingLink() {
    Engine::Reset();
    auto* link = GameObject::Create("SensorObject")->AddComponent<BT_ManagerScript>();
    link->OnCharacteristicDiscovered(kSensor, "FFF0", "FFF1");
    link->SetActiveID(std::string(kSensor));
    link->RequestMotionData();
    return link;
}

// Notifications of one motion frame each, parsed and queued on the main thread
// and taken by the worker's whole-sample dequeue, in frames/s. The sensor sends
// 200 samples a second and the path may take 1 % of one core for them: 50 us a
// sample, so anything above 20000 frames/s (40000 for the two-sample frame) is
// within budget.
void ReceiveFrames(benchmark::State& state, char kind, int samplesPerFrame, std::size_t split) {
    BT_ManagerScript* link = StreamingLink();
    std::vector<std::vector<std::uint8_t>> frames;
    for (int k = 0; k < 256; ++k) {
        frames.push_back(MotionFrame(kind, k));
    }
    const std::string id = kSensor;
    const std::string chr = "FFF1";
    std::size_t n = 0;
    for (auto _ : state) {
        const std::span<const std::uint8_t> f(frames[n++ & 255]);
        if (split == 0) {
            link->DidUpdateCharacteristicWithDeviceAddressValueAction(id, chr, f);
        } else {
            link->DidUpdateCharacteristicWithDeviceAddressValueAction(id, chr, f.first(split));
            link->DidUpdateCharacteristicWithDeviceAddressValueAction(id, chr, f.subspan(split));
        }
        while (auto sample = link->TryDequeueQuaternion()) {
            benchmark::DoNotOptimize(sample);
        }
        link->ReSetQueueClear();
    }
    if (link->GetQuaternionCount() != 0 || link->GetConnectIDList().front().GabageCount != 0) {
        state.SkipWithError("frames were not parsed");
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["samples_per_frame"] = samplesPerFrame;
    Engine::Reset();
}

void BM_SensorReceiveQuaternionPair(benchmark::State& state) {
    ReceiveFrames(state, 'Q', 2, 0);
}
void BM_SensorReceiveQuaternionSequence(benchmark::State& state) {
    ReceiveFrames(state, 'D', 1, 0);
}
void BM_SensorReceiveQuaternionAcceleration(benchmark::State& state) {
    ReceiveFrames(state, 'A', 1, 0);
}
// A frame split over two notifications: one failed parse, then the whole frame.
void BM_SensorReceiveSplitFrame(benchmark::State& state) {
    ReceiveFrames(state, 'D', 1, 10);
}
BENCHMARK(BM_SensorReceiveQuaternionPair);
BENCHMARK(BM_SensorReceiveQuaternionSequence);
BENCHMARK(BM_SensorReceiveQuaternionAcceleration);
BENCHMARK(BM_SensorReceiveSplitFrame);

}  // namespace
