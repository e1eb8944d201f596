/*
 * Arranges players in the shared document, asks for the next turn and checks who plays now, who
 * played before and which team is selected. The results are read back from gUser and gPlay, so
 * each case builds a new Harness first, then enables slots, then adds its own state. The modes
 * choose in different ways: gateball walks a ring of slots, stroke play compares text keys, and
 * the putting mini games compare shot counts. A current slot of -1 means that nobody is left to
 * play.
 */
#include "play/GolfFunction_UserOrder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/GolfDocment.h"
#include "model/GolfUserState.h"
#include "support/Harness.h"

namespace {

using _GolfFunction::GolfFunction_UserOrder;
using _GolfLib::_GAME_MODE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

constexpr int kPlay = static_cast<int>(_GolfLib::_USER_STATE::PLAY);

// Gives the player stored in the document, not a copy, so a change made through it is what the
// next search sees. The slot must exist.
GolfUser& User(int slot) {
    return *GolfDocment::gUser.UserData_GetSlot(slot);
}

// Slots from count upwards are left as they are, so this relies on a new document. The play count
// is set along with them to keep it equal to the number of enabled slots.
void EnableSlots(int count) {
    for (int s = 0; s < count; ++s) {
        User(s).Enable_SetPlay(true);
    }
    GolfDocment::gPlay.m_GateBall_PlayCount = count;
}

struct CourtCase {
    const char* name;
    int players;
    // Runs after the slots are enabled, so a case can finish players or switch them off again.
    std::function<void()> arrange;
    int prev;
    std::vector<int> expectedSlots;  // current slot after each successive call
    int teamSelect;                  // after the last call
};

// Each call passes the slot that has just played (the previous call's answer after the first).
TEST(GolfFunctionUserOrderTest, GateBallCourtOrder) {
    // The selected team is the parity of the slot that plays: 4 gives 0 and 9 gives 1. When a
    // match ends the value stays, as in the time-over case, where slot 5 leaves 1 behind. That
    // case also shows that time over does not stop the game after slot 4: slot 5 still plays, and
    // then the answer is -1. A hit bonus of 2 gives slot 6 two more turns before slot 7 follows.
    const std::vector<CourtCase> cases = {
        {"next number", 10, [] {}, 3, {4}, 0},
        {"ring wrap", 10, [] {}, 9, {0}, 0},
        {"finished skipped",
         10,
         [] {
             // With 4 to 8 finished, the walk from slot 3 finds its first free player at 9.
             for (int s = 4; s <= 8; ++s)
                 User(s).m_GateBall_Finish = true;
         },
         3,
         {9},
         1},
        {"sparks 5 then 7, then the next",
         10,
         [] {
             // Each listed spark gives slot 2 another turn, so it plays twice more before slot 3
             // follows.
             User(2).GateBall_SparkListAdd1(5);
             User(2).GateBall_SparkListAdd1(7);
         },
         2,
         {2, 2, 3},
         1},
        {"bonus 2", 10, [] { User(6).m_GateBall_HitBonus = 2; }, 6, {6, 6, 7}, 1},
        {"time over after an even slot",
         10,
         [] { GolfDocment::gPlay.m_GateBall_TimeGameOver = true; },
         4,
         {5, -1},
         1},
        {"6-ball team finish",
         6,
         [] {
             // These three are the whole odd team in a game of six. The match ends although slots
             // 2 and 4 have not finished.
             for (int s : {1, 3, 5})
                 User(s).m_GateBall_Finish = true;
         },
         0,
         {-1},
         0},
        {"a lone player plays again",
         10,
         [] {
             // Overrides EnableSlots and leaves slot 7 alone in the ring, so the walk comes round
             // to its own start.
             for (int s = 0; s < 10; ++s)
                 User(s).Enable_SetPlay(s == 7);
         },
         7,
         {7},
         1},
    };
    for (const CourtCase& c : cases) {
        Harness h;
        EnableSlots(c.players);
        c.arrange();
        GolfFunction_UserOrder order;
        int prev = c.prev;
        for (int expected : c.expectedSlots) {
            order.SearchNext(_GAME_MODE::GATEBALL_COURT1, false, prev, 0);
            // The end of the match clears both slots.
            EXPECT_EQ(GolfDocment::gUser.UserPlay_GetPrev(), expected < 0 ? -1 : prev) << c.name;
            EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), expected) << c.name;
            if (expected >= 0) {
                EXPECT_EQ(User(expected).GetState(), kPlay) << c.name;
            }
            prev = expected;
        }
        EXPECT_EQ(GolfDocment::gPlay.m_GateBall_TeamSelect, c.teamSelect) << c.name;
    }
}

