/*
 * Checks the ball record: its initial values, the club classes, and which fields each reset
 * touches. The record is made of blocks for the tee shot, move, shot and stop, each with its own
 * setters and clear, while SetReady works across several of them. Tests fill fields with non-zero
 * values first, so that a reset, or a field wrongly reset, can be seen.
 */
#include "model/GolfBall.h"

#include <gtest/gtest.h>

#include "FieldTable.h"

using namespace _GolfLib;

namespace {

TEST(GolfBallTest, NewBallHoldsItsInitialValues) {
    const GolfBall b;
    ExpectFields({
        {"m_State", b.m_State, 0},
        {"m_StateMove", b.m_StateMove, 0},
        {"m_Club", b.m_Club, 1},
        {"m_ClubDist", b.m_ClubDist, 50.0f},
        {"m_ClubChoice", b.m_ClubChoice, false},
        {"m_ShotAreaRatio", b.m_ShotAreaRatio, 100},
        {"m_StopEvent_Penalty", b.m_StopEvent_Penalty, 0},
        {"m_Event_Ready", b.m_Event_Ready, false},
        {"m_Spin_Event", b.m_Spin_Event, false},
    });
    EXPECT_EQ(b.m_Move_Pos, Vector3::zero());
    EXPECT_EQ(b.m_Taget_Dir, Vector3::zero());
}

// Runs through the codes from -1 to 60 and so covers the gaps as well: 14 lies between the two
// wood codes 13 and 15 but is no wood, and 30 or 44 belong to no class.
TEST(GolfBallTest, ClubClassesFollowTheCodeRanges) {
    for (int club = -1; club <= 60; ++club) {
        SCOPED_TRACE(club);
        GolfBall b;
        b.SetClub(club);
        EXPECT_EQ(b.ClubType_Driver(), club == 1);
        EXPECT_EQ(b.ClubType_Wood(), club == 13 || club == 15);
        EXPECT_EQ(b.ClubType_Iron(), club >= 23 && club <= 29);
        EXPECT_EQ(b.ClubType_Wedge(), club >= 41 && club <= 43);
        EXPECT_EQ(b.ClubType_Putter(), club == 51);
    }
}

// SetReady puts area and position into the move, shot and stop blocks and zeroes their times and
// the stop events. State, club, both directions and the ready request have to survive it.
TEST(GolfBallTest, SetReadyPlacesEveryBlockAndKeepsAimAndRequests) {
    GolfBall b;
    const Vector3 p{1.0f, 0.5f, -3.0f};
    const Vector3 dir{0.0f, 0.0f, 1.0f};
    b.m_State = 10;
    b.SetClub(51);
    b.m_Shot_WorldDir = dir;
    b.m_Taget_Dir = dir;
    b.m_Event_Ready = true;
    // Each block gets a time other than 0 (3, 4 and 2 s), so the zeroes checked below come from
    // SetReady.
    b.Move_SetData(7, {9.0f, 9.0f, 9.0f}, 3.0f);
    b.Stop_SetTime(4.0f);
    b.Shot_AddTime(2.0f);
    b.MoveCheck_SetPrev({5.0f, 0.0f, 5.0f});
    b.MoveCheck_AddTime(1.5f);
    b.m_StopEvent_First = b.m_StopEvent_Drop = b.m_StopEvent_HoleIn = true;
    b.m_StopEvent_Concede = b.m_StopEvent_TimeShow = true;
    b.m_StopEvent_Penalty = 2;

    b.SetReady(2, p);

    // The tuples copy the fields after SetReady has run, which lets one loop body check all three
    // blocks.
    for (auto [name, area, pos, time] :
         {std::tuple{"move", b.m_Move_Area, b.m_Move_Pos, b.m_Move_Time},
          std::tuple{"shot", b.m_Shot_Area, b.m_Shot_Pos, b.m_Shot_Time},
          std::tuple{"stop", b.m_Stop_Area, b.m_Stop_Pos, b.m_Stop_Time}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(area, 2);
        EXPECT_EQ(pos, p);
        EXPECT_EQ(time, 0.0f);
    }
    ExpectFields({
        {"first", b.m_StopEvent_First, false},
        {"drop", b.m_StopEvent_Drop, false},
        {"hole-in", b.m_StopEvent_HoleIn, false},
        {"concede", b.m_StopEvent_Concede, false},
        {"time-show", b.m_StopEvent_TimeShow, false},
        {"penalty", b.m_StopEvent_Penalty, 0},
        {"check time", b.m_MoveCheck_Time, 0.0f},
        {"state", b.m_State, 10},
        {"club", b.m_Club, 51},
        {"ready request", b.m_Event_Ready, true},
    });
    // The previous position of the move check goes to zero, not to the new ball position p.
    EXPECT_EQ(b.m_MoveCheck_Prev, Vector3::zero());
    EXPECT_EQ(b.m_Shot_WorldDir, dir);
    EXPECT_EQ(b.m_Taget_Dir, dir);
}

TEST(GolfBallTest, ShotClearZeroesTheWorldDirectionButShotSetDataDoesNot) {
    GolfBall b;
    const Vector3 dir{1.0f, 0.0f, 0.0f};
    b.Shot_SetWorldDir(dir);
    // Comes after the direction is set, so a SetData that cleared the direction would be caught by
    // the next check.
    b.Shot_SetData(3, {1.0f, 2.0f, 3.0f}, 0.5f);
    EXPECT_EQ(b.Shot_GetWorldDir(), dir);
    EXPECT_EQ(b.Shot_GetTime(), 0.5f);
    b.Shot_Clear();
    EXPECT_EQ(b.Shot_GetWorldDir(), Vector3::zero());
    EXPECT_EQ(b.Shot_GetPos(), Vector3::zero());
    EXPECT_EQ(b.Shot_GetArea(), 0);
    EXPECT_EQ(b.Shot_GetTime(), 0.0f);
}

// The three blocks are filled together and cleared one at a time; after each clear a value from a
// block not yet cleared is read to show that it was left alone.
TEST(GolfBallTest, BlockClearsZeroTheirOwnBlockOnly) {
    GolfBall b;
    const Vector3 p{4.0f, 0.0f, 4.0f};
    b.TeeShot_SetArea(2);
    b.TeeShot_SetPos(p);
    b.TeeShot_SetDir(p);
    b.Move_SetData(3, p, 1.0f);
    b.Stop_SetData(4, p, 2.0f);
    b.Move_Clear();
    EXPECT_EQ(b.Move_GetArea(), 0);
    EXPECT_EQ(b.Move_GetPos(), Vector3::zero());
    EXPECT_EQ(b.Move_GetTime(), 0.0f);
    EXPECT_EQ(b.Stop_GetArea(), 4);
    b.Stop_Clear();
    EXPECT_EQ(b.Stop_GetPos(), Vector3::zero());
    EXPECT_EQ(b.Stop_GetTime(), 0.0f);
    EXPECT_EQ(b.TeeShot_GetPos(), p);
    b.TeeShot_Clear();
    EXPECT_EQ(b.TeeShot_GetArea(), 0);
    EXPECT_EQ(b.TeeShot_GetPos(), Vector3::zero());
    EXPECT_EQ(b.TeeShot_GetDir(), Vector3::zero());
}

}  // namespace
