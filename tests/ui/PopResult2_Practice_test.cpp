/*
 * Plays gateball practice from the main menu with pointer drags, then compares the statistics
 * popup with the shots just recorded. A shot goes through WaitReady, Pull and stepping until the
 * result list in GolfDocment::gTempMgr grows. The popup is loaded on top of the running practice,
 * so the last part can pull again and check that neither the ball state nor the list changes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gateball/GamePlay_GateBallSenPlay.h"
#include "gateball/GameSelect01.h"
#include "gateball/GateBallPlay.h"
#include "gateball/MenuFixture.h"
#include "model/GolfBallState.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "play/GamePlay_Base.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"
#include "ui/PopResult2.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

// Gateball practice from the main menu over the persistent main root as the shell builds it
// for play; the statistics popup is added the way the status bar's button adds it.
class PracticeStatisticsTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        OpenMenuForPlay();
        ASSERT_TRUE(PlayFromMenu("GameSelect01/BackImg/Practice"));
    }
    // Looked up again on each call and null while the object or its component is absent, which
    // WaitReady treats as not ready yet.
    static GamePlay_GateBallSenPlay* Swing() {
        GameObject* go = GameObject::Find("GamePlay_GateBallSenPlay");
        return go != nullptr ? go->GetComponent<GamePlay_GateBallSenPlay>() : nullptr;
    }
    // Waits for the ball to be ready for a touch swing; false when it never is.
    bool WaitReady() {
        for (int frame = 0; frame < 60 * 30; ++frame) {
            const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
            GamePlay_GateBallSenPlay* swing = Swing();
            const GameObject* circle =
                swing != nullptr ? swing->m_Touch_StepMesh[0].get() : nullptr;
            // READY alone is not enough: the first touch circle must also be active in the scene
            // and the touch state back at 0, or the pull would start on nothing.
            if (user != nullptr &&
                user->GetBallData().GetState() == static_cast<int>(_BALL_STATE::READY) &&
                circle != nullptr && circle->activeInHierarchy() &&
                swing->m_Touch_ReadyState == 0) {
                return true;
            }
            h_.Step();
        }
        return false;
    }
    // A full pull down the touch gauge from the circle.
    void Pull() {
        // The pointer is used without a null check, so a successful WaitReady has to come before a
        // call.
        GamePlay_GateBallSenPlay* swing = Swing();
        const auto& box = swing->m_Touch_StartBoxPos;
        const Vector2 from{0.5f * (box[0].x + box[1].x), 0.5f * (box[0].y + box[1].y)};
        h_.Drag(from, {from.x, swing->m_Touch_GaugeBoxPos[0].y - 10.0f}, 6);
    }
};

TEST_F(PracticeStatisticsTest, ThePopupShowsTheShotsPlayedAndHoldsTheTouchSwing) {
    for (std::size_t shots = 1; shots <= 2; ++shots) {
        ASSERT_TRUE(WaitReady()) << shots;
        Pull();
        // Gives the shot up to 1800 frames to reach the list; if it runs out, the size check after
        // the loop fails.
        for (int frame = 0; frame < 60 * 30 && GolfDocment::gTempMgr.PutResult_List.size() < shots;
             ++frame) {
            h_.Step();
        }
        ASSERT_EQ(GolfDocment::gTempMgr.PutResult_List.size(), shots);
    }
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(SceneManager::LoadSceneNow(PopResult2::kSceneName, LoadSceneMode::Additive));
    h_.Step();
    // A reference to the live list, so the size read after the second pull would show a third
    // shot.
    const auto& list = GolfDocment::gTempMgr.PutResult_List;
    const float mean = 0.5f * (list[0].m_Stop_DistMove + list[1].m_Stop_DistMove);
    EXPECT_EQ(h_.TextOf("PopResult2/Panel/View0/Dist1/Value"),
              FormatNumber(PopResult2::Dist_ToUnit(mean), "0.00") + PopResult2::Dist_Suffix());
    ASSERT_TRUE(h_.TapWidget("PopResult2/Panel/Tab1"));
    h_.Step();
    // Two shots fill the bars numbered 0 and 1, so number 2 is the first hidden one.
    EXPECT_TRUE(h_.IsShown("PopResult2/Panel/View1/Gauge1"));
    EXPECT_FALSE(h_.IsShown("PopResult2/Panel/View1/Gauge2"));

    // The touch swing stands still under the popup.
    Pull();
    // 1200 frames leave time for a swing to start, had the pull been taken.
    h_.Step(60 * 20);
    EXPECT_EQ(GolfDocment::gUser.UserData_GetPlayUser()->GetBallData().GetState(),
              static_cast<int>(_BALL_STATE::READY));
    EXPECT_EQ(list.size(), 2u);

    ASSERT_TRUE(h_.TapWidget("PopResult2/Panel/ButExit"));
    h_.Step();
    EXPECT_FALSE(SceneManager::IsLoaded(PopResult2::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Result2);
}

}  // namespace
