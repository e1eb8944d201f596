/*
 * Runs the per-frame clock component through Harness frames and checks its two results: the capped
 * time step published in GolfDocment::gPlay, and the count of Escape presses that opens the
 * PopExitGame scene on the second one. Inputs and results both pass through GolfDocment's static
 * members, so a test sets view mode, sensor state or dialog flags there, steps or presses a key,
 * and reads the count back.
 */
#include "play/GolfProcessorMain.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/os/PlatformLog.h"
#include "support/Harness.h"

namespace {

using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;

// The shared step is the real frame time capped at 0.3 s, whatever the engine's time scale.
TEST(GolfProcessorMainTest, FrameStepIsRealTimeCappedAtPointThree) {
    Harness h;
    GolfDocment::Reset();
    auto* clock = GameObject::Create("MainProcessor")->AddComponent<GolfProcessorMain>();
    EXPECT_EQ(clock->m_TimeMove, 0.0f);
    struct Case {
        float frame;
        float expected;
    };
    // Short frames follow long ones, so a step stuck at the cap would show: 0.5 gives 0.3, and the
    // next frame of 0.125 must give 0.125 again.
    const std::vector<Case> cases = {
        {0.25f, 0.25f}, {1.0f, 0.3f}, {0.3f, 0.3f}, {0.5f, 0.3f}, {0.125f, 0.125f},
    };
    for (const Case& c : cases) {
        h.Step(1, c.frame);
        EXPECT_FLOAT_EQ(GolfDocment::gPlay.m_TimeMove, c.expected) << c.frame;
        EXPECT_EQ(clock->m_TimeMove, GolfDocment::gPlay.m_TimeMove);
    }
    // At half scale a scaled frame would measure 0.125; the expected 0.25 shows that the step
    // ignores the scale.
    Time::setTimeScale(0.5f);
    h.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(GolfDocment::gPlay.m_TimeMove, 0.25f);
    GolfDocment::Reset();
}

// The frame clock on its root, a stand-in exit dialog that counts its openings, and a play
// user whose ball stands ready with the sensor idle.
class BackKeyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The builder captures the fixture, so TearDown must drop the registration before the
        // fixture is destroyed. It does not raise m_Pop_GameExit; a test that needs the dialog to
        // count as open sets that by hand.
        SceneManager::Register("PopExitGame", [this] {
            ++opened;
            GameObject::Create("PopExitGame");
        });
        GameObject::Create("MainProcessor")->AddComponent<GolfProcessorMain>();
        GolfDocment::gUser.UserPlay_SetSlot(0);
        Ball().SetState(static_cast<int>(_GolfLib::_BALL_STATE::READY));
    }
    void TearDown() override { SceneManager::Unregister("PopExitGame"); }
    // Reads slot 0 directly instead of the current play user, so it still reaches the ball when a
    // case sets the play slot to -1.
    static _GolfLib::GolfBall& Ball() {
        return GolfDocment::gUser.UserData_GetSlot(0)->GetBallData();
    }
    static int Count() { return GolfDocment::gAndroid.m_BackCount; }

    Harness h;
    int opened = 0;
};

TEST_F(BackKeyTest, TwoPressesInTheMainMenuOpenTheDialogOnceWhateverTheGap) {
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SELECT;
    h.PressKey(KeyCode::Escape);
    EXPECT_EQ(Count(), 1);
    h.StepSeconds(10.0f);
    h.PressKey(KeyCode::Escape);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Count(), 0);
    // While the dialog is up, presses do not count.
    GolfDocment::gViewDlg.m_Pop_GameExit = true;
    h.PressKey(KeyCode::Escape);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(opened, 1);
}

TEST_F(BackKeyTest, InPlayBothPressesMustFallInOneReadyPeriod) {
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
    h.PressKey(KeyCode::Escape);
    EXPECT_EQ(Count(), 1);
    // A pending press is dropped by the next frame with the sensor state at 1, without another key
    // press.
    GolfDocment::m_SenData.m_Ready_State = 1;
    h.Step();
    EXPECT_EQ(Count(), 0);
    h.PressKey(KeyCode::Escape);
    EXPECT_EQ(Count(), 0);
    // Back at 0, the first press must only count to 1; had the earlier one been kept, it would
    // open the dialog.
    GolfDocment::m_SenData.m_Ready_State = 0;
    h.PressKey(KeyCode::Escape);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Count(), 1);
    h.PressKey(KeyCode::Escape);
    EXPECT_EQ(opened, 1);
}

TEST_F(BackKeyTest, IgnoredWhileBlocked) {
    struct Case {
        const char* name;
        _VIEW_MODE view;
        bool* popup;
        int ballState;
        int slot;
    };
    const int ready = static_cast<int>(_GolfLib::_BALL_STATE::READY);
    const int moving = static_cast<int>(_GolfLib::_BALL_STATE::MOVE);
    _GolfLib::GolfViewDlg& dlg = GolfDocment::gViewDlg;
    const std::vector<Case> cases = {
        {"moving ball", _VIEW_MODE::PLAY, nullptr, moving, 0},
        {"no play user", _VIEW_MODE::PLAY, nullptr, ready, -1},
        {"setup screen", _VIEW_MODE::SETUP, nullptr, ready, 0},
        {"loading", _VIEW_MODE::PLAY, &dlg.m_Pop_Loading2, ready, 0},
        {"score card", _VIEW_MODE::PLAY, &dlg.m_Pop_ScoreCard, ready, 0},
        {"retake", _VIEW_MODE::PLAY, &dlg.m_Pop_Mulligan, ready, 0},
        {"angle correction", _VIEW_MODE::PLAY, &dlg.m_Pop_AngleCorrection1, ready, 0},
        {"club select", _VIEW_MODE::PLAY, &dlg.m_Pop_ClubSelect, ready, 0},
        {"information", _VIEW_MODE::PLAY, &dlg.m_Pop_Info01, ready, 0},
        {"option panel", _VIEW_MODE::PLAY, &dlg.m_PopOpiton_Type01, ready, 0},
        {"pairing", _VIEW_MODE::PLAY, &dlg.m_Pop_BlueTooth1, ready, 0},
        {"exit", _VIEW_MODE::PLAY, &dlg.m_Pop_GameExit, ready, 0},
    };
    for (const Case& c : cases) {
        GolfDocment::gPlay.m_ViewMode = c.view;
        if (c.popup != nullptr) {
            *c.popup = true;
        }
        Ball().SetState(c.ballState);
        GolfDocment::gUser.UserPlay_SetSlot(c.slot);
        // Two accepted presses would put the count back to 0, so an odd number is used: it would
        // leave a trace in the count as well as in opened.
        for (int i = 0; i < 3; ++i) {
            h.PressKey(KeyCode::Escape);
        }
        EXPECT_EQ(opened, 0) << c.name;
        EXPECT_EQ(Count(), 0) << c.name;
        // Lowered again so that the next case is blocked by its own cause alone.
        if (c.popup != nullptr) {
            *c.popup = false;
        }
    }
}

TEST_F(BackKeyTest, WithoutTheDialogSceneALineIsLoggedAndTheCountReset) {
    SceneManager::Unregister("PopExitGame");
    PlatformLog::ClearTail();
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SELECT;
    h.PressKey(KeyCode::Escape);
    h.PressKey(KeyCode::Escape);
    // The count returns to 0 even though no scene could open, so the next press starts a new pair.
    EXPECT_EQ(Count(), 0);
    bool logged = false;
    for (const std::string& line : PlatformLog::Tail()) {
        logged = logged || line.find("PopExitGame") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

}  // namespace
