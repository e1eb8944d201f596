/*
 * Loads the gateball court scene over match data dirtied beforehand and checks what its start
 * resets, then drives the game clock, the computer banner and the developer page. Everything
 * passes through the static GolfDocment: SetUp and the test bodies write it, the scene loaded by
 * Start reads it, and the assertions read it back. Time options, language and the computer flag
 * are therefore set before Start, while frame step, popups and ball state can change later and
 * count at the next update. The clock and banner tests call the update methods directly, so the
 * frame step is the one they chose.
 */
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "gateball/GamePlay_GateBallCourt1.h"
#include "gateball_ai/GateBallAI.h"
#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfCompile.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/Text.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_TEE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

// Differs from the {5, 0, 5} that SetUp gives each ball, so a ball the start did not move fails
// the position checks.
constexpr Vector3 kWhite{-8.0f, 0.035f, 8.0f};
constexpr int kReady = static_cast<int>(_BALL_STATE::READY);
constexpr int kStop = static_cast<int>(_BALL_STATE::STOP);

// The court mode scene over a selected bare hole whose white tee is known, with every slot
// left as a match in the middle of a spark turn would leave it.
class CourtSceneTest : public MenuFixture {
  protected:
    // Course and hole have to be selected before the tee is written, because the tee goes into
    // whichever hole CourseData_GetSelectHole returns. The values below are chosen to differ from
    // what a match start leaves, so a field the start skips is noticed.
    void SetUp() override {
        MenuFixture::SetUp();
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_COURT1;
        GolfDocment::gCourse.Course_SetSelect(5100);
        GolfDocment::gCourse.Hole_SetSelect(0);
        GolfDocment::gCourse.CourseData_GetSelectHole()->ShotPos_SetPosition(
            static_cast<int>(_GOLF_TEE::WHITE), kWhite);
        // All ten slots are dirtied although only 0 to 3 play: the start resets the idle ones too,
        // and the first test checks each of them.
        for (int s = 0; s < 10; ++s) {
            GolfUser& u = *GolfDocment::gUser.UserData_GetSlot(s);
            u.Enable_SetPlay(s < 4);
            u.HoleShot_Count = 7;
            u.HoleShot_Score = 3;
            u.m_GateBall_ScoreTable = {1, 1, 1, 2};
            u.m_GateBall_ScoreTotal = 5;
            u.m_GateBall_Start = false;
            u.m_GateBall_Finish = true;
            u.m_GateBall_Touch = true;
            u.m_GateBall_GatePass = {true, true, false, false};
            u.m_GateBall_SparkUse = true;
            u.m_GateBall_SparkNum = 3;
            u.m_GateBall_OutLine1 = true;
            u.m_GateBall_OutLine2 = true;
            u.m_GateBall_HitBonus = 2;
            u.m_GateBall_CollBallList = {1, 2};
            u.m_GateBall_SparkList1 = {3};
            u.m_GateBall_SparkList2 = {4};
            // Slot 2 alone bats from the other side. The start has to keep this choice, and a
            // blanket reset to either side would fail for at least one slot.
            u.m_Batter_Right = s != 2;
            u.GetBallData().SetClub(1);
            u.GetBallData().Shot_SetPos({5.0f, 0.0f, 5.0f});
        }
        // An expired clock and a saved retake snapshot from the previous match. The test without a
        // hole also uses the expired flag as its witness that nothing was reset.
        GolfDocment::gPlay.m_GateBall_TimeGameOver = true;
        GolfDocment::gPlay.m_GateBall_TimeGameCount = 99.0f;
        GolfDocment::gPlay.m_MulliganData2.m_FileSave = true;
    }
    // Uses EXPECT because a function that returns a value cannot use ASSERT; callers that go on to
    // use the pointer check it for null themselves. Calling it again within a test runs the
    // scene's start again with the options of that moment.
    GamePlay_GateBallCourt1* Start() {
        EXPECT_TRUE(h_.LoadScene(GamePlay_GateBallCourt1::kSceneName));
        return Find<GamePlay_GateBallCourt1>(GamePlay_GateBallCourt1::kSceneName);
    }
    static GolfUser& Slot(int s) { return *GolfDocment::gUser.UserData_GetSlot(s); }
};

