/*
 * Checks the table of players in GolfUserMgr and the turn index that picks one of them. Lookups
 * outside the table give a null pointer, and the clears and the count of enabled players must
 * reach all ten records.
 */
#include "model/GolfUserMgr.h"

#include <gtest/gtest.h>

using namespace _GolfLib;

namespace {

TEST(GolfUserMgrTest, TableStartsWithTenNumberedSlotsAndNobodyInTurn) {
    const GolfUserMgr mgr;
    EXPECT_EQ(mgr.UserPlay_GetPrev(), -1);
    EXPECT_EQ(mgr.UserPlay_GetSlot(), -1);
    EXPECT_EQ(mgr.UserPlay_GetNext(), -1);
    EXPECT_EQ(mgr.UserData_GetPlayUser(), nullptr);
    for (int i = 0; i < GolfDef::USER_MAX; ++i) {
        ASSERT_NE(mgr.UserData_GetSlot(i), nullptr);
        EXPECT_EQ(mgr.UserData_GetSlot(i)->m_Slot, i);
    }
}

TEST(GolfUserMgrTest, SlotAccessorsAnswerNoneOutsideTheTable) {
    GolfUserMgr mgr;
    for (int slot : {-1, 10, 11, -100}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(mgr.UserData_GetSlot(slot), nullptr);
        // Whatever the setter does with such a slot, the lookup of the player in turn must give
        // null and not index past the table.
        mgr.UserPlay_SetSlot(slot);
        EXPECT_EQ(mgr.UserData_GetPlayUser(), nullptr);
    }
    for (int slot : {0, 9}) {
        mgr.UserPlay_SetSlot(slot);
        EXPECT_EQ(mgr.UserData_GetPlayUser(), &mgr.m_UserData[static_cast<std::size_t>(slot)]);
    }
}

TEST(GolfUserMgrTest, ClearsAndCountsReachEveryRecord) {
    GolfUserMgr mgr;
    for (GolfUser& u : mgr.m_UserData) {
        u.m_Enable_Play = u.m_Slot % 3 == 0;  // slots 0, 3, 6, 9
        u.m_State = 10;
        u.HoleScore_SetTable(0, 4);
        u.HoleShot_Count = 2;
    }
    EXPECT_EQ(mgr.UserData_GetEnableStateCount(), 4);
    // ClearHole has to run before ClearAll: m_State still being 10 afterwards shows that only the
    // hole's fields were reset.
    mgr.ClearHole();
    for (const GolfUser& u : mgr.m_UserData) {
        EXPECT_EQ(u.HoleShot_Count, 0) << u.m_Slot;
        EXPECT_EQ(u.m_State, 10) << u.m_Slot;
    }
    mgr.ClearAll();
    EXPECT_EQ(mgr.UserData_GetEnableStateCount(), 0);
    for (const GolfUser& u : mgr.m_UserData) {
        EXPECT_EQ(u.m_State, 0) << u.m_Slot;
        EXPECT_EQ(u.HoleScore_GetTable(0), 0) << u.m_Slot;
    }
}

}  // namespace
