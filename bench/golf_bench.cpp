#include <benchmark/benchmark.h>

#include <string>

#include "ContentRegistry.h"
#include "fixtures/GreenFixture.h"
#include "golf/GamePlay_TerrainSide.h"
#include "golf/GolfBallObject.h"
#include "golf/GolfPlayWidgets.h"
#include "golf/GolfProcessorBall.h"
#include "holes/GolfHoleScenes.h"
#include "holes/HoleLayout.h"
#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/RawImage.h"
#include "play/GolfFunction_HoleMarker.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"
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

using namespace _GolfLib;

// A 1/60 s play frame of a stroke hole while the golf ball flies at 90 m/s: the persistent
// root's play props and camera, the golf ball's move frame (terrain query every third frame,
// spin force, marker, surface material) and the physics with continuous detection over hole
// 12 of course 11000; with `modeScene` also the stroke-play scene "GamePlay_Stroke" with its
// panel rules, title, player table and golf widgets. Budget 1 ms on one core.
void GolfFrameBallFlying(benchmark::State& state, bool modeScene) {
    Engine::Reset();
    GolfDocment::Reset();
    RegisterAllContent();
    const std::string scene = GolfHoleSceneName(kPellorenCourse, 12);
    SceneManager::LoadSceneNow(scene);
    const HoleLayout& l = *GolfHoleLayout(scene);
    GameObject* root = GameObject::Create("MainProcessor");
    Object::DontDestroyOnLoad(root);
    root->AddComponent<GolfProcessorMain>();
    BuildPlayProcessors(root->transform());
    auto* golf = BuildGolfBall(root->transform())->GetComponent<GolfProcessorBall>();
    GolfDocment::gCourse.CourseData_MakeBuiltIn();
    GolfDocment::gCourse.Course_SetSelect(kPellorenCourse);
    GolfDocment::gCourse.Hole_SetSelect(11);
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
    GolfDocment::gPlay.m_GameMode = _GAME_MODE::GAME_STROKE;
    GolfUser& user = *GolfDocment::gUser.UserData_GetSlot(0);
    user.m_Enable_Play = true;
    user.LogIn_NickName = "Player1";
    GolfBall& ball = user.GetBallData();
    if (modeScene) {
        // The scene readies the ball on its tee, as after the loader.
        _GolfFunction::GolfFunction_HoleMarker().ReadAll(
            *GolfDocment::gCourse.CourseData_GetSelectHole());
        SceneManager::LoadSceneNow("GamePlay_Stroke", LoadSceneMode::Additive);
        ball.m_ClubChoice = true;
    } else {
        GolfDocment::gUser.UserPlay_SetSlot(0);
        ball.SetClub(static_cast<int>(_GOLF_CLUB::DRIVER));
        ball.m_Shot_Pos = l.Ground(l.tees[3]);
        ball.SetState(static_cast<int>(_BALL_STATE::READY));
        ball.m_ClubChoice = true;
        ball.Event_SetReady(true);
    }
    Engine::Step(1.0f / 60.0f);
    Engine::Step(1.0f / 60.0f);
    const Vector3 start = ball.m_Shot_Pos + Vector3{0.0f, 20.0f, 0.0f};
    const Vector3 down =
        (Vector3{l.cup.x, 0.0f, l.cup.z} - Vector3{start.x, 0.0f, start.z}).normalized();
    const Vector3 velocity = down * 90.0f;
    GolfDocment::gShotData.Publish([&](GolfShot& s) {
        s.SetAngle(0.0f, 0.0f);
        s.SetSpin(0.0f, 600.0f);
        s.m_SpeedEx_World = 90.0f;
    });
    Engine::Step(1.0f / 60.0f);
    Rigidbody* body = golf->m_BallRigidbody.get();
    GameObject* object = golf->m_Ball.get();
    if (modeScene && (GameObject::Find("GAMEPLAY_STROKE") == nullptr ||
                      ball.GetState() != static_cast<int>(_BALL_STATE::MOVE))) {
        state.SkipWithError("the stroke scene did not launch the ball");
    }
    for (auto _ : state) {
        // Held in level flight 20 m up, so every frame is a flying frame.
        const Vector3 p = object->transform()->position();
        if ((p - start).magnitude() > 250.0f || p.y < start.y - 15.0f) {
            object->transform()->setPosition(start);
        }
        body->setVelocity(velocity);
        Engine::Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations());
    Time::setTimeScale(1.0f);
    Engine::Reset();
    GolfDocment::Reset();
}

void BM_GolfFrameBallFlying(benchmark::State& state) {
    GolfFrameBallFlying(state, false);
}
BENCHMARK(BM_GolfFrameBallFlying)->Unit(benchmark::kMicrosecond);

void BM_StrokePlayFrameBallFlying(benchmark::State& state) {
    GolfFrameBallFlying(state, true);
}
BENCHMARK(BM_StrokePlayFrameBallFlying)->Unit(benchmark::kMicrosecond);

}  // namespace