// After the start every slot stands at the start with empty scores and lists, the stale spark,
// out and bonus state gone, the ball at the white tee with the putter; slot 0 is readied; no
// retake snapshot, an empty log, the clock reset.
TEST_F(CourtSceneTest, MatchStartPutsEverySlotAtTheStart) {
    // Gives the log one line, so that the size of 0 checked at the end proves it was emptied.
    GolfDocment::gPlay.m_GateBall_Result.List_Add(0, "old line");
    Start();
    for (int s = 0; s < 10; ++s) {
        const GolfUser& u = Slot(s);
        const _GolfLib::GolfBall& b = u.GetBallData();
        EXPECT_EQ(u.HoleShot_Count, 0) << s;
        EXPECT_EQ(u.HoleShot_Score, 0) << s;
        EXPECT_EQ(u.m_GateBall_ScoreTable, (std::array<int, 4>{})) << s;
        EXPECT_EQ(u.m_GateBall_ScoreTotal, 0) << s;
        EXPECT_TRUE(u.m_GateBall_Start) << s;
        EXPECT_FALSE(u.m_GateBall_Finish) << s;
        EXPECT_FALSE(u.m_GateBall_Touch) << s;
        EXPECT_EQ(u.m_GateBall_GatePass, (std::array<bool, 4>{})) << s;
        EXPECT_TRUE(u.m_GateBall_CollBallList.empty()) << s;
        EXPECT_TRUE(u.m_GateBall_SparkList1.empty()) << s;
        EXPECT_TRUE(u.m_GateBall_SparkList2.empty()) << s;
        EXPECT_FALSE(u.m_GateBall_SparkUse) << s;
        // The cleared spark number is -1, not 0.
        EXPECT_EQ(u.m_GateBall_SparkNum, -1) << s;
        EXPECT_FALSE(u.m_GateBall_OutLine1) << s;
        EXPECT_FALSE(u.m_GateBall_OutLine2) << s;
        EXPECT_EQ(u.m_GateBall_HitBonus, 0) << s;
        EXPECT_EQ(u.Tee_Pos, kWhite) << s;
        EXPECT_EQ(u.m_Level.load(), 2) << s;
        EXPECT_EQ(b.GetClub(), static_cast<int>(_GolfLib::_GOLF_CLUB::PUTTER)) << s;
        EXPECT_EQ(b.Shot_GetPos(), kWhite) << s;
        EXPECT_EQ(b.Move_GetPos(), kWhite) << s;
        EXPECT_EQ(b.TeeShot_GetPos(), kWhite) << s;
        EXPECT_EQ(b.m_PutPract_ShotPos, kWhite) << s;
        EXPECT_EQ(u.Enable_GetPlay(), s < 4) << "the enable flags are the setup's";
        EXPECT_EQ(u.m_Batter_Right.load(), s != 2) << "the batter side is the setup's";
        // Slot 0 is left out because the start readies it; its flag is checked after the loop.
        if (s != 0) {
            EXPECT_FALSE(b.Event_GetReady()) << s;
        }
    }
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 0);
    EXPECT_EQ(Slot(0).GetBallData().GetState(), kReady);
    EXPECT_TRUE(Slot(0).GetBallData().Event_GetReady());
    EXPECT_FALSE(GolfDocment::gPlay.m_MulliganData2.m_FileSave);
    EXPECT_EQ(GolfDocment::gPlay.m_GateBall_Result.m_List.size(), 0u);
    EXPECT_FALSE(GolfDocment::gPlay.m_GateBall_TimeGameOver);
    EXPECT_FLOAT_EQ(GolfDocment::gPlay.m_GateBall_TimeGameCount, 0.0f);
}

// No selected hole: nothing is reset and nobody is readied.
TEST_F(CourtSceneTest, NoHoleLeavesEverything) {
    // Selects a course that yields no hole. The leftovers of SetUp then serve as witnesses: a shot
    // count still at 7 and a clock still marked over show that the reset was skipped as a whole.
    GolfDocment::gCourse.Course_SetSelect(12345);
    GamePlay_GateBallCourt1* court = Start();
    ASSERT_NE(court, nullptr);
    EXPECT_EQ(Slot(0).HoleShot_Count, 7);
    EXPECT_FALSE(Slot(0).GetBallData().Event_GetReady());
    EXPECT_FALSE(court->m_TimeGameCheck);
    EXPECT_TRUE(GolfDocment::gPlay.m_GateBall_TimeGameOver);
}

