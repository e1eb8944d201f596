#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ContentRegistry.h"
#include "courts/CourtScenes.h"
#include "courts/GateBallBall.h"
#include "model/GolfDef.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"

namespace {

// A flat 60 x 50 m floor in a 10 x 10 grid of cells, like a court's terrain mesh.
void Floor() {
    constexpr int kCells = 10;
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> v;
    for (int j = 0; j <= kCells; ++j) {
        for (int i = 0; i <= kCells; ++i) {
            v.push_back({-30.0f + 6.0f * static_cast<float>(i), 0.0f,
                         -25.0f + 5.0f * static_cast<float>(j)});
        }
    }
    std::vector<int> t;
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i) {
            const int a = j * (kCells + 1) + i;
            const int b = a + kCells + 1;
            t.insert(t.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
    mesh->setVertices(std::move(v));
    mesh->setTriangles(std::move(t));
    GameObject* go = GameObject::Create("Terrain");
    go->setTag("LAND");
    auto* collider = go->AddComponent<MeshCollider>();
    collider->setSharedMesh(mesh);
    collider->setSharedMaterial(std::make_shared<PhysicMaterial>("Court", 0.12f, 0.12f, 0.1f));
}

// A gateball ball from the game's own ball content.
Rigidbody* Ball(int slot, const Vector3& at) {
    GameObject* go = GameObject::Create(GateBallBall::ObjectName(slot));
    GateBallBall::Build(*go, slot);
    go->transform()->setPosition(at);
    return go->GetComponent<Rigidbody>();
}

// One fixed physics step with ten balls rolling across the floor at 2 to 11 m/s (the fastest
// needs sub-steps), sent off again every two seconds so they never come to rest.
void BM_StepTenRollingBalls(benchmark::State& state) {
    Engine::Reset();
    Floor();
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < 10; ++i) {
        balls.push_back(Ball(i, {-25.0f, 0.035f, -9.0f + 2.0f * static_cast<float>(i)}));
    }
    int step = 0;
    for (auto _ : state) {
        if (step % 240 == 0) {
            for (std::size_t i = 0; i < balls.size(); ++i) {
                balls[i]->transform()->setPosition(
                    {-25.0f, 0.035f, -9.0f + 2.0f * static_cast<float>(i)});
                balls[i]->setVelocity({2.0f + static_cast<float>(i), 0.0f, 0.0f});
            }
        }
        Physics::Simulate(1);
        ++step;
    }
    state.SetItemsProcessed(state.iterations());
    Engine::Reset();
}
BENCHMARK(BM_StepTenRollingBalls);

// How the balls lie on the court.
enum class Rest { None, Sleeping, Woken, Held };

// One 1/60 s frame of the 20 x 15 m court scene with its terrain, gates and pole, and ten
// balls lying still on it, in contact with the ground: asleep after rolling out; awake, as
// the turn engine's stop check leaves them (velocity zero, woken, every frame); or held as
// the turn engine holds them between turns (gravity off, kinematic, velocity zero, woken,
// every frame).
void CourtFrame(benchmark::State& state, Rest rest) {
    Engine::Reset();
    RegisterAllContent();
    SceneManager::LoadSceneNow(kGateBallCourtSmallScene);
    std::vector<Rigidbody*> balls;
    if (rest != Rest::None) {
        for (int i = 0; i < GateBallBall::kCount; ++i) {
            GameObject* go = Resources::Instantiate(GateBallBall::TemplatePath(i));
            go->transform()->setPosition(
                {-6.0f + 1.3f * static_cast<float>(i), _GolfLib::GolfDef::BALL_RADIUS2, -2.0f});
            balls.push_back(go->GetComponent<Rigidbody>());
        }
    }
    // A second on the ground, so every ball has its contact with the court.
    for (int i = 0; i < 60; ++i) {
        Engine::Step(1.0f / 60.0f);
    }
    for (Rigidbody* rb : balls) {
        if (rest == Rest::Sleeping) {
            rb->Sleep();
        }
    }
    for (auto _ : state) {
        for (Rigidbody* rb : balls) {
            if (rest == Rest::Held) {
                rb->setUseGravity(false);
                rb->setIsKinematic(true);
            }
            if (rest == Rest::Held || rest == Rest::Woken) {
                rb->setVelocity(Vector3::zero());
                rb->WakeUp();
            }
        }
        Engine::Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations());
    Engine::Reset();
}

void BM_CourtFrameEmpty(benchmark::State& state) {
    CourtFrame(state, Rest::None);
}
BENCHMARK(BM_CourtFrameEmpty);

void BM_CourtFrameTenSleepingBalls(benchmark::State& state) {
    CourtFrame(state, Rest::Sleeping);
}
BENCHMARK(BM_CourtFrameTenSleepingBalls);

void BM_CourtFrameTenRestingBalls(benchmark::State& state) {
    CourtFrame(state, Rest::Woken);
}
BENCHMARK(BM_CourtFrameTenRestingBalls);

void BM_CourtFrameTenHeldBalls(benchmark::State& state) {
    CourtFrame(state, Rest::Held);
}
BENCHMARK(BM_CourtFrameTenHeldBalls);

}  // namespace
