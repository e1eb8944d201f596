#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

// The cheapest possible behaviour, so the frame cost is the engine's own.
class Ticker : public Component {
  public:
    void Update() override { ++ticks; }
    long long ticks = 0;
};

// One frame of N objects with one Update each: the engine's per-component overhead.
void BM_FrameWithUpdates(benchmark::State& state) {
    Engine::Reset();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject::Create("Obj")->AddComponent<Ticker>();
    }
    Engine::Step(1.0f / 60.0f);  // Start runs on the first frame
    for (auto _ : state) {
        Engine::Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * n);
    Engine::Reset();
}
BENCHMARK(BM_FrameWithUpdates)->Arg(1000);

// Creating and destroying objects every frame, as short-lived effects do.
void BM_CreateDestroy(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < 1000; ++i) {
        GameObject::Create("Static")->AddComponent<Ticker>();
    }
    for (auto _ : state) {
        GameObject* fx = GameObject::Create("Fx");
        fx->AddComponent<Ticker>();
        Object::Destroy(fx);
        Engine::Step(1.0f / 60.0f);
    }
    Engine::Reset();
}
BENCHMARK(BM_CreateDestroy);

}  // namespace