// The game clock runs only with both clocks set, stands in STOP and while one of the four
// popups is open, runs with the aiming board open, and rises strictly above the playing time.
TEST_F(CourtSceneTest, GameClock) {
    // The shot clock goes to m_GateBall_TimeUser and the game clock to m_GateBall_TimeGame; `runs`
    // is the expected m_TimeGameCheck.
    struct Case {
        int shot;
        int game;
        bool runs;
    };
    // A zero in either option is enough to switch the game clock off, whatever the other one
    // holds.
    const Case cases[] = {{10, 10, true}, {0, 30, false}, {10, 0, false}};
    // The scene is started anew for each pair because m_TimeGameCheck is already settled when
    // Start returns.
    for (const Case& c : cases) {
        GolfDocment::gOption.m_GateBall_TimeUser = c.shot;
        GolfDocment::gOption.m_GateBall_TimeGame = c.game;
        GamePlay_GateBallCourt1* court = Start();
        ASSERT_NE(court, nullptr);
        EXPECT_EQ(court->m_TimeGameCheck, c.runs) << c.shot << " " << c.game;
    }
    // The option counts minutes: 10 gives a playing time of 600 s, the limit used below.
    GolfDocment::gOption.m_GateBall_TimeUser = 10;
    GolfDocment::gOption.m_GateBall_TimeGame = 10;
    GamePlay_GateBallCourt1* court = Start();
    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    // A quarter second is exact in binary, so 599.75 + 0.25 lands on 600 without rounding and the
    // strict comparison is tested right at its edge.
    play.m_TimeMove = 0.25f;
    // The aiming board stays open to the end of the test, so the final steps that do advance the
    // clock also run with it open.
    GolfDocment::gViewDlg.m_Pop_GateBall_Board = true;
    play.m_GateBall_TimeGameCount = 599.75f;
    court->TimeGame_Update();
    EXPECT_FLOAT_EQ(play.m_GateBall_TimeGameCount, 600.0f);
    EXPECT_FALSE(play.m_GateBall_TimeGameOver) << "exactly the playing time is not over";

    struct Hold {
        const char* what;
        bool* flag;
    };
    _GolfLib::GolfViewDlg& dlg = GolfDocment::gViewDlg;
    const Hold holds[] = {{"retake", &dlg.m_Pop_Mulligan},
                          {"exit", &dlg.m_Pop_GameExit},
                          {"score card", &dlg.m_Pop_ScoreCard},
                          {"result list", &dlg.m_Pop_Result1}};
    // Each popup is opened alone and closed again. The clock already stands at the limit, so one
    // update that slipped through would give 600.25 and end the game.
    for (const Hold& hold : holds) {
        *hold.flag = true;
        court->TimeGame_Update();
        *hold.flag = false;
        EXPECT_FLOAT_EQ(play.m_GateBall_TimeGameCount, 600.0f) << hold.what;
    }
    Slot(0).GetBallData().SetState(kStop);
    court->TimeGame_Update();
    EXPECT_FLOAT_EQ(play.m_GateBall_TimeGameCount, 600.0f) << "STOP";
    Slot(0).GetBallData().SetState(kReady);
    // With no current player there is no ball whose state could let the clock run, so it has to
    // stand.
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    court->TimeGame_Update();
    EXPECT_FLOAT_EQ(play.m_GateBall_TimeGameCount, 600.0f) << "no current player";
    // All holds are gone, so this update counts: 600 + 0.25 = 600.25 is above 600 and sets the
    // over flag. The update after it must add nothing more.
    GolfDocment::gUser.UserPlay_SetSlot(0);
    court->TimeGame_Update();
    EXPECT_TRUE(play.m_GateBall_TimeGameOver);
    EXPECT_FLOAT_EQ(play.m_GateBall_TimeGameCount, 600.25f);
    court->TimeGame_Update();
    EXPECT_FLOAT_EQ(play.m_GateBall_TimeGameCount, 600.25f) << "over: the clock stands";
}

// Driven by frames: the clock counts the frame step and is over on the first frame past 600 s.
TEST_F(CourtSceneTest, TenMinutesEndOnTheFirstFramePastSixHundredSeconds) {
    GolfDocment::gOption.m_GateBall_TimeUser = 10;
    GolfDocment::gOption.m_GateBall_TimeGame = 10;
    GamePlay_GateBallCourt1* court = Start();
    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    play.m_TimeMove = 0.25f;
    int frames = 0;
    // The frame limit only keeps a clock that never ends from hanging the test; the expected count
    // is far below it.
    while (!play.m_GateBall_TimeGameOver && frames < 10000) {
        court->Update();
        ++frames;
    }
    // 2400 frames of 0.25 s reach exactly 600 s, which is not over yet; frame 2401 makes it 600.25
    // s.
    EXPECT_EQ(frames, 2401);
    EXPECT_GT(play.m_GateBall_TimeGameCount, 600.0f);
}

