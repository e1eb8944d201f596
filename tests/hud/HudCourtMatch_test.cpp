/*
 * Plays from the setup screen into a loaded court hole and checks that the title bar picks up a
 * score written straight into the user model. SetUp taps through the menus and steps until the
 * loader reports the hole as loaded. The test then waits for a ready ball, lets the opening clear
 * of the scores pass, writes a gate score and steps until the title text follows. A score written
 * before that clear would be lost.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gateball/GameSelect01.h"
#include "gateball/GateBallPlay.h"
#include "gateball/MenuFixture.h"
#include "hud/GameModeDlg_Title01.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Text.h"
#include "play/GamePlay_Base.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::GolfDocment;

constexpr const char* kSetup = "GameSetup_GateBallCourt01/BackImg/";

// A court match started from the main menu's setup screen, with the persistent main root as
// the shell builds it for play.
class HudCourtMatchTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        std::filesystem::create_directories(Play("Loading"));
        BuildPlayRoot();
        ASSERT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
        h_.Step();
        ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Court"));
        h_.Step();
        ASSERT_TRUE(h_.TapWidget(std::string(kSetup) + "Tab2"));
        ASSERT_TRUE(h_.TapWidget(std::string(kSetup) + "Tabs/Option/Content/Start"));
        // The loader is looked up afresh on each pass, since its object may not exist yet. The
        // 2000 passes cap the wait; running out fails SetUp, which keeps the test body from
        // running.
        for (int guard = 0; guard < 2000; ++guard) {
            GameObject* go = GameObject::Find("GamePlay_Base");
            GamePlay_Base* loader = go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
            if (loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState) {
                return;
            }
            h_.Step(1, 0.5f);
        }
        FAIL() << "the hole did not load";
    }
    static bool PlayerReady() {
        const auto* user = GolfDocment::gUser.UserData_GetPlayUser();
        return user != nullptr &&
               user->GetBallData().GetState() == static_cast<int>(_BALL_STATE::READY);
    }
};

TEST_F(HudCourtMatchTest, TheCourtScreenCarriesItsPanelsAndTheTitleBarShowsTheTotals) {
    GameObject* canvas = GameObject::Find("GamePlay_GateBallCourt1/HudPanels");
    ASSERT_NE(canvas, nullptr);
    auto* title = canvas->GetComponent<GameModeDlg_Title01>();
    ASSERT_NE(title, nullptr);
    for (int guard = 0; guard < 600 && !PlayerReady(); ++guard) {
        h_.Step();
    }
    ASSERT_TRUE(PlayerReady());
    h_.StepSeconds(1.0f);  // past the match start, which clears every score
    // Gate 1 scored for slot 0, as the referee writes it.
    GolfDocment::gUser.UserData_GetSlot(0)->m_GateBall_ScoreTable[0] = 1;
    // Changing the table entry does not update the total by itself, so it is recomputed here
    // before the title is watched.
    GolfDocment::gUser.UserData_GetSlot(0)->GateBall_Score_SetTotal();
    // The frame clock counts; the totals show within 2 s of the body's time.
    float shownAfter = -1.0f;
    // Allows about 126 frames. shownAfter stays at -1 if the text never matches, while a match on
    // the first frame gives 0, hence the check for at least 0.
    for (float t = 0.0f; t < 2.1f; t += 1.0f / 60.0f) {
        h_.Step();
        if (title->m_ScoreCap.get()->text() == "01 : 00") {
            shownAfter = t;
            break;
        }
    }
    EXPECT_GE(shownAfter, 0.0f) << title->m_ScoreCap.get()->text();
    EXPECT_TRUE(title->m_Mesh.get()->activeSelf());
    EXPECT_TRUE(h_.IsShown("GamePlay_GateBallCourt1/HudPanels/StatusBar01"));
}

}  // namespace
