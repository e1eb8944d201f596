#include <benchmark/benchmark.h>

#include "CourtPlayScene.h"

namespace {

// One 1/60 s play frame of a court match with all ten balls rolling, as the gateball frame
// bench, with the court screen's panels (status bar, title bar, shot clock, sensor panel), a
// gate banner, a touch banner and a green-speed toast alive. Budget 1 ms on one core.
void BM_GateBallFrameWithHud(benchmark::State& state) {
    CourtPlayScene court(true);
    for (auto _ : state) {
        court.Frame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GateBallFrameWithHud)->Unit(benchmark::kMicrosecond);

}  // namespace