// Each call takes the next spark and adds it to SparkList2: first {5}, then {5, 7}. The third call
// finds none left, clears the spark state and hands the turn to slot 3. The caller passes slot 2
// each time, since that is who has just played.
TEST(GolfFunctionUserOrderTest, SparksAreTakenInListOrderThenCleared) {
    Harness h;
    EnableSlots(10);
    User(2).GateBall_SparkListAdd1(5);
    User(2).GateBall_SparkListAdd1(7);
    GolfFunction_UserOrder order;
    order.SearchNext(_GAME_MODE::GATEBALL_COURT1, false, 2, 0);
    EXPECT_EQ(User(2).m_GateBall_SparkNum, 5);
    EXPECT_TRUE(User(2).m_GateBall_SparkUse);
    EXPECT_EQ(User(2).m_GateBall_SparkList2, (std::vector<int>{5}));
    order.SearchNext(_GAME_MODE::GATEBALL_COURT1, false, 2, 0);
    EXPECT_EQ(User(2).m_GateBall_SparkNum, 7);
    EXPECT_EQ(User(2).m_GateBall_SparkList2, (std::vector<int>{5, 7}));
    order.SearchNext(_GAME_MODE::GATEBALL_COURT1, false, 2, 0);
    EXPECT_EQ(User(2).m_GateBall_SparkNum, -1);
    EXPECT_FALSE(User(2).m_GateBall_SparkUse);
    EXPECT_TRUE(User(2).m_GateBall_SparkList2.empty());
    EXPECT_EQ(GolfDocment::gPlay.m_GateBall_TeamSlot2, 3);
}

TEST(GolfFunctionUserOrderTest, FirstTurnAndSingleSlotModes) {
    struct Case {
        _GAME_MODE mode;
        bool first;
        int prev;
        int expectedPrev;
        int expectedSlot;
        bool playState;
    };
    // The first flag puts both slots at 0 whatever prev is. GAME_LONG also goes to slot 0 but does
    // not put the player in the play state, and NO changes neither slot.
    const std::vector<Case> cases = {
        {_GAME_MODE::GATEBALL_COURT1, true, 5, 0, 0, true},
        {_GAME_MODE::GATEBALL_COURT2, true, -1, 0, 0, true},
        {_GAME_MODE::GAME_LONG, false, 3, 0, 0, false},
        {_GAME_MODE::PUTTING_PRACTICE, false, 3, 0, 0, true},
        {_GAME_MODE::GATEBALL_PRACTICE1, false, 3, 0, 0, true},
        {_GAME_MODE::NO, false, 3, 7, 8, false},
        // A previous slot outside -1..9 counts as -1: the ring starts at slot 0.
        {_GAME_MODE::GATEBALL_COURT1, false, 42, -1, 0, true},
    };
    for (const Case& c : cases) {
        Harness h;
        EnableSlots(10);
        // No search here would yield 7 and 8, so finding them afterwards proves that the slots
        // were left alone.
        GolfDocment::gUser.UserPlay_SetPrev(7);
        GolfDocment::gUser.UserPlay_SetSlot(8);
        GolfFunction_UserOrder().SearchNext(c.mode, c.first, c.prev, 0);
        EXPECT_EQ(GolfDocment::gUser.UserPlay_GetPrev(), c.expectedPrev) << int(c.mode);
        EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), c.expectedSlot) << int(c.mode);
        EXPECT_EQ(User(c.expectedSlot).GetState() == kPlay, c.playState) << int(c.mode);
        if (c.first) {
            EXPECT_EQ(GolfDocment::gPlay.m_GateBall_TeamSlot2, -1);
        }
    }
}

TEST(GolfFunctionUserOrderTest, StrokeOrderByDistanceKey) {
    Harness h;
    EnableSlots(2);
    // Player 1 is farther out, about 120 against 35, and the farther ball plays first.
    User(0).GetBallData().Move_SetPos({35.0f, 0.0f, 0.0f});
    User(1).GetBallData().Move_SetPos({0.0f, 7.0f, 120.4f});
    GolfDocment::gUser.UserPlay_SetPrev(4);
    GolfFunction_UserOrder().SearchNext(_GAME_MODE::GAME_STROKE, false, 0, 0);
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 1);
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetPrev(), 4);
    // The distance is padded to eight digits so that text order agrees with number order. Without
    // the zeros "3500" would sort above "12040" and the nearer ball would win.
    EXPECT_EQ(GolfFunction_UserOrder::StrokeSortKey(User(1), 0, 12040.0f).substr(0, 13),
              "DIST_00012040");
    EXPECT_EQ(GolfFunction_UserOrder::StrokeSortKey(User(0), 0, 3500.0f).substr(0, 13),
              "DIST_00003500");

    // A player who has holed out drops out of the search, and so does one who gave up further
    // down; with both gone the slot becomes -1.
    User(1).SetState(static_cast<int>(_GolfLib::_USER_STATE::HOLEIN));
    GolfFunction_UserOrder().SearchNext(_GAME_MODE::STROKE_PUTTING, false, 1, 0);
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetPrev(), -1);
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 0);

    User(0).SetState(static_cast<int>(_GolfLib::_USER_STATE::GIVEUP));
    GolfFunction_UserOrder().SearchNext(_GAME_MODE::STROKE_APPROACH, false, 0, 0);
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetPrev(), -1);
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), -1);
}

