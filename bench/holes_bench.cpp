#include <benchmark/benchmark.h>

#include <string>

#include "holes/GolfHoleScenes.h"
#include "holes/HoleLayout.h"
#include "holes/HoleScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/Physics.h"
#include "play/GolfFunction_Terrain.h"
#include "support/Harness.h"

namespace {

// The longest hole of the course, "11000_12H" (602 m), built
// as the loader adds it: terrain mesh and collider, water, trees, markers and both pictures.
// Budget 250 ms.
void BM_LargestHoleBuild(benchmark::State& state) {
    Harness h;
    RegisterGolfHoleScenes();
    const std::string scene = GolfHoleSceneName(kPellorenCourse, 12);
    for (auto _ : state) {
        h.LoadScene(scene);
        Physics::SyncTransforms();
        benchmark::DoNotOptimize(GameObject::Find("21_TERRAIN/Terrain"));
    }
}
BENCHMARK(BM_LargestHoleBuild)->Unit(benchmark::kMillisecond);

// 990 ground probes over hole 12 (a 33 x 30 grid from tee to green), as a frame of the play
// rules might ask for them. Budget 16 ms.
void BM_GroundProbesHole12(benchmark::State& state) {
    Harness h;
    RegisterGolfHoleScenes();
    h.LoadScene(GolfHoleSceneName(kPellorenCourse, 12));
    Physics::SyncTransforms();
    const _GolfFunction::GolfFunction_Terrain terrain;
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < 33; ++i) {
            for (int j = 0; j < 30; ++j) {
                const Vector3 p{-128.0f + 8.0f * static_cast<float>(i), 0.0f,
                                -290.0f + 20.0f * static_cast<float>(j)};
                const auto a = terrain.RayPos_Ground(p);
                found += a && a->m_Return ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_GroundProbesHole12)->Unit(benchmark::kMillisecond);

}  // namespace
