/*
 * Checks the record of one player, GolfUser: its initial values, hole scores, gate-ball lists and
 * scores, and what each clear resets. Most cases fill a fresh record through its methods or by
 * writing its public fields, then read the fields back. The lists and boxes differ in how they
 * treat -1 and repeated values, and the two clears cover different fields, so code that swaps one
 * for another changes the result.
 */
#include "model/GolfUser.h"

#include <gtest/gtest.h>

#include <vector>

#include "FieldTable.h"

using namespace _GolfLib;

namespace {

TEST(GolfUserTest, NewRecordHoldsItsInitialValues) {
    const GolfUser u(7);
    // Each row gives a label, the value read from the record and the value expected.
    ExpectFields({
        {"m_Slot", u.m_Slot, 7},
        {"m_State", u.m_State, 0},
        {"m_StateEx", u.m_StateEx, 0},
        {"m_Enable_Play", u.m_Enable_Play, false},
        {"m_Sex", u.m_Sex, true},
        {"m_Level", u.m_Level, 1},
        {"m_Batter_Right", u.m_Batter_Right, true},
        {"Tee_Type", u.Tee_Type, 2},
        {"Tee_Height", u.Tee_Height, 60},
        {"m_AI_State", u.m_AI_State, false},
        {"HoleShot_Count", u.HoleShot_Count, 0},
        {"HoleScore_SumTable", u.HoleScore_SumTable(), 0},
        {"ball club", u.m_BallData.m_Club, 1},
        {"m_GateBall_Start", u.m_GateBall_Start, false},
        {"m_GateBall_SparkNum", u.m_GateBall_SparkNum, -1},
        {"m_GateBall_HitBonus", u.m_GateBall_HitBonus, 0},
    });
    EXPECT_TRUE(u.LogIn_NickName.empty());
    EXPECT_TRUE(u.m_GateBall_CollBallList.empty());
}

TEST(GolfUserTest, HoleScoresOutsideTheEighteenHolesAreRefused) {
    GolfUser u;
    u.HoleScore_SetTable(0, 4);
    u.HoleScore_SetTable(17, 5);
    // Writes to 18 and -1 are dropped, so the sum stays 4 + 5 = 9. Reading such a hole gives -1,
    // which can't be mistaken for the 0 of a hole with no score.
    u.HoleScore_SetTable(18, 9);
    u.HoleScore_SetTable(-1, 9);
    EXPECT_EQ(u.HoleScore_GetTable(0), 4);
    EXPECT_EQ(u.HoleScore_GetTable(17), 5);
    EXPECT_EQ(u.HoleScore_GetTable(18), -1);
    EXPECT_EQ(u.HoleScore_GetTable(-1), -1);
    EXPECT_EQ(u.HoleScore_SumTable(), 9);
}

TEST(GolfUserTest, GateSideBoxesKeepTheFirstCodeAndTheLastDifferentOne) {
    struct Case {
        std::vector<int> codes;
        std::array<int, 2> entries;
    };
    // With 1, 1, 2, 1, 3 the first 1 fills box one and its repeat is ignored. 2 fills box two, the
    // next 1 equals box one and changes nothing, and 3 replaces 2, giving {1, 3}. A 0 is an empty
    // box.
    const Case cases[] = {
        {{1, 1, 2}, {1, 2}}, {{1, 1, 2, 1}, {1, 2}}, {{1, 1, 2, 1, 3}, {1, 3}},
        {{2, 1}, {2, 1}},    {{2}, {2, 0}},
    };
    for (const Case& c : cases) {
        GolfUser u;
        for (int code : c.codes) {
            u.GateBall_GateDir_Add1(code);
            u.GateBall_GateDir_Add2(code);
            u.GateBall_GateDir_Add3(code);
        }
        EXPECT_EQ(u.m_GateBall_GateDir1, c.entries);
        EXPECT_EQ(u.m_GateBall_GateDir2, c.entries);
        EXPECT_EQ(u.m_GateBall_GateDir3, c.entries);
    }
    GolfUser u;
    u.GateBall_GateDir_Add2(1);
    EXPECT_EQ(u.m_GateBall_GateDir1, (std::array<int, 2>{0, 0}));  // gates are separate
    // Set by hand, since the clear has to reset this flag together with the boxes.
    u.m_GateBall_GateRadius3 = true;
    u.GateBall_GateDir_Clear();
    EXPECT_EQ(u.m_GateBall_GateDir2, (std::array<int, 2>{0, 0}));
    EXPECT_FALSE(u.m_GateBall_GateRadius3);
}

TEST(GolfUserTest, TouchedBallListSkipsNoneAndDuplicates) {
    GolfUser u;
    // A -1 means no ball and is not stored, while ball 0 is a real entry. Balls stay in the order
    // they were touched.
    u.GateBall_CollBallList_Add(-1);
    u.GateBall_CollBallList_Add(4);
    u.GateBall_CollBallList_Add(4);
    u.GateBall_CollBallList_Add(0);
    EXPECT_EQ(u.m_GateBall_CollBallList, (std::vector<int>{4, 0}));
    EXPECT_TRUE(u.m_GateBall_CollBallListCheck(0));
    EXPECT_FALSE(u.m_GateBall_CollBallListCheck(-1));
    u.GateBall_CollBallList_Clear();
    EXPECT_TRUE(u.m_GateBall_CollBallList.empty());
}

TEST(GolfUserTest, SparkListsKeepOrderAndTakeOutTheFirstEqualEntry) {
    GolfUser u;
    // Four adds leave three entries, because the second 4 is already in the list.
    for (int ball : {-1, 4, 7, 4}) {
        u.GateBall_SparkListAdd1(ball);
    }
    EXPECT_EQ(u.m_GateBall_SparkList1, (std::vector<int>{-1, 4, 7}));  // -1 is kept here
    // Asking for the next ball skips the -1 and removes nothing. The ball must be deleted before
    // the call moves on to 7.
    EXPECT_EQ(u.GateBall_SparkListNext1(), 4);
    u.GateBall_SparkListDel1(4);
    EXPECT_EQ(u.GateBall_SparkListNext1(), 7);
    // Deleting a ball that is not in the list leaves the list as it was.
    u.GateBall_SparkListDel1(9);
    EXPECT_EQ(u.m_GateBall_SparkList1, (std::vector<int>{-1, 7}));
    EXPECT_TRUE(u.GateBall_SparkListCheck1(-1));
    EXPECT_FALSE(u.GateBall_SparkListCheck2(7));  // the two lists are separate

    // A list holding only -1 has no next ball, like an empty one.
    u.m_GateBall_SparkList2 = {-1, 3, 3};
    // The list was filled directly so that it holds 3 twice. One delete takes out one entry, so it
    // takes two before no ball is left.
    u.GateBall_SparkListDel2(3);
    EXPECT_EQ(u.m_GateBall_SparkList2, (std::vector<int>{-1, 3}));
    u.GateBall_SparkListDel2(3);
    EXPECT_EQ(u.GateBall_SparkListNext2(), -1);
    u.GateBall_SparkListClear2();
    EXPECT_EQ(u.GateBall_SparkListNext2(), -1);
    u.GateBall_SparkListClear1();
    EXPECT_TRUE(u.m_GateBall_SparkList1.empty());
}

TEST(GolfUserTest, DoubleTouchNeedsATouchedBallThatWasSparked) {
    struct Case {
        std::vector<int> touched;
        std::vector<int> sparked;
        bool doubleTouch;
    };
    // One shared ball is enough: {3, 5} and {1, 5} meet at 5. If either list is empty there is
    // nothing to match, even when the other holds all ten balls.
    const Case cases[] = {
        {{}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
        {{3}, {}, false},
        {{3, 5}, {1, 5}, true},
        {{3, 5}, {1, 2}, false},
    };
    for (const Case& c : cases) {
        GolfUser u;
        u.m_GateBall_CollBallList = c.touched;
        u.m_GateBall_SparkList2 = c.sparked;
        EXPECT_EQ(u.GateBall_DoubleTouch(), c.doubleTouch);
    }
}

TEST(GolfUserTest, ScoreTotalsAndClears) {
    GolfUser u;
    u.m_GateBall_ScoreTable = {1, 1, 0, 2};
    // Writing the table does not update the total. It is summed only on this call: 1 + 1 + 0 + 2 =
    // 4.
    u.GateBall_Score_SetTotal();
    EXPECT_EQ(u.m_GateBall_ScoreTotal, 4);
    u.GateBall_Score_Clear();
    EXPECT_EQ(u.m_GateBall_ScoreTable, (std::array<int, 4>{}));
    EXPECT_EQ(u.m_GateBall_ScoreTotal, 0);

    // Holes 0 and 17 are the two ends of the round, so a sum that stops short misses one of them.
    u.Mulligan_Table[0] = 1;
    u.Mulligan_Table[17] = 2;
    EXPECT_EQ(u.Mulligan_SumTable(), 3);
    u.Mulligan_Clear();
    EXPECT_EQ(u.Mulligan_SumTable(), 0);

    u.m_MiniGame_ScoreData[0] = 30;
    u.m_MiniGame_ScoreData[99] = 12;
    EXPECT_EQ(u.MiniGame_ScoreTotal(), 42);
}

TEST(GolfUserTest, ClearAllAndClearHoleTouchTheirOwnFields) {
    GolfUser u;
    u.m_Enable_Play = true;
    u.m_Enable_Exit = true;
    u.m_State = 20;
    u.HoleScore_SetTable(3, 5);
    u.HoleShot_AddCount(4);
    u.HoleShot_AddScore(6);
    u.m_MiniGame_ResultShow = true;
    u.m_MiniGame_ResultArea = 101;
    u.m_MiniGame_ResultScore = 50;
    u.m_MiniGame_ScoreCount = 3;
    u.m_MiniGame_ScoreUse[2] = true;
    u.m_MiniGame_ScoreData[2] = 50;

    // ClearHole runs first, while the player's flags, state and hole scores are still set, so the
    // rows marked as kept can show that it leaves them alone.
    u.ClearHole();
    ExpectFields({
        {"HoleShot_Count", u.HoleShot_Count, 0},
        {"HoleShot_Score", u.HoleShot_Score, 0},
        {"result show", u.m_MiniGame_ResultShow, false},
        {"result area", u.m_MiniGame_ResultArea, 0},
        {"result score", u.m_MiniGame_ResultScore, 0},
        {"score count", u.m_MiniGame_ScoreCount, 0},
        {"score use", u.m_MiniGame_ScoreUse[2], false},
        {"score data", u.m_MiniGame_ScoreData[2], 0},
        // Not the hole's: kept.
        {"enable play", u.m_Enable_Play, true},
        {"state", u.m_State, 20},
        {"hole 4 score", u.HoleScore_GetTable(3), 5},
    });

    // ClearHole has just zeroed the count. It needs a new nonzero value, or the last row below
    // could not show that ClearAll leaves it untouched.
    u.HoleShot_AddCount(2);
    u.ClearAll();
    ExpectFields({
        {"enable play", u.m_Enable_Play, false},
        {"enable exit", u.m_Enable_Exit, false},
        {"state", u.m_State, 0},
        {"hole 4 score", u.HoleScore_GetTable(3), 0},
        {"HoleShot_Count", u.HoleShot_Count, 2},  // not cleared by ClearAll
    });
}

}  // namespace
