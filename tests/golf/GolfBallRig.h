#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ContentRegistry.h"
#include "fixtures/GolfCalibrationGround.h"
#include "golf/GolfBallObject.h"
#include "golf/GolfProcessorBall.h"
#include "holes/GolfHoleScenes.h"
#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfHole.h"
#include "model/GolfShot.h"
#include "model/GolfUser.h"
#include "model/GolfUserState.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "play/GolfFunction_HoleMarker.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"
#include "services/SoundManager.h"
#include "support/ExpectNear.h"
#include "support/Harness.h"

namespace golf_test {

using namespace _GolfLib;

constexpr int Club(_GOLF_CLUB c) {
    return static_cast<int>(c);
}

// The persistent main root as the first scene builds it (frame clock, play props, the golf
// ball) and the sound service, over the flat calibration ground; hole 1 of the stroke course
// is selected with its cup set to the ground's, slot 0 plays.
class GolfBallRig : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterAllContent();
        m_Root = GameObject::Create("MainProcessor");
        Object::DontDestroyOnLoad(m_Root);
        m_Root->AddComponent<GolfProcessorMain>();
        BuildPlayProcessors(m_Root->transform());
        m_BallRoot = BuildGolfBall(m_Root->transform());
        m_Golf = m_BallRoot->GetComponent<GolfProcessorBall>();
        SoundManager::CreateService();
        h.Step();
    }

    // The ground (tilted by `tilt` degrees), the play view in `mode`, the hole and slot 0.
    void Course(_GAME_MODE mode = _GAME_MODE::GAME_STROKE, float tilt = 0.0f) {
        // A scene of its own, so the next case replaces this one's ground.
        SceneManager::Register("GolfBallRigGround", [tilt] { GolfCalibrationGround::Build(tilt); });
        h.LoadScene("GolfBallRigGround");
        Time::setTimeScale(1.0f);
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = mode;
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(11000);
        GolfDocment::gCourse.Hole_SetSelect(0);
        GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
        const Vector3 cup = GolfCalibrationGround::kCup;
        hole->m_HoleCup_Pos = {cup.x, GolfCalibrationGround::Height(cup.z, tilt), cup.z};
        hole->m_HoleCup_Average = hole->m_HoleCup_Pos;
        User().HoleShot_Count = 0;
        User().HoleShot_Score = 0;
        User().m_Enable_Play = true;
        User().m_State = static_cast<int>(_USER_STATE::PLAY);
        // Off the tee: no peg lifts the ball.
        User().Tee_Pos = {1000.0f, 0.0f, 1000.0f};
        GolfDocment::gUser.UserPlay_SetSlot(0);
    }

    // A square of one surface material `half` m around (cx, cz), `lift` m above the level
    // ground, so the terrain query finds it first.
    static GameObject* Patch(const std::string& material, float cx, float cz, float half,
                             float lift = 0.01f, const std::string& tag = "LAND") {
        auto mesh = std::make_shared<Mesh>();
        mesh->setVertices({{cx - half, lift, cz - half},
                           {cx - half, lift, cz + half},
                           {cx + half, lift, cz - half},
                           {cx + half, lift, cz + half}});
        mesh->setTriangles({0, 1, 3, 0, 3, 2});
        mesh->RecalculateNormals();
        GameObject* go = GameObject::Create(material + "_Patch");
        go->setTag(tag);
        go->AddComponent<MeshFilter>()->setSharedMesh(mesh);
        auto m = std::make_shared<Material>();
        m->setName(material);
        go->AddComponent<MeshRenderer>()->setSharedMaterials({m});
        go->AddComponent<MeshCollider>();
        return go;
    }

    static GolfHole& Hole() { return *GolfDocment::gCourse.CourseData_GetSelectHole(); }
    static void SetCup(const Vector3& cup) {
        Hole().m_HoleCup_Pos = cup;
        Hole().m_HoleCup_Average = cup;
    }

    // Hole `number` of course 11000 in stroke play, its cup from the hole's markers, slot 0.
    void StrokeHole(int number) {
        h.LoadScene(GolfHoleSceneName(kPellorenCourse, number));
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GAME_STROKE;
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(kPellorenCourse);
        GolfDocment::gCourse.Hole_SetSelect(number - 1);
        _GolfFunction::GolfFunction_HoleMarker().ReadAll(Hole());
        Time::setTimeScale(1.0f);
        User().HoleShot_Count = 0;
        User().m_Enable_Play = true;
        User().m_State = static_cast<int>(_USER_STATE::PLAY);
        User().Tee_Pos = {1000.0f, 0.0f, 1000.0f};
        GolfDocment::gUser.UserPlay_SetSlot(0);
    }

    static GolfUser& User() { return *GolfDocment::gUser.UserData_GetSlot(0); }
    static GolfBall& Ball() { return User().GetBallData(); }
    Rigidbody* Body() const { return m_Golf->m_BallRigidbody.get(); }
    GameObject* BallObject() const { return m_Golf->m_Ball.get(); }
    static Camera* Cam() { return GolfDocment::gObjectMgr.m_CamMain.get(); }

    // Slot 0's ball readied at `pos` with `club` in hand; runs the ready-up frame.
    void Ready(const Vector3& pos, int club) {
        GolfBall& ball = Ball();
        ball.SetState(static_cast<int>(_BALL_STATE::READY));
        ball.m_Shot_Pos = pos;
        ball.SetClub(club);
        ball.m_ClubChoice = true;
        ball.Event_SetReady(true);
        h.Step();
    }

    // Publishes a shot; `fill` sets what the case needs over a zero record.
    static void Shoot(const std::function<void(GolfShot&)>& fill) {
        ASSERT_TRUE(GolfDocment::gShotData.Publish([&](GolfShot& s) {
            s.SetAngle(0.0f, 0.0f);
            s.SetSpin(0.0f, 0.0f);
            s.m_RunApproach = false;
            s.m_Speed_Ball = 0.0f;
            s.m_SpeedEx_World = 0.0f;
            fill(s);
        }));
    }

    // Steps until the ball has stayed at or below `restSpeed` for `restTime` s of game time
    // (the stop rule's clock), or `maxSeconds` passed; answers whether it came to rest.
    bool StepToRest(float maxSeconds = 60.0f, float restSpeed = 0.51f, float restTime = 2.0f) {
        float slow = 0.0f;
        for (float t = 0.0f; t < maxSeconds; t += Harness::kFrame) {
            h.Step();
            const float v = Body()->velocity().magnitude();
            slow = v <= restSpeed ? slow + Time::deltaTime() : 0.0f;
            if (slow >= restTime) {
                return true;
            }
        }
        return false;
    }

    // Steps until the first counted contact, or `maxSeconds`.
    bool StepToLanding(float maxSeconds = 20.0f) {
        for (float t = 0.0f; t < maxSeconds; t += Harness::kFrame) {
            h.Step();
            if (Ball().m_BoundCount1 > 0) {
                return true;
            }
        }
        return false;
    }

    Harness h;
    GameObject* m_Root = nullptr;
    GameObject* m_BallRoot = nullptr;
    GolfProcessorBall* m_Golf = nullptr;
};

}  // namespace golf_test
