#include <benchmark/benchmark.h>

#include <string>

#include "ContentRegistry.h"
#include "golf/GolfBallObject.h"
#include "golf/GolfProcessorBall.h"
#include "holes/GolfHoleScenes.h"
#include "holes/HoleLayout.h"
#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"

namespace {

using namespace _GolfLib;

// One 1/60 s play frame of a stroke hole while the golf ball flies at 90 m/s: the persistent
// root's play props and camera, the golf ball's move frame (terrain query every third frame,
// spin force, marker, surface material) and the physics with continuous detection over hole
// 12 of course 11000. Budget 1 ms on one core.
void BM_GolfFrameBallFlying(benchmark::State& state) {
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
    GolfDocment::gUser.UserPlay_SetSlot(0);
    GolfBall& ball = user.GetBallData();
    ball.SetClub(static_cast<int>(_GOLF_CLUB::DRIVER));
    ball.m_Shot_Pos = l.Ground(l.tees[3]);
    ball.SetState(static_cast<int>(_BALL_STATE::READY));
    ball.m_ClubChoice = true;
    ball.Event_SetReady(true);
    Engine::Step(1.0f / 60.0f);
    Engine::Step(1.0f / 60.0f);
    const Vector3 start = ball.m_Shot_Pos + Vector3{0.0f, 20.0f, 0.0f};
    const Vector3 down =
        (Vector3{l.cup.x, 0.0f, l.cup.z} - Vector3{start.x, 0.0f, start.z}).normalized();
    const Vector3 velocity = down * 90.0f;
    auto launch = [&] {
        GolfDocment::gShotData.Publish([&](GolfShot& s) {
            s.SetAngle(0.0f, 0.0f);
            s.SetSpin(0.0f, 600.0f);
            s.m_SpeedEx_World = 90.0f;
        });
    };
    launch();
    Engine::Step(1.0f / 60.0f);
    Rigidbody* body = golf->m_BallRigidbody.get();
    GameObject* object = golf->m_Ball.get();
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
BENCHMARK(BM_GolfFrameBallFlying)->Unit(benchmark::kMicrosecond);

}  // namespace
