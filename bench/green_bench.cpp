#include <benchmark/benchmark.h>

#include "fixtures/GreenFixture.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "play/GolfAreaCode.h"
#include "play/GolfFunction_HoleMarker.h"
#include "play/GolfProcessorConcede.h"
#include "play/GolfProcessorGrid2.h"
#include "play/GreenProps.h"
#include "support/Harness.h"

namespace {

// What a ready-up on the green costs the green's props: the grid's rebuild (120 ground
// probes, its lines and markers) and the concede ring's (121 probes) on the fixture green, the
// ball 10 m from the cup. Budget 4 ms, a quarter of a frame at 60 fps.
void BM_GridAndRingRebuild(benchmark::State& state) {
    Harness h;
    GreenProps::RegisterTemplates();
    GreenFixture::Build();
    _GolfLib::GolfHole hole;
    _GolfFunction::GolfFunction_HoleMarker().ReadAll(hole);
    GameObject* root = GameObject::Create("MainProcessor");
    GameObject* view = GameObject::Create("Camera");
    view->transform()->setRotation(Quaternion::Euler(12.0f, 0.0f, 0.0f));
    GreenProps::Build(root->transform(), view->AddComponent<Camera>());
    h.Step();  // the grid makes its lines and markers
    auto* grid =
        root->transform()->Find("GolfGrid")->gameObject()->GetComponent<GolfProcessorGrid2>();
    auto* concede =
        root->transform()->Find("GolfConcede")->gameObject()->GetComponent<GolfProcessorConcede>();
    _GolfLib::GolfBall ball;
    ball.SetReady(static_cast<int>(_GolfLib::_GOLF_AREA::GREEN),
                  {0.0f, GreenFixture::Height(0.0f, -10.0f) + 0.048f, -10.0f});
    for (auto _ : state) {
        grid->GridData_Setup(hole, ball);
        grid->Line_Setup();
        grid->Wave_Setup();
        concede->Rebuild(hole, 1.5f);
        benchmark::DoNotOptimize(grid->m_GridData);
    }
}
BENCHMARK(BM_GridAndRingRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
