#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/HudPanels.h"
#include "model/GolfBallState.h"
#include "model/GolfOption.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Text.h"
#include "ui/UiFixture.h"

namespace hud_test {

using _GolfLib::GolfDocment;

inline constexpr const char* kCourtScene = "HudCourtFixture";
inline constexpr const char* kPracticeScene = "HudPracticeFixture";

// The court or practice screen's panels on a bare root, player 0 at a READY ball, no frame
// clock: the tests set GolfPlay::m_TimeMove for every frame they step.
class HudTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        GolfDocment::gOption.m_FileName = (m_Data / "Option.txt").string();
        SceneManager::Register(kCourtScene, [] { AddCourtPanels(GameObject::Create("COURT")); });
        SceneManager::Register(kPracticeScene,
                               [] { AddPracticePanels(GameObject::Create("PRACTICE")); });
        GolfDocment::gUser.UserPlay_SetSlot(0);
        SetReady(true);
        Move(0.0f);
    }

    // Loads a fixture screen and runs its first frame without time.
    void Load(const char* scene) {
        ASSERT_TRUE(SceneManager::LoadSceneNow(scene, LoadSceneMode::Additive));
        Move(0.0f);
        m_Harness->ClearSounds();
    }
    // One frame in which GolfPlay::m_TimeMove is `seconds`.
    void Move(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            GolfDocment::gPlay.m_TimeMove = seconds;
            m_Harness->Step();
        }
    }
    void ForgetSave() const { std::filesystem::remove(m_Data / "Option.txt"); }
    static _GolfLib::GolfUser& Player() { return GolfDocment::gUser.m_UserData[0]; }
    static void SetReady(bool ready) {
        // One past READY is a moving ball.
        Player().m_BallData.m_State =
            static_cast<int>(_GolfLib::_BALL_STATE::READY) + (ready ? 0 : 1);
    }
    static GameObject* Object(const char* path) { return GameObject::Find(path); }
    template <class T>
    static T* Panel(const char* root) {
        GameObject* canvas = GameObject::Find(std::string(root) + "/HudPanels");
        return canvas != nullptr ? canvas->GetComponent<T>() : nullptr;
    }
    int Clicks() const {
        int n = 0;
        for (const std::string& clip : m_Harness->PlayedClips()) {
            n += clip == ui_test::kButtonClip ? 1 : 0;
        }
        return n;
    }
    // Active objects of that name, found one by one while the found ones are switched off.
    static int Count(const char* name) {
        std::vector<GameObject*> found;
        while (GameObject* o = GameObject::Find(name)) {
            found.push_back(o);
            o->SetActive(false);
        }
        for (GameObject* o : found) {
            o->SetActive(true);
        }
        return static_cast<int>(found.size());
    }
};

}  // namespace hud_test