// A computer ball waiting READY blinks the banner on 0.8 s and off to 1.0 s; it goes at once
// when the ball moves, and never shows for a human player.
TEST_F(CourtSceneTest, ComputerBannerBlinks) {
    // Set before the scene starts: the match start leaves this flag alone, so slot 0 is a computer
    // player from the first update on.
    Slot(0).m_AI_State = true;
    GamePlay_GateBallCourt1* court = Start();
    ASSERT_NE(court, nullptr);
    EXPECT_FALSE(h_.IsShown("GamePlay_GateBallCourt1/AIBanner"));
    // Five steps of 0.2 s make one full blink: the banner shows while the clock is below 0.8,
    // hides at 0.8, and at 1.0 the clock returns to 0 with the banner still hidden.
    GolfDocment::gPlay.m_TimeMove = 0.2f;
    std::vector<bool> shown;
    for (int f = 0; f < 10; ++f) {
        court->AI_Update();
        shown.push_back(h_.IsShown("GamePlay_GateBallCourt1/AIBanner"));
    }
    // Clock after each frame: 0.2 0.4 0.6 0.8 1.0(->0) 0.2 0.4 0.6 0.8 1.0(->0).
    EXPECT_EQ(shown,
              (std::vector<bool>{true, true, true, false, false, true, true, true, false, false}));
    // The ten frames ended with the clock at 0, so one more brings it to 0.2 and shows the banner.
    // It has to be visible here for the next check to prove that a moving ball hides it.
    court->AI_Update();
    EXPECT_TRUE(h_.IsShown("GamePlay_GateBallCourt1/AIBanner"));
    Slot(0).GetBallData().SetState(static_cast<int>(_BALL_STATE::MOVE));
    court->AI_Update();
    EXPECT_FALSE(h_.IsShown("GamePlay_GateBallCourt1/AIBanner"));
    // The blink clock is cleared along with the banner, so the next wait begins with the visible
    // part.
    EXPECT_FLOAT_EQ(court->m_AI_AniTimes, 0.0f);
    Slot(0).GetBallData().SetState(kReady);
    Slot(0).m_AI_State = false;
    court->AI_Update();
    EXPECT_FALSE(h_.IsShown("GamePlay_GateBallCourt1/AIBanner"));
}

// Languages 0 to 4 have their own caption, and a number outside the table, here 7, falls back to
// the English one.
TEST_F(CourtSceneTest, BannerCaptions) {
    const std::pair<int, const char*> cases[] = {
        {0, "A.I is in the game."},  {1, "A.I 경기 진행중입니다."}, {2, "A.I 競技進行中です。"},
        {3, "A.I 游戏正在进行中。"}, {4, "A.I 遊戲正在進行中。"},   {7, "A.I is in the game."}};
    for (const auto& [lang, caption] : cases) {
        EXPECT_EQ(GamePlay_GateBallCourt1::AI_Caption(lang), caption) << lang;
    }
    // The language is set before the start because the label already holds its caption when Start
    // returns. A language other than 0 is used so that the fallback text cannot pass for it.
    GolfDocment::gPlay.SetLangMode(2);
    GamePlay_GateBallCourt1* court = Start();
    ASSERT_NE(court, nullptr);
    EXPECT_EQ(court->m_AI_MsgCap.get()->text(), "A.I 競技進行中です。");
}

// The developer pages draw only outside the FORMAL edition.
TEST_F(CourtSceneTest, DeveloperPagesOnlyOutsideFormal) {
    GamePlay_GateBallCourt1* court = Start();
    ASSERT_NE(court, nullptr);
    // The page stays selected through both steps, so the edition changed in between is the only
    // reason for the second one to draw.
    court->m_TestView = 3;
    h_.Step();
    EXPECT_TRUE(GUI::calls().empty());
    GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::KEYBOARD;
    h_.Step();
    // Looks for the page's Korean heading anywhere in the recorded draw calls, so their order and
    // the other lines of the page may change freely.
    bool heading = false;
    for (const GUICall& call : GUI::calls()) {
        heading = heading || call.text.find("점수 상태") != std::string::npos;
    }
    EXPECT_TRUE(heading);
}

}  // namespace