// At equal distance fewer strokes, then the lower score hole by hole backwards, then the slot.
TEST(GolfFunctionUserOrderTest, StrokeKeyTieBreaks) {
    Harness h;
    GolfUser a(0);
    a.HoleShot_Count = 3;
    a.HoleScore_SetTable(17, 4);
    // The highest key plays first, so values where less is better are stored as 100 minus the
    // value: 3 strokes give 097 and slot 0 gives 100. A distance of 1.5 is rounded to 2. The hole
    // part starts at hole 1 and walks back, from 0 on to 17, with a running total: holes 1 and 0
    // give 100, then the 4 on hole 17 makes that entry and the fifteen after it 096.
    const std::string key = GolfFunction_UserOrder::StrokeSortKey(a, 1, 1.5f);
    std::string expected = "DIST_00000002_SHOT_097_HOLE_100_100";
    for (int n = 2; n < 18; ++n)
        expected += "_096";
    expected += "_SLOT_100";
    EXPECT_EQ(key, expected);
    GolfUser b(1);
    b.HoleShot_Count = 2;
    // Two strokes give 098 against 097, which settles it before the hole and slot parts are
    // reached.
    EXPECT_GT(GolfFunction_UserOrder::StrokeSortKey(b, 1, 1.5f), key);
}

TEST(GolfFunctionUserOrderTest, MiniGameOrder) {
    struct Case {
        std::vector<int> counts;
        int expected;
    };
    // The lowest count plays, and a tie goes to the lower slot: {4, 2, 2} gives 1. With a limit of
    // 5, three players at 6 are all done, hence -1.
    const std::vector<Case> cases = {{{4, 2, 2}, 1}, {{6, 6, 6}, -1}, {{4, 5, 9}, 0}};
    for (const Case& c : cases) {
        for (_GAME_MODE mode : {_GAME_MODE::MINI_PUTSHORT, _GAME_MODE::MINI_PUTLONG}) {
            Harness h;
            GolfDocment::gOption.m_MiniGame_ShotCount = 5;
            EnableSlots(static_cast<int>(c.counts.size()));
            for (size_t s = 0; s < c.counts.size(); ++s) {
                User(static_cast<int>(s)).m_MiniGame_ScoreCount = c.counts[s];
            }
            GolfFunction_UserOrder().SearchNext(mode, false, 0, 0);
            EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), c.expected) << c.counts[0];
            // These modes write the same slot as current and as previous.
            EXPECT_EQ(GolfDocment::gUser.UserPlay_GetPrev(), c.expected) << c.counts[0];
        }
    }
}

TEST(GolfFunctionUserOrderTest, TeamChangeTakesTheOtherTeamsNextBall) {
    Harness h;
    EnableSlots(6);
    GolfDocment::gPlay.m_GateBall_TeamSelect = 0;
    // The other team's search goes on from slot 1 through the odd slots: 3 has finished, so 5 is
    // next. Its leftover bonus is cleared when it takes the turn, and the argument 0 is stored as
    // the previous slot.
    GolfDocment::gPlay.m_GateBall_TeamSlot2 = 1;
    User(3).m_GateBall_Finish = true;
    User(5).m_GateBall_HitBonus = 2;
    GolfFunction_UserOrder().SearchNext_GateBallTeamChange(0);
    EXPECT_EQ(GolfDocment::gPlay.m_GateBall_TeamSelect, 1);
    EXPECT_EQ(GolfDocment::gPlay.m_GateBall_TeamSlot2, 5);
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 5);
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetPrev(), 0);
    EXPECT_EQ(User(5).m_GateBall_HitBonus, 0);
    // Slot 3 has finished already, so these two complete the odd team. The team is set back to 0
    // so that the next change looks at the odd side again and finds nobody.
    for (int s : {1, 5})
        User(s).m_GateBall_Finish = true;
    GolfDocment::gPlay.m_GateBall_TeamSelect = 0;
    GolfFunction_UserOrder().SearchNext_GateBallTeamChange(2);
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), -1);
    EXPECT_EQ(GolfDocment::gPlay.m_GateBall_TeamSlot2, -1);
}

}  // namespace
