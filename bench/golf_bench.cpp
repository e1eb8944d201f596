#include <benchmark/benchmark.h>

#include "ContentRegistry.h"
#include "fixtures/GreenFixture.h"
#include "golf/GamePlay_TerrainSide.h"
#include "golf/GolfPlayWidgets.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/RawImage.h"
#include "play/GolfFunction_HoleMarker.h"
#include "support/Harness.h"

namespace {

using _GolfLib::GolfDocment;

// One redraw of the terrain side view, 256 columns of two ground probes each plus the pixels,
// from the WHITE tee of Pelloren's hole 12 (the longest hole) to its cup. Until the course's
// hole scenes are there it runs on the fixture green and says so in its label. Budget 4 ms: it
// runs once per readied ball, never every frame.
void BM_TerrainSideRedraw(benchmark::State& state) {
    Harness h;
    RegisterAllContent();
    GolfDocment::gCourse.CourseData_MakeBuiltIn();
    constexpr const char* kHole12 = "11000_12H";
    if (SceneManager::IsRegistered(kHole12)) {
        GolfDocment::gCourse.Course_SetSelect(11000);
        GolfDocment::gCourse.Hole_SetSelect(11);
        h.LoadScene(kHole12);
    } else {
        GreenFixture::Register();
        GreenFixture::AddCourse();
        GolfDocment::gCourse.Course_SetSelect(GreenFixture::kCourse);
        GolfDocment::gCourse.Hole_SetSelect(0);
        h.LoadScene(GreenFixture::kScene);
        state.SetLabel("fixture green: no hole 12 scene yet");
    }
    _GolfLib::GolfHole& hole = *GolfDocment::gCourse.CourseData_GetSelectHole();
    _GolfFunction::GolfFunction_HoleMarker().ReadAll(hole);
    GolfDocment::gUser.UserData_GetSlot(0)->Enable_SetPlay(true);
    GolfDocment::gUser.UserPlay_SetSlot(0);
    GolfDocment::gUser.UserData_GetSlot(0)->GetBallData().Shot_SetPos(
        hole.ShotPos_GetPosition(_GolfLib::_GOLF_TEE::WHITE));

    GameObject* go = GameObject::Create("TerrainSide");
    auto* side = go->AddComponent<GamePlay_TerrainSide>();
    auto* image = GameObject::Create("Image", go->transform())->AddComponent<RawImage>();
    image->setTexture(
        Texture2D::Create(GolfPlayWidgets::kProfileWidth, GolfPlayWidgets::kProfileHeight));
    side->m_Image = Handle<RawImage>(image);
    h.Step();
    for (auto _ : state) {
        side->Redraw();
        benchmark::DoNotOptimize(image->texture()->revision());
    }
}
BENCHMARK(BM_TerrainSideRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
