#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "play/GolfFunction_BallDrop.h"

namespace {

// A 250 x 250 m road of 125 x 200 cells, 50,000 triangles: nowhere to drop, so the search
// runs both passes to the end.
void RoadTerrain() {
    constexpr int kCellsX = 125;
    constexpr int kCellsZ = 200;
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> v;
    for (int j = 0; j <= kCellsZ; ++j) {
        for (int i = 0; i <= kCellsX; ++i) {
            v.push_back({-125.0f + 2.0f * static_cast<float>(i), 0.0f,
                         -125.0f + 1.25f * static_cast<float>(j)});
        }
    }
    std::vector<int> t;
    for (int j = 0; j < kCellsZ; ++j) {
        for (int i = 0; i < kCellsX; ++i) {
            const int a = j * (kCellsX + 1) + i;
            const int b = a + kCellsX + 1;
            t.insert(t.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
    mesh->setVertices(std::move(v));
    mesh->setTriangles(std::move(t));
    GameObject* go = GameObject::Create("Terrain");
    go->setTag("LAND");
    go->AddComponent<MeshFilter>()->setSharedMesh(mesh);
    auto road = std::make_shared<Material>();
    road->setName("ROAD");
    go->AddComponent<MeshRenderer>()->setSharedMaterials({road});
    go->AddComponent<MeshCollider>();
}

// The worst-case drop search: 99 rings of 5 probes in each of the two passes (990 ground
// probes), every one on road. Budget 16 ms, one frame at 60 fps.
void BM_DropSearchBothPassesFail(benchmark::State& state) {
    Engine::Reset();
    RoadTerrain();
    _GolfLib::GolfHole hole;
    hole.HoleCup_SetAverage({0.0f, 0.0f, 100.0f});
    _GolfLib::GolfUser user(0);
    const _GolfFunction::GolfFunction_BallDrop drop;
    for (auto _ : state) {
        user.GetBallData().Move_SetPos(Vector3::zero());
        benchmark::DoNotOptimize(drop.SearchArea_FairRoughNear(hole, user));
    }
    state.SetItemsProcessed(state.iterations() * 990);
    Engine::Reset();
}
BENCHMARK(BM_DropSearchBothPassesFail)->Unit(benchmark::kMillisecond);

}  // namespace
