#pragma once

#include <cmath>
#include <cstddef>

#include "ContentRegistry.h"
#include "courts/CourtScenes.h"
#include "gateball/GateBallPlay.h"
#include "gateball/GateBallProcessor_BallMain.h"
#include "hud/ButtonEffect.h"
#include "hud/GateEffect.h"
#include "hud/GateTouch.h"
#include "hud/HudPanels.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfViewMode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "play/GolfProcessorMain.h"

// A court match in play on the 20 x 15 m court for the frame benches: all ten balls rolling
// at 3 m/s in ten directions (sent again when they slow down or leave the middle of the court);
// with the HUD, also the court screen's panels (status bar, title bar, shot clock, sensor
// panel), a gate banner, a touch banner and a green-speed toast kept alive.
class CourtPlayScene {
  public:
    explicit CourtPlayScene(bool withHud) : withHud_(withHud) {
        using namespace _GolfLib;
        Engine::Reset();
        GolfDocment::Reset();
        RegisterAllContent();
        SceneManager::Register("HudBenchPanels",
                               [] { AddCourtPanels(GameObject::Create("COURT")); });
        SceneManager::LoadSceneNow(kGateBallCourtSmallScene);
        if (withHud_) {
            SceneManager::LoadSceneNow("HudBenchPanels", LoadSceneMode::Additive);
        }
        GameObject* root = GameObject::Create("MainProcessor");
        Object::DontDestroyOnLoad(root);
        root->AddComponent<GolfProcessorMain>();
        GameObject* play = BuildGateBallPlay(*root);
        main_ = play->GetComponent<GateBallProcessor_BallMain>();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(5100);
        GolfDocment::gCourse.Hole_SetSelect(0);
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_COURT1;
        for (int i = 0; i < GolfDef::USER_MAX; ++i) {
            GolfUser& u = *GolfDocment::gUser.UserData_GetSlot(i);
            u.m_Enable_Play = true;
            u.GetBallData().m_Move_Pos = Start(i);
        }
        GolfDocment::gUser.UserPlay_SetSlot(0);
        Engine::Step(1.0f / 60.0f);  // Start: the balls are registered
        main_->BallState_ReadyGate(*GolfDocment::gCourse.CourseData_GetSelectHole(),
                                   *GolfDocment::gUser.UserData_GetSlot(0));
        GolfDocment::gUser.UserData_GetSlot(0)->GetBallData().SetState(
            static_cast<int>(_BALL_STATE::MOVE));
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
    }
    ~CourtPlayScene() {
        Engine::Reset();
        _GolfLib::GolfDocment::Reset();
    }
    CourtPlayScene(const CourtPlayScene&) = delete;
    CourtPlayScene& operator=(const CourtPlayScene&) = delete;

    // One 1/60 s play frame, the balls (and banners) kept going first.
    void Frame() {
        for (int i = 0; i < _GolfLib::GolfDef::USER_MAX; ++i) {
            Rigidbody* body = main_->m_BallBody[static_cast<std::size_t>(i)].get();
            GameObject* ball = main_->m_BallMesh[static_cast<std::size_t>(i)].get();
            const Vector3 p = ball->transform()->position();
            if (std::fabs(p.x) > 8.0f || std::fabs(p.z) > 6.0f) {
                ball->transform()->setPosition(Start(i));
                body->setVelocity(Kick(i));
            } else if (body->velocity().magnitude() < 1.0f) {
                body->setVelocity(Kick(i));
            }
        }
        if (withHud_) {
            KeepAlive(gate_, GateEffect01::kTemplate);
            KeepAlive(touch_, GateTouch01::kTemplate);
            if (GameObject::Find(ButtonEffect03::kName) == nullptr) {
                ButtonEffect::Show(ButtonEffect03::kName, ButtonEffect03::kTemplate);
            }
        }
        Engine::Step(1.0f / 60.0f);
    }

  private:
    static Vector3 Start(int i) { return {-6.0f + 1.3f * static_cast<float>(i), 0.035f, -2.0f}; }
    static Vector3 Kick(int i) {
        const float a = 0.628f * static_cast<float>(i);
        return {3.0f * std::sin(a), 0.0f, 3.0f * std::cos(a)};
    }
    // Spawns the template again once the last one is gone, so one is always alive.
    static void KeepAlive(Handle<GameObject>& alive, const char* path) {
        if (alive.get() == nullptr) {
            alive = Handle<GameObject>(Resources::Instantiate(path));
        }
    }

    bool withHud_ = false;
    GateBallProcessor_BallMain* main_ = nullptr;
    Handle<GameObject> gate_;
    Handle<GameObject> touch_;
};
