/*
 * Checks the angle-correction, club-select, score-card and mini-game-card popups without a sensor
 * link. The tests put the global model into a state, open a scene, act on it through widget taps,
 * messages or direct calls, and read both the widgets and the model. Mode, language, unit and
 * players are therefore set before the scene opens. Loads, closes and label changes are read after
 * a harness step, and a test that opens the same scene again unloads it and steps first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "model/GolfBallState.h"
#include "model/GolfCompile.h"
#include "model/GolfGameMode.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "ui/PopAngleCorrection1.h"
#include "ui/PopClubSelect.h"
#include "ui/PopScoreCard.h"
#include "ui/PopScoreCard2.h"
#include "ui/PopScoreCardUser.h"

namespace ui_test {
namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::_GAME_MODE;
using _GolfLib::_LANG_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfLangString;

// Shared base for the popup tests: its helpers write straight into the global user table, so a
// test names players by slot and needs no login.
class GolfPopupsTest : public UiTest {
  protected:
    static _GolfLib::GolfUser& User(int slot) { return GolfDocment::gUser.m_UserData[slot]; }
    // A player taking part, named after its slot.
    static void Join(int slot) {
        User(slot).m_Enable_Play = true;
        User(slot).LogIn_NickName = "P" + std::to_string(slot);
    }
    // Sets whose turn it is; -1 means nobody, a state which several tests below rely on.
    static void Current(int slot) { GolfDocment::gUser.UserPlay_SetSlot(slot); }
    void ExpectOptionsSaved() const {
        // Compares the stored file with the text the options would write now. This proves that a
        // save happened after the latest change without fixing the file's format in the test.
        EXPECT_EQ(ReadData("Option.txt"), GolfDocment::gOption.FileSaveText());
    }
};

TEST_F(GolfPopupsTest, AngleCorrectionStepsClampShowAndSave) {
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::JAPAN;
    auto& o = GolfDocment::gOption;
    // The start values sit near the limits. The driver steps from 140 to 150, while the putter at
    // 45 would reach 55 with a step of 10 and must stop at 50.
    o.m_AngleCorrection_HitYes_Driver = 140;
    o.m_AngleCorrection_HitYes_Wood = -10;
    o.m_AngleCorrection_HitYes_Putter = 45;
    auto* pop = Open<PopAngleCorrection1>(PopAngleCorrection1::kSceneName);
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_AngleCorrection1);
    EXPECT_EQ(pop->m_Title->text(), "打撃モード");
    EXPECT_EQ(pop->m_Driver[0]->text(), GolfLangString::ClubDriver(2));
    // The label does not print the stored number: a stored -10 reads as 0 here, and 150 reads as 6
    // further down.
    EXPECT_EQ(pop->m_Wood[1]->text(), "↖ 0");
    // Drops sounds from opening the popup, so the count at the end covers just the tap and the
    // direct call.
    m_Harness->ClearSounds();
    ASSERT_TRUE(m_Harness->TapWidget("PopAngleCorrection1/Panel/Club0/Plus"));
    EXPECT_EQ(o.m_AngleCorrection_HitYes_Driver, 150);
    ExpectOptionsSaved();
    // The option and its file are checked right after the tap, but the label is read after a frame
    // has passed.
    m_Harness->Step();
    EXPECT_EQ(pop->m_Driver[1]->text(), "↗  6");
    pop->ButClick_Putter(10);
    EXPECT_EQ(o.m_AngleCorrection_HitYes_Putter, 50);
    ExpectOptionsSaved();
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>(2, kButtonClip));
}

// No sensor link in this fixture: Exit still closes.
TEST_F(GolfPopupsTest, AngleCorrectionExitClosesWithoutASensorLink) {
    // States the condition this test depends on; with a link present, Exit would not be tried in
    // the case meant here.
    ASSERT_FALSE(GolfDocment::m_SenMgr.exists());
    auto* pop = Open<PopAngleCorrection1>(PopAngleCorrection1::kSceneName);
    ASSERT_NE(pop, nullptr);
    pop->ButClick_Exit();
    m_Harness->Step();
    EXPECT_FALSE(SceneManager::IsLoaded(PopAngleCorrection1::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_AngleCorrection1);
}

// Key moves in both directions by mode: the putter is in the ring only where it is offered.
TEST_F(GolfPopupsTest, ClubSelectKeyMovesFollowTheClubOrder) {
    // One walk round the club ring: the mode, the club in the ball, the direction, and the clubs
    // expected after each move in turn.
    struct Case {
        _GAME_MODE mode;
        int start;
        bool forward;
        std::vector<int> visits;
    };
    // In stroke play the ring closes over the putter, 43, 51, 1, while in mode 31 it goes straight
    // from 43 to 1. The pairs walk the same joint in both directions, so a fault in one of them
    // shows.
    const std::vector<Case> cases{
        {_GAME_MODE::GAME_STROKE, 43, true, {51, 1, 13}},
        {_GAME_MODE::GAME_STROKE, 1, false, {51, 43, 42}},
        {_GAME_MODE::GAME_LONG, 29, true, {41, 42, 43, 51}},
        {static_cast<_GAME_MODE>(31), 43, true, {1}},
        {static_cast<_GAME_MODE>(31), 1, false, {43}},
        {_GAME_MODE::MINI_PUTSHORT, 0, true, {0}},  // a code outside the order stays
    };
    Join(0);
    Current(0);
    for (const Case& c : cases) {
        // Mode and club go in before the scene opens, because the popup takes its starting club
        // from the ball then.
        GolfDocment::gPlay.m_GameMode = c.mode;
        User(0).m_BallData.m_Club = c.start;
        auto* pop = Open<PopClubSelect>(PopClubSelect::kSceneName, PopClubSelect::kRootName);
        ASSERT_NE(pop, nullptr);
        // This ties the putter button to the popup's own rule; the visited clubs below pin what
        // that rule means for the ring.
        EXPECT_EQ(pop->m_ClubPutter->activeSelf(), PopClubSelect::PutterShown());
        EXPECT_EQ(pop->m_ClubKeyNum, c.start);
        for (int expected : c.visits) {
            // The handlers are reached by name, so renaming one breaks this at run time and not at
            // compile time.
            pop->gameObject()->SendMessage(c.forward ? "SenButKey_MoveNext" : "SenButKey_MovePrev");
            EXPECT_EQ(pop->m_ClubKeyNum, expected)
                << static_cast<int>(c.mode) << " from " << c.start;
        }
        m_Harness->Step();
        // The marker must sit on the chosen club's button once a frame has run. The lookup can
        // answer null for a code without a button, and then there is no position to compare.
        if (Handle<GameObject>* button = pop->ClubButton(pop->m_ClubKeyNum)) {
            EXPECT_EQ(pop->m_ClubKeyMesh->transform()->position(),
                      (*button)->transform()->position());
        }
        // The next case opens the same scene, so this one has to be gone first; the old pop
        // pointer must not be used past this point.
        ASSERT_TRUE(SceneManager::UnloadScene(PopClubSelect::kSceneName));
        m_Harness->Step();
    }
}

TEST_F(GolfPopupsTest, ClubSelectPickGivesTheBallTheClubAndCloses) {
    GolfDocment::gPlay.m_GameMode = _GAME_MODE::GAME_STROKE;
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::KOREA;
    Join(0);
    Current(0);
    User(0).m_BallData.m_Club = 1;
    auto* pop = Open<PopClubSelect>(PopClubSelect::kSceneName, PopClubSelect::kRootName);
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_ClubSelect);
    EXPECT_EQ(pop->m_Title->text(), "클럽 선택");
    m_Harness->ClearSounds();
    ASSERT_TRUE(m_Harness->TapWidget("POP_CLUBSELECT/Panel/Club27"));
    // A reference into the user table, so the checks after the second opening read the same ball
    // again.
    const _GolfLib::GolfBall& ball = User(0).m_BallData;
    EXPECT_EQ(ball.m_Club, 27);
    EXPECT_TRUE(ball.m_ClubChoice);
    EXPECT_TRUE(ball.m_Event_Ready);
    EXPECT_FALSE(GolfDocment::gPlay.m_GridEx_Event);  // only the putter asks for the grid
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    m_Harness->Step();
    EXPECT_FALSE(SceneManager::IsLoaded(PopClubSelect::kSceneName));
    EXPECT_EQ(GameObject::Find(PopClubSelect::kRootName), nullptr);
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_ClubSelect);
    // The putter by the keys' pick raises the grid request with its lines.
    pop = Open<PopClubSelect>(PopClubSelect::kSceneName, PopClubSelect::kRootName);
    // The first popup closed with its pick, so the pointer had to be fetched anew from the second
    // opening.
    ASSERT_NE(pop, nullptr);
    // Set directly to skip the walk from 27 to 51; the message that follows is the pick under
    // test.
    pop->m_ClubKeyNum = 51;
    pop->gameObject()->SendMessage("SenButKey_MoveSlect");
    EXPECT_EQ(ball.m_Club, 51);
    EXPECT_TRUE(GolfDocment::gPlay.m_GridEx_Event);
    EXPECT_TRUE(GolfDocment::gPlay.m_GridEx_Show);
}

// Player 0 has joined but nobody is in turn. The popup then starts at club 0, and picking 27 must
// still close it while the joined player's ball keeps club 13.
TEST_F(GolfPopupsTest, ClubSelectWithoutACurrentPlayerClosesAndChangesNoBall) {
    GolfDocment::gPlay.m_GameMode = _GAME_MODE::GAME_STROKE;
    Join(0);
    Current(-1);
    User(0).m_BallData.m_Club = 13;
    auto* pop = Open<PopClubSelect>(PopClubSelect::kSceneName, PopClubSelect::kRootName);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->m_ClubKeyNum, 0);
    pop->ButClick_ClubNum(27);
    m_Harness->Step();
    EXPECT_EQ(User(0).m_BallData.m_Club, 13);
    EXPECT_FALSE(User(0).m_BallData.m_Event_Ready);
    EXPECT_FALSE(SceneManager::IsLoaded(PopClubSelect::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_ClubSelect);
}

// Adds the built-in courses and selects 11000, so that the lengths and pars expected below are
// fixed numbers.
class ScoreCardTest : public GolfPopupsTest {
  protected:
    void SetUp() override {
        GolfPopupsTest::SetUp();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(11000);
    }
    PopScoreCard* OpenCard() { return Open<PopScoreCard>(PopScoreCard::kSceneName); }
    // Takes a row of the card, not a player's slot: rows are filled from the top, and the row's
    // m_UserSlot tells whose it is.
    static const PopScoreCardUser* Row(const PopScoreCard* card, int row) {
        return card->m_Users[row]->GetComponent<PopScoreCardUser>();
    }
};

TEST_F(ScoreCardTest, CourseLengthsAndParsInYardsAndMetres) {
    struct Case {
        int unit;
        std::string out, in, total;
    };
    // Unit 1 is yards and 0 metres. Either way the total is the sum of the halves shown, 3355 +
    // 3480 = 6835 and 3068 + 3183 = 6251. The metre figures are not the yard sums converted: 3480
    // yards are about 3182 metres, while the card shows 3183.
    for (const Case& c : {Case{1, "3355", "3480", "6835"}, Case{0, "3068", "3183", "6251"}}) {
        GolfDocment::gOption.m_DistUnit = c.unit;
        PopScoreCard* card = OpenCard();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_ScoreCard);
        EXPECT_EQ(card->m_HoleDistSum[0]->text(), c.out);
        EXPECT_EQ(card->m_HoleDistSum[1]->text(), c.in);
        EXPECT_EQ(card->m_HoleDistTotal->text(), c.total);
        // Par does not depend on the unit, so both passes expect the same 36 + 36 = 72.
        EXPECT_EQ(card->m_HoleParSum[0]->text(), "36");
        EXPECT_EQ(card->m_HoleParSum[1]->text(), "36");
        EXPECT_EQ(card->m_HoleParTotal->text(), "72");
        EXPECT_EQ(card->m_TitleCap[0]->text(), "SCORE CARD");
        EXPECT_EQ(card->m_HoleNumCap->text(), "HOLE");
        EXPECT_EQ(card->m_CourseCap[1]->text(),
                  GolfDocment::gCourse.CourseData_GetSelect()->GetLangName(0));
        ASSERT_TRUE(SceneManager::UnloadScene(PopScoreCard::kSceneName));
        m_Harness->Step();
    }
}

TEST_F(ScoreCardTest, CaptionsByLanguageAndACardWithoutACourse) {
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::JAPAN;
    GolfDocment::gOption.m_DistUnit = 0;
    PopScoreCard* card = OpenCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_HoleNumCap->text(), "ホール");
    EXPECT_EQ(card->m_HoleDistCap->text(), "ヤード");  // also in metres
    ASSERT_TRUE(SceneManager::UnloadScene(PopScoreCard::kSceneName));
    m_Harness->Step();
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::CHINA;
    // No course is selected now. The card must still open, with a general course caption and with
    // empty lengths and pars instead of zeros.
    GolfDocment::gCourse.Course_SetSelect(-1);
    card = OpenCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_TitleCap[1]->text(), "记分卡");
    EXPECT_EQ(card->m_HoleNumTotal->text(), "全部");
    EXPECT_EQ(card->m_CourseCap[0]->text(), "Course");
    EXPECT_EQ(card->m_HoleDistNum[0]->text(), "");
    EXPECT_EQ(card->m_HoleParTotal->text(), "");
}

// Strokes relative to par, or counted in the TAVIK edition; rows for the players taking part
// from the top; slots past the card's four rows are not shown.
TEST_F(ScoreCardTest, PlayerRowsShowTheStrokesOfTheHolesPlayed) {
    const auto* course = GolfDocment::gCourse.CourseData_GetSelect();
    ASSERT_NE(course, nullptr);
    // Looks up three par 4 holes in the course data instead of assuming where they lie, so that
    // the scores set below have known results against par.
    std::vector<int> fours;
    for (int h = 0; h < 18 && fours.size() < 3; ++h) {
        if (course->HoleList_GetSlot(h)->m_Hole_Par == 4) {
            fours.push_back(h);
        }
    }
    // Also guards the fixed indexes into fours below.
    ASSERT_EQ(fours.size(), 3u);
    // Slots 0 and 2 close up into rows 0 and 1. Slot 5 is also taking part but lies past the
    // card's range, so it must not appear in row 2.
    for (int slot : {0, 2, 5}) {
        Join(slot);
    }
    Join(3);
    User(3).m_Enable_Exit = true;  // left the game
    // On par 4 holes the scores 5, 3 and 4 give 1, -1 and 0, which add up to 0; counted as strokes
    // they give 5 + 3 + 4 = 12. The two cases below expect these two readings of the same table.
    User(0).HoleScore_SetTable(fours[0], 5);
    User(0).HoleScore_SetTable(fours[1], 3);
    User(0).HoleScore_SetTable(fours[2], 4);
    struct Case {
        _GolfLib::_COMPILE_COMPANY company;
        std::vector<std::string> shown;
        std::string total;
    };
    for (const Case& c : {Case{_GolfLib::_COMPILE_COMPANY::BRELLIN, {"1", "-1", "0"}, "0"},
                          Case{_GolfLib::_COMPILE_COMPANY::TAVIK, {"5", "3", "4"}, "12"}}) {
        GolfDocment::gCompile.m_Compile_Company = c.company;
        PopScoreCard* card = OpenCard();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Row(card, 0)->m_UserSlot, 0);
        EXPECT_EQ(Row(card, 1)->m_UserSlot, 2);
        EXPECT_TRUE(card->m_Users[0]->activeSelf());
        EXPECT_TRUE(card->m_Users[1]->activeSelf());
        // Row 2 stays hidden although slots 3 and 5 have joined: one has left the game and the
        // other is out of range.
        EXPECT_FALSE(card->m_Users[2]->activeSelf());
        EXPECT_FALSE(card->m_Users[3]->activeSelf());
        EXPECT_EQ(Row(card, 0)->m_UserName->text(), "P0");
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Row(card, 0)->m_UserHole[fours[i]]->text(), c.shown[i]);
        }
        EXPECT_EQ(Row(card, 0)->m_UserTotal->text(), c.total);
        // A player without scores gets blank holes but a total of 0, so an unplayed hole is not
        // mistaken for an even par.
        EXPECT_EQ(Row(card, 1)->m_UserHole[fours[0]]->text(), "");
        EXPECT_EQ(Row(card, 1)->m_UserTotal->text(), "0");
        // The two backgrounds alternate by row.
        EXPECT_TRUE(Row(card, 0)->m_BackImg[0]->activeSelf());
        EXPECT_FALSE(Row(card, 0)->m_BackImg[1]->activeSelf());
        EXPECT_FALSE(Row(card, 1)->m_BackImg[0]->activeSelf());
        EXPECT_TRUE(Row(card, 1)->m_BackImg[1]->activeSelf());
        ASSERT_TRUE(SceneManager::UnloadScene(PopScoreCard::kSceneName));
        m_Harness->Step();
    }
}

// At a hole's end the card moves on once more than 4 s of real frame time have passed: with
// 0.25 s frames it is still open after the 16th frame and the 17th loads the next hole.
TEST_F(ScoreCardTest, AtAHolesEndTheCardMovesOnAfterFourSeconds) {
    // The card loads this scene by name when it moves on, so a bare scene is registered for it and
    // the load can be observed.
    SceneManager::Register(PopScoreCard::kLoadingScene, [] { GameObject::Create("LOADING"); });
    // Nobody in turn is part of a hole's end; with a player in turn, as in the test that opens the
    // card during a hole, no timer is armed.
    Current(-1);
    // The played count starts at zero: 1 of 3 still leaves a hole to play, while 2 of 3, as in the
    // next test, means the last one is done.
    GolfDocment::gCourse.m_HolePlay_Max = 3;
    GolfDocment::gCourse.m_HolePlay_Cnt = 1;
    // The hole index is zero-based too, so 17 is hole 18 and the move must wrap to 0.
    GolfDocment::gCourse.m_Hole_Select = 17;
    // Loaded by hand so that the first frame can be given zero length, which keeps the card's
    // start from adding to its timer. Sixteen frames of 0.25 s then make exactly 4 s, a sum that
    // floating point holds without rounding, so the strict limit is met on a known frame.
    ASSERT_TRUE(SceneManager::LoadSceneNow(PopScoreCard::kSceneName, LoadSceneMode::Additive));
    m_Harness->Step(1, 0.0f);  // the card starts
    auto* card = GameObject::Find(PopScoreCard::kSceneName)->GetComponent<PopScoreCard>();
    EXPECT_TRUE(card->m_State_HoleNext);
    EXPECT_TRUE(card->m_State_TimeEvent);
    m_Harness->Step(16, 0.25f);
    EXPECT_TRUE(SceneManager::IsLoaded(PopScoreCard::kSceneName));
    m_Harness->Step(1, 0.25f);
    EXPECT_TRUE(SceneManager::IsLoaded(PopScoreCard::kLoadingScene));
    EXPECT_FALSE(SceneManager::IsLoaded(PopScoreCard::kSceneName));
    EXPECT_EQ(GolfDocment::gCourse.m_Hole_Select, 0);  // after hole 18 comes hole 1
    EXPECT_EQ(GolfDocment::gCourse.m_HolePlay_Cnt, 2);
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_ScoreCard);
}

TEST_F(ScoreCardTest, AfterTheLastHoleTheButtonLeadsToTheMainMenu) {
    SceneManager::Register(UiPopup::kMainMenuScene, [] { GameObject::Create("MENU"); });
    Current(-1);
    // Given a play view and a game mode to begin with, so that the change to SELECT and NO on
    // leaving can be seen.
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
    GolfDocment::gPlay.m_GameMode = _GAME_MODE::GAME_STROKE;
    GolfDocment::gCourse.m_HolePlay_Max = 3;
    GolfDocment::gCourse.m_HolePlay_Cnt = 2;
    PopScoreCard* card = OpenCard();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->m_State_GameExit);
    EXPECT_FALSE(card->m_State_TimeEvent);
    // These 7.5 s are well past the 4 s after which a card between holes moves on; after the last
    // hole it must wait for the button.
    m_Harness->Step(30, 0.25f);
    EXPECT_TRUE(SceneManager::IsLoaded(PopScoreCard::kSceneName));
    ASSERT_TRUE(m_Harness->TapWidget("PopScoreCard/Panel/ButExit"));
    m_Harness->Step();
    EXPECT_TRUE(SceneManager::IsLoaded(UiPopup::kMainMenuScene));
    EXPECT_FALSE(SceneManager::IsLoaded(PopScoreCard::kSceneName));
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode, _VIEW_MODE::SELECT);
    EXPECT_EQ(GolfDocment::gPlay.m_GameMode, _GAME_MODE::NO);
}

TEST_F(ScoreCardTest, OpenedDuringAHoleTheCardOnlyCloses) {
    Join(0);
    Current(0);
    // Kept to show that closing the card does not move the game on to another hole.
    const int hole = GolfDocment::gCourse.m_Hole_Select;
    PopScoreCard* card = OpenCard();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->m_State_TimeEvent);
    // Again 7.5 s, to show that the card does not close by itself while a player is in turn.
    m_Harness->Step(30, 0.25f);
    EXPECT_TRUE(SceneManager::IsLoaded(PopScoreCard::kSceneName));
    card->ButtonClick_Exit();
    m_Harness->Step();
    EXPECT_FALSE(SceneManager::IsLoaded(PopScoreCard::kSceneName));
    EXPECT_TRUE(SceneManager::IsLoaded(kFixtureScene));
    EXPECT_EQ(GolfDocment::gCourse.m_Hole_Select, hole);
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_ScoreCard);
}

TEST_F(GolfPopupsTest, MiniCardTitlesAndRows) {
    struct Case {
        _GAME_MODE mode;
        _LANG_MODE lang;
        std::string title;
    };
    // The mode chooses the kind of title and the language its wording. The boat game in TAIWAN
    // expects the English "Result", and stroke play expects a general total-score title whose
    // trailing space is part of the text.
    const std::vector<Case> cases{
        {_GAME_MODE::MINI_BOAT1, _LANG_MODE::KOREA, "보트 점수"},
        {_GAME_MODE::MINI_ARCHERY1, _LANG_MODE::JAPAN, "標的ゲーム結果"},
        {_GAME_MODE::MINI_BOAT1, _LANG_MODE::TAIWAN, "Result"},
        {_GAME_MODE::MINI_PUTSHORT, _LANG_MODE::CHINA, GolfLangString::GameMode_MiniPutShort(3)},
        {_GAME_MODE::MINI_PUTLONG, _LANG_MODE::ENGLISH, GolfLangString::GameMode_MiniPutLong(0)},
        {_GAME_MODE::GAME_STROKE, _LANG_MODE::KOREA, "전체 점수 "},
    };
    // Slots 1 and 3 must close up into rows 0 and 1, leaving row 2 hidden.
    Join(1);
    Join(3);
    // Scores in entries 0 and 2 with a gap between them: the row shows the sum over the table, 30
    // + 70 = 100.
    User(1).m_MiniGame_ScoreData[0] = 30;
    User(1).m_MiniGame_ScoreData[2] = 70;
    for (const Case& c : cases) {
        GolfDocment::gPlay.m_GameMode = c.mode;
        GolfDocment::gPlay.m_LangMode = c.lang;
        auto* card = Open<PopScoreCard2>(PopScoreCard2::kSceneName);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->m_Title->text(), c.title);
        EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_ScoreCard);  // the mini card raises no flag
        EXPECT_EQ(card->m_UserName[0]->text(), "P1");
        EXPECT_EQ(card->m_UserScore[0]->text(), "100");
        EXPECT_EQ(card->m_UserName[1]->text(), "P3");
        EXPECT_TRUE(card->m_UserMesh[1]->activeSelf());
        EXPECT_FALSE(card->m_UserMesh[2]->activeSelf());
        ASSERT_TRUE(SceneManager::UnloadScene(PopScoreCard2::kSceneName));
        m_Harness->Step();
    }
}

// OK: the holes cleared, a new short-putt layout, the first player chosen and its ball ready.
TEST_F(GolfPopupsTest, MiniCardOkStartsTheShortPuttingGameAgain) {
    GolfDocment::gPlay.m_GameMode = _GAME_MODE::MINI_PUTSHORT;
    Join(0);
    Join(1);
    User(0).m_MiniGame_ScoreData[0] = 40;
    User(1).m_MiniGame_ScoreData[0] = 10;
    // Both balls at rest, nobody in turn and player 1 as the previous one: the restart has to
    // choose a player and ready the ball from this state.
    User(0).m_BallData.m_State = static_cast<int>(_BALL_STATE::STOP);
    User(1).m_BallData.m_State = static_cast<int>(_BALL_STATE::STOP);
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    GolfDocment::gUser.UserPlay_SetPrev(1);
    auto& layout = GolfDocment::gOption.m_MiniGame_PutHoleIn_HoleScore;
    // A marker value filled in beforehand, so that a change in the first entry shows that a new
    // layout was written.
    layout.fill(-7);
    auto* card = Open<PopScoreCard2>(PopScoreCard2::kSceneName);
    ASSERT_NE(card, nullptr);
    m_Harness->ClearSounds();
    ASSERT_TRUE(m_Harness->TapWidget("PopScoreCard2/Panel/ButOK"));
    EXPECT_EQ(User(0).MiniGame_ScoreTotal(), 0);
    EXPECT_EQ(User(1).MiniGame_ScoreTotal(), 0);
    EXPECT_NE(layout[0], -7);
    // Asks the model who is in turn and fixes no slot: the test requires that somebody was chosen
    // and that this player's ball is ready.
    const _GolfLib::GolfUser* first = GolfDocment::gUser.UserData_GetPlayUser();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_BallData.m_State, static_cast<int>(_BALL_STATE::READY));
    EXPECT_TRUE(first->m_BallData.m_Event_Ready);
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    m_Harness->Step();
    EXPECT_FALSE(SceneManager::IsLoaded(PopScoreCard2::kSceneName));
    EXPECT_TRUE(SceneManager::IsLoaded(kFixtureScene));
}

}  // namespace
}  // namespace ui_test
