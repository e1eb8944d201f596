/*
 * Checks when the practice screen's replay button shows and what a tap on it does. The first test
 * breaks one condition at a time in the GolfDocment globals and expects the button to go; the
 * second taps it and follows the replay scene from load to shown controls.
 */
#include "hud/GameModeDlg_Video.h"

#include <gtest/gtest.h>

#include "VideoPanelFixture.h"
#include "ui/PopVideo1.h"

namespace hud_test {
namespace {

using _GolfLib::_GAME_MODE;

TEST_F(VideoPanelTest, TheReplayButtonShowsOnlyWhileEveryConditionHolds) {
    const struct {
        const char* what;
        void (*change)();
    } cases[] = {
        {"no camera", [] { GolfDocment::gWebVideo.m_Active = false; }},
        {"video off", [] { GolfDocment::gOption.m_Video_Active = false; }},
        {"court match", [] { GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_COURT1; }},
        {"court match vs computer",
         [] { GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_COURT2; }},
        {"no player", [] { GolfDocment::gUser.UserPlay_SetSlot(-1); }},
        {"ball moving",
         [] {
             // The value right after READY: the button needs exactly READY, and a test for "at
             // least READY" would fail here.
             GolfDocment::gUser.m_UserData[0].m_BallData.m_State =
                 static_cast<int>(_GolfLib::_BALL_STATE::READY) + 1;
         }},
        {"sensor armed", [] { GolfDocment::m_SenData.m_Ready_State = 1; }},
        {"replay up", [] { GolfDocment::gViewDlg.m_Pop_Video1 = true; }},
        {"score card up", [] { GolfDocment::gViewDlg.m_Pop_ScoreCard = true; }},
        {"no replay window", [] { GolfDocment::gWebVideo.m_RePlay_Active = false; }},
    };
    EXPECT_TRUE(m_Harness->IsShown("GAMEPLAY_GATEBALLPRACTICE1/RePlay"));
    for (const auto& c : cases) {
        c.change();
        m_Harness->Step();
        EXPECT_FALSE(m_Harness->IsShown("GAMEPLAY_GATEBALLPRACTICE1/RePlay")) << c.what;
        SetUp();
        // Proves that SetUp has brought the button back. Otherwise a condition left broken would
        // let the next case pass for the wrong reason.
        ASSERT_TRUE(m_Harness->IsShown("GAMEPLAY_GATEBALLPRACTICE1/RePlay")) << c.what;
    }
}

TEST_F(VideoPanelTest, ATapOpensAManualReplayWithoutAClick) {
    // Set to true first, so that the false after the tap can come only from the tap: it marks the
    // replay as opened by hand.
    GolfDocment::gWebVideo.m_RePlay_Auto = true;
    m_Harness->ClearSounds();
    ASSERT_TRUE(m_Harness->TapWidget("GAMEPLAY_GATEBALLPRACTICE1/RePlay"));
    EXPECT_FALSE(GolfDocment::gWebVideo.m_RePlay_Auto);
    EXPECT_TRUE(SceneManager::IsLoaded(PopVideo1::kSceneName));
    EXPECT_TRUE(m_Harness->PlayedClips().empty());
    // The scene is loaded as soon as the tap returns; the popup flag and the controls are checked
    // after one more frame.
    m_Harness->Step();
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_Video1);
    EXPECT_TRUE(m_Harness->IsShown("PopVideo1/ButExit"));  // the manual replay's controls
    // The practice screen is hidden under the replay, its button with it.
    EXPECT_FALSE(m_Harness->IsShown("GAMEPLAY_GATEBALLPRACTICE1/RePlay"));
}

}  // namespace
}  // namespace hud_test
