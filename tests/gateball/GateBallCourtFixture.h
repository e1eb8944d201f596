#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GateBallRig.h"
#include "model/GolfTee.h"
#include "model/GolfViewMode.h"
#include "play/GamePlay_Base.h"
#include "support/TestFolder.h"

namespace gateball_test {

// The rig with a real hole loaded by the hole loader (court or practice scene, its terrain,
// gates and pole), in the play phase. Popups that later parts of the game build are stood in
// for by empty fixture scenes under their names.
class GateBallCourtTest : public GateBallRig {
  protected:
    void SetUp() override {
        GateBallRig::SetUp();
        std::filesystem::create_directories(m_Data / "Loading");
        GolfDocment::m_Directory_CousePlay = m_Data.string();
        for (const char* popup :
             {GateBallProcessor_BallMain::kBoardScene, GateBallProcessor_BallMain::kScoreCardScene,
              GateBallProcessor_BallMain::kVideoScene}) {
            if (!SceneManager::IsRegistered(popup)) {
                const std::string name = std::string(popup) + "Fixture";
                SceneManager::Register(popup, [name] { GameObject::Create(name); });
            }
        }
    }

    // Loads hole `hole` of course `course` in `mode`; slots 0..players-1 take part.
    void LoadHole(_GAME_MODE mode, int course, int hole, int players) {
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        for (int slot = 0; slot < players; ++slot) {
            U(slot).m_Enable_Play = true;
        }
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = mode;
        GolfDocment::gCourse.Course_SetSelect(course);
        GolfDocment::gCourse.Hole_SetSelect(hole);
        ASSERT_TRUE(h.LoadScene("PopLoading"));
        for (int guard = 0; guard < 2000; ++guard) {
            GameObject* go = GameObject::Find("GamePlay_Base");
            GamePlay_Base* loader = go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
            if (loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState) {
                break;
            }
            h.Step(1, 0.5f);
        }
        ASSERT_NE(GolfDocment::gCourse.CourseData_GetSelectHole(), nullptr);
        GolfDocment::gViewDlg.m_Pop_Loading2 = false;
    }

    static const GolfHole& Hole() { return *GolfDocment::gCourse.CourseData_GetSelectHole(); }

    // Slot `slot` is in turn with its ball waiting at the start point for its ready-up.
    static void TurnAtStart(int slot) {
        const Vector3 tee = Hole().ShotPos_GetPosition(_GOLF_TEE::WHITE);
        GolfDocment::gUser.UserPlay_SetSlot(slot);
        B(slot).SetReady(0, {tee.x, tee.y, tee.z});
        B(slot).SetState(static_cast<int>(_BALL_STATE::READY));
        B(slot).Event_SetReady(true);
    }

    // Steps 1/60 s frames until `done` holds or `seconds` have passed; true when it held.
    template <class Done>
    bool StepUntil(Done&& done, float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int frame = 0; frame < frames; ++frame) {
            h.Step();
            if (done()) {
                return true;
            }
        }
        return false;
    }

    TestFolder m_Data{"gateball_court"};
};

}  // namespace gateball_test
