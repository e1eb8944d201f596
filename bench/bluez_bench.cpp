#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/ble/BleCentral.h"
#include "platform/ble/BluezCentral.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "sensor/BT_ManagerScript.h"
#include "support/FakeBluezService.h"
#include "support/PrivateBus.h"

namespace {

constexpr auto kMeasured = std::chrono::seconds(3);  // real time of each phase
constexpr float kFrameStep = 1.0f / 60.0f;

double ProcessCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The sensor from the fake BlueZ service on a private bus, through the BlueZ central to samples
// in the sensor link's queue, at the sensor's own 200 samples a second, while the game steps its
// frames at 60 a second and takes the samples as the worker does. Measures the CPU time of this
// process (the game: its main thread and the central's D-Bus thread; the fake service and the
// bus daemon are other processes) over real time, first connected without a stream, then
// streaming: their difference is what the stream costs the game, whose budget is 1 % of a core.
void StreamFromBluez(benchmark::State& state, const char* motion) {
    PrivateBus bus;
    if (!bus.Running()) {
        state.SkipWithError(bus.Error().c_str());
        return;
    }
    bus.PointSystemBusHere();
    FakeBluezService fake(bus);
    if (!fake.Running()) {
        state.SkipWithError("the fake BlueZ service did not start");
        return;
    }
    FakeSensorDef def;
    def.motion = motion;
    fake.AddSensor(def);

    Engine::Reset();
    auto central = std::make_shared<BluezCentral>();
    BleCentral::Install(central);
    auto* link = GameObject::Create("SensorObject")->AddComponent<BT_ManagerScript>();
    std::uint64_t samples = 0;
    // Frames in real time for `length`; the process's CPU share over it, in percent.
    const auto frames = [&](std::chrono::steady_clock::duration length, auto done) {
        const double cpu0 = ProcessCpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        auto next = wall0;
        while (std::chrono::steady_clock::now() - wall0 < length && !done()) {
            Engine::Step(kFrameStep);
            while (auto sample = link->TryDequeueQuaternion()) {
                benchmark::DoNotOptimize(sample);
                ++samples;
            }
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<float>(kFrameStep));
            std::this_thread::sleep_until(next);
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        return 100.0 * (ProcessCpuSeconds() - cpu0) / wall;
    };
    const auto never = [] { return false; };
    link->Scan();
    frames(std::chrono::seconds(10), [&] { return link->GetScanCount() == 1; });
    link->ScanStop();
    link->Connect(def.address);
    frames(std::chrono::seconds(10), [&] { return link->IsConnect(def.address); });
    if (!link->IsConnect(def.address) || !link->SetActiveID(def.address)) {
        state.SkipWithError("the sensor did not connect");
        return;
    }
    for (auto _ : state) {
        const double idle = frames(kMeasured, never);
        link->RequestMotionData();
        frames(std::chrono::milliseconds(200), never);  // the stream gets going
        samples = 0;
        const double streaming = frames(kMeasured, never);
        link->StopMotionData();
        state.SetIterationTime(std::chrono::duration<double>(kMeasured).count());
        state.counters["idle_cpu_percent"] = idle;
        state.counters["stream_cpu_percent"] = streaming;
        state.counters["cost_percent"] = streaming - idle;
        state.counters["samples_per_s"] =
            static_cast<double>(samples) / std::chrono::duration<double>(kMeasured).count();
    }
    state.counters["dropped"] = static_cast<double>(central->DroppedValues());
    if (samples == 0) {
        state.SkipWithError("no samples arrived");
    }
    Engine::Reset();
    BleCentral::Install(nullptr);
}

// 100 notifications a second of two samples each, and 200 of one sample each.
void BM_BluezStreamQuaternionPairs(benchmark::State& state) {
    StreamFromBluez(state, "Q");
}
void BM_BluezStreamQuaternionSequence(benchmark::State& state) {
    StreamFromBluez(state, "D");
}
BENCHMARK(BM_BluezStreamQuaternionPairs)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_BluezStreamQuaternionSequence)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
