#include <filesystem>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "gateball/GamePlay_GateBallSenPlay.h"
#include "gateball/GameSelect01.h"
#include "gateball/GateBallPlay.h"
#include "gateball/PopGateBallBoard.h"
#include "hud/GameModeDlg_Video.h"
#include "hud/GamePlay_ClubAnalysis.h"
#include "kit/WidgetKit.h"
#include "model/GolfBallState.h"
#include "model/GolfViewMode.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Text.h"
#include "play/GamePlay_Base.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"
#include "services/GolfUtil.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

constexpr const char* kScoreCard = "PopScoreCard3";
constexpr const char* kSetup = "GameSetup_GateBallCourt01/BackImg/";

// Team totals of the enabled slots: leading (even slots), following (odd slots).
std::vector<int> Totals() {
    std::vector<int> totals{0, 0};
    for (int s = 0; s < 10; ++s) {
        const GolfUser* u = GolfDocment::gUser.UserData_GetSlot(s);
        if (u != nullptr && u->Enable_GetPlay()) {
            totals[s % 2] += u->m_GateBall_ScoreTotal;
        }
    }
    return totals;
}

// The whole way from the main menu: the persistent main root as the shell builds it for play
// (frame clock, play processors, gateball play object), the menu, the setup and the hole
// loader.
class GateBallMenuMatchTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        std::filesystem::create_directories(Play("Loading"));
        BuildPlayRoot();
        ASSERT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
        h_.Step();
    }
    void StepUntilLoaded() {
        for (int guard = 0; guard < 2000; ++guard) {
            GameObject* go = GameObject::Find("GamePlay_Base");
            GamePlay_Base* loader = go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
            if (loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState) {
                return;
            }
            h_.Step(1, 0.5f);
        }
        ADD_FAILURE() << "the hole did not load";
    }
    // Every turn: the board's OK, then a full pull down the touch gauge. Answers the turns
    // played until the score card opened.
    int PlayUntilTheScoreCard(int maxFrames) {
        int turns = 0;
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (SceneManager::IsLoaded(kScoreCard)) {
                return turns;
            }
            if (h_.IsShown("PopGateBallBoard/MainMesh/ButExit")) {
                h_.TapWidget("PopGateBallBoard/MainMesh/ButExit");
                continue;
            }
            if (PullTouchSwing()) {
                ++turns;
                continue;
            }
            h_.Step();
        }
        return -1;
    }
    struct Result {
        int turns = 0;
        std::vector<int> totals;
        std::string lastLog;
        std::vector<std::string> log;
    };
    // From the menu: the court match, players removed to 4, started with a playing time of
    // one minute.
    Result PlayCourtMatch() {
        Result r;
        EXPECT_TRUE(h_.TapWidget("GameSelect01/BackImg/Court"));
        h_.Step();
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(h_.TapWidget(std::string(kSetup) + "Tabs/Players/Content/PlayerDel"));
        }
        EXPECT_EQ(GolfDocment::gPlay.m_GateBall_PlayCount, 4);
        GolfDocment::gOption.m_GateBall_TimeGame = 1;
        EXPECT_TRUE(h_.TapWidget(std::string(kSetup) + "Tab2"));
        EXPECT_TRUE(h_.TapWidget(std::string(kSetup) + "Tabs/Option/Content/Start"));
        StepUntilLoaded();
        r.turns = PlayUntilTheScoreCard(60 * 60 * 8);
        r.totals = Totals();
        const auto& log = GolfDocment::gPlay.m_GateBall_Result.m_List;
        r.lastLog = log.empty() ? std::string() : log.back().GetString();
        for (const auto& line : log) {
            r.log.push_back(line.GetString());
        }
        return r;
    }
};

// A court match from the menu to the score card, twice: both runs end the same way, the card
// shows the teams' totals, and its button leads back to the menu.
TEST_F(GateBallMenuMatchTest, ACourtMatchFromTheMenuEndsAtTheScoreCardTheSameEveryRun) {
    const Result first = PlayCourtMatch();
    ASSERT_GT(first.turns, 0) << "the score card never opened";
    EXPECT_TRUE(GolfDocment::gPlay.m_GateBall_TimeGameOver);
    EXPECT_GT(GolfDocment::gPlay.m_GateBall_TimeGameCount, 60.0f);
    EXPECT_FALSE(GolfDocment::gPlay.m_GateBall_Result.m_List.empty());
    h_.Step();  // the card's first frame fills it
    EXPECT_EQ(h_.TextOf(std::string(kScoreCard) + "/Panel/Leading/TotalNum"),
              std::to_string(first.totals[0]));
    EXPECT_EQ(h_.TextOf(std::string(kScoreCard) + "/Panel/Following/TotalNum"),
              std::to_string(first.totals[1]));
    ASSERT_TRUE(h_.TapWidget(std::string(kScoreCard) + "/Panel/Exit"));
    h_.Step();
    ASSERT_TRUE(SceneManager::IsLoaded(GameSelect01::kSceneName));
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode.load(), _VIEW_MODE::SELECT);

    const Result second = PlayCourtMatch();
    EXPECT_EQ(second.turns, first.turns);
    EXPECT_EQ(second.totals, first.totals);
    EXPECT_EQ(second.lastLog, first.lastLog);
    EXPECT_EQ(second.log, first.log);
}

