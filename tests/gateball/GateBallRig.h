#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ContentRegistry.h"
#include "gateball/GateBallPlay.h"
#include "gateball/GateBallProcessor_BallMain.h"
#include "gateball/GateBallProcessor_BallUser.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"
#include "services/SoundManager.h"
#include "support/ExpectNear.h"
#include "support/Harness.h"

namespace gateball_test {

using namespace _GolfLib;

// The persistent main root as the first scene builds it (frame clock, play camera, the
// gateball play object) and the sound service, without any hole loaded. Tests call the turn
// engine's steps directly with a hole record of their own.
class GateBallRig : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterAllContent();
        m_Root = GameObject::Create("MainProcessor");
        Object::DontDestroyOnLoad(m_Root);
        m_Root->AddComponent<GolfProcessorMain>();
        BuildPlayProcessors(m_Root->transform());
        m_Play = BuildGateBallPlay(*m_Root);
        m_Main = m_Play->GetComponent<GateBallProcessor_BallMain>();
        SoundManager::CreateService();
        h.Step();  // Start: the balls are registered
        m_Cam = GolfDocment::gObjectMgr.m_CamMain;
    }

    // A new model for the next case of a table; the registrations of the play objects stay.
    void Fresh() {
        GolfDocment::Reset();
        GolfDocment::gObjectMgr.m_CamMain = m_Cam;
        m_Main->Ball_Register();
    }

    static GolfUser& U(int slot) { return *GolfDocment::gUser.UserData_GetSlot(slot); }
    static GolfBall& B(int slot) { return U(slot).GetBallData(); }
    GameObject* Mesh(int slot) const { return m_Main->m_BallMesh[Index(slot)].get(); }
    GameObject* MarkOf(int slot) const { return m_Main->m_BallMark[Index(slot)].get(); }
    Rigidbody* Body(int slot) const { return m_Main->m_BallBody[Index(slot)].get(); }
    static std::size_t Index(int slot) { return static_cast<std::size_t>(slot); }

    // Slots 0..count-1 play; each ball lies still at its position, slot 0 is in turn.
    static void Players(int count) {
        for (int slot = 0; slot < count; ++slot) {
            U(slot).m_Enable_Play = true;
            const Vector3 p = {static_cast<float>(slot) - 4.0f, 0.035f, 2.0f};
            B(slot).m_Move_Pos = p;
            B(slot).m_Shot_Pos = p;
        }
        GolfDocment::gUser.UserPlay_SetSlot(0);
    }

    // The bare hole 1 of the court course, selected; its gate data is the caller's.
    static GolfHole& SelectHole() {
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(5100);
        GolfDocment::gCourse.Hole_SetSelect(0);
        return *GolfDocment::gCourse.CourseData_GetSelectHole();
    }

    static void Mode(_GAME_MODE mode) { GolfDocment::gPlay.m_GameMode = mode; }

    // A shot of `speed` m/s and side angle `side` degrees waits in the mailbox.
    static void PublishShot(float speed, float side) {
        ASSERT_TRUE(GolfDocment::gShotData.Publish([&](GolfShot& shot) {
            shot.SetSpeed(0.0f, 0.0f, speed, speed);
            shot.SetAngle(0.0f, side);
            shot.m_SpeedEx_World = speed;
        }));
    }

    Harness h;
    GameObject* m_Root = nullptr;
    GameObject* m_Play = nullptr;
    GateBallProcessor_BallMain* m_Main = nullptr;
    GolfHole m_Hole;
    Handle<Camera> m_Cam;
};

}  // namespace gateball_test
