#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "MatchRoot.h"
#include "fixtures/GateBallAIMatchFixture.h"

namespace {

// The default match, ten players with a 10 s shot clock and a 30 min game clock, played by
// the computer on both sides headless from the main menu to the score card. Reports
// simulated seconds per real second; budget: over 1000 on one core (16.7 us a frame).
void BM_GateBallAIMatchDefault(benchmark::State& state) {
    double simulated = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<MatchRoot> root;
        root.emplace("tovarix_bench_ai_match");
        state.ResumeTiming();
        const GateBallAIMatchFixture::Report report =
            GateBallAIMatchFixture::Play(GateBallAIMatchFixture::Settings{});
        if (!report.ended) {
            state.SkipWithError("the match did not end");
            break;
        }
        simulated += report.seconds;
        frames += report.frames;
    }
    state.counters["sim_s_per_real_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GateBallAIMatchDefault)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