// Practice from its button: a stroke leaves a practice record.
TEST_F(GateBallMenuMatchTest, APracticeFromTheMenuLeavesAPracticeRecord) {
    ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Practice"));
    StepUntilLoaded();
    EXPECT_TRUE(GolfDocment::gTempMgr.PutResult_List.empty());
    for (int frame = 0; frame < 60 * 30 && GolfDocment::gTempMgr.PutResult_List.empty(); ++frame) {
        if (PullTouchSwing()) {
            continue;
        }
        h_.Step();
    }
    EXPECT_FALSE(GolfDocment::gTempMgr.PutResult_List.empty());
}

}  // namespace

namespace {

// Practice from its button, then the practice bar's exit button and the exit dialog's Yes lead
// back to the main menu.
TEST_F(GateBallMenuMatchTest, ThePracticeBarsExitAndYesLeadBackToTheMenu) {
    const std::string exit = "GAMEPLAY_GATEBALLPRACTICE1/HudPanels/StatusBar02/Exit";
    ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Practice"));
    StepUntilLoaded();
    for (int frame = 0; frame < 60 * 5 && !h_.IsShown(exit); ++frame) {
        h_.Step();
    }
    h_.Step(90);  // the bar has slid in
    ASSERT_TRUE(h_.TapWidget(exit));
    h_.Step();
    ASSERT_TRUE(SceneManager::IsLoaded("PopExitGame"));
    ASSERT_TRUE(h_.TapWidget("POP_EXIT_GAME/Panel/ButYes"));
    h_.Step(2);
    EXPECT_TRUE(SceneManager::IsLoaded(GameSelect01::kSceneName));
    EXPECT_FALSE(SceneManager::IsLoaded("PopExitGame"));
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode.load(), _VIEW_MODE::SELECT);
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_GameExit);
}

}  // namespace

namespace {

// Practice with the club-analysis switch on: 4.01 s after a touch-swing shot has stopped the
// dialog shows its putter panel with the practice record's distance; the next launch closes
// it, and after the next shot the practice screen's replay button does.
TEST_F(GateBallMenuMatchTest, ThePracticeShowsTheClubAnalysisAfterTheShotAndClosesIt) {
    GolfDocment::gClubAnalysis.m_Active = true;
    ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Practice"));
    StepUntilLoaded();
    auto* dialog = Find<GamePlay_ClubAnalysis>(GamePlay_ClubAnalysis::kObjectName);
    ASSERT_NE(dialog, nullptr);
    auto played = [&](std::size_t records) {
        for (int frame = 0; frame < 60 * 30; ++frame) {
            if (GolfDocment::gTempMgr.PutResult_List.size() >= records) {
                return true;
            }
            if (!PullTouchSwing()) {
                h_.Step();
            }
        }
        return false;
    };
    auto untilShown = [&] {
        int frames = 0;
        for (; frames < 60 * 10 && !dialog->m_DialogShow; ++frames) {
            h_.Step();
        }
        return frames;
    };
    ASSERT_TRUE(played(1));
    // The record is written in the frame the balls are found at rest; the turn passes 4.01 s
    // later on the stop clock.
    const float shown = static_cast<float>(untilShown()) * Harness::kFrame;
    EXPECT_NEAR(shown, 4.01f, 0.1f);
    ASSERT_TRUE(dialog->m_DialogShow);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_ClubAnalysis);
    EXPECT_TRUE(h_.IsShown("GAMEPLAY_CLUB_ANALYSIS/Putter"));
    EXPECT_FALSE(h_.IsShown("GAMEPLAY_CLUB_ANALYSIS/FullSwing"));
    EXPECT_FALSE(h_.IsShown("GAMEPLAY_CLUB_ANALYSIS/SwingPath"));
    const float moved = GolfDocment::gTempMgr.PutResult_List.back().m_Stop_DistMove;
    EXPECT_GT(moved, 0.0f);
    const float shownValue =
        GolfDocment::gOption.m_DistUnit == 0 ? moved : _GolfLib::GolfUtil::MeterToYard(moved);
    EXPECT_EQ(h_.TextOf("GAMEPLAY_CLUB_ANALYSIS/Putter/DistanceNum"),
              GamePlay_ClubAnalysis::Value(FormatNumber(shownValue, "0.00")) +
                  (GolfDocment::gOption.m_DistUnit == 0 ? "   Meter" : "   Yard"));

    ASSERT_TRUE(played(2));
    EXPECT_FALSE(dialog->m_DialogShow) << "the launch closed it";
    untilShown();
    ASSERT_TRUE(dialog->m_DialogShow);
    auto* replay = Find<GameModeDlg_Video>("GAMEPLAY_GATEBALLPRACTICE1/VideoPanels");
    ASSERT_NE(replay, nullptr);
    replay->ButClick_RePlay();
    h_.Step(2);
    EXPECT_TRUE(SceneManager::IsLoaded("PopVideo1"));
    EXPECT_FALSE(dialog->m_DialogShow);
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_ClubAnalysis);
}

}  // namespace
