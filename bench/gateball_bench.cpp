#include <benchmark/benchmark.h>

#include "CourtPlayScene.h"

namespace {

// One 1/60 s play frame of a court match on the 20 x 15 m court scene while all ten balls
// roll: the turn engine's stop check over ten bodies, the ten ball recorders' gate and
// boundary checks, and the physics with the balls' contacts. Budget 1 ms on one core.
void BM_GateBallFrameTenBallsRolling(benchmark::State& state) {
    CourtPlayScene court(false);
    for (auto _ : state) {
        court.Frame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GateBallFrameTenBallsRolling)->Unit(benchmark::kMicrosecond);

}  // namespace
