/*
 * Checks the bounded list of results in GolfTempMgr: results go in at the back, are trimmed from
 * the front and are read by position, with a null pointer for a position the list does not hold.
 * Each result carries its number in m_Club, so a value read back tells which of the added results
 * survived.
 */
#include "model/GolfTempMgr.h"

#include <gtest/gtest.h>

using namespace _GolfLib;

namespace {

GolfTempData01 Result(int n) {
    GolfTempData01 r;
    r.m_Club = n;
    return r;
}

TEST(GolfTempMgrTest, ListKeepsTheLastTenResultsOldestFirst) {
    GolfTempMgr mgr;
    // The trim follows each add, so the 11th add drops result 1 and the 12th drops 2.
    for (int n = 1; n <= 12; ++n) {
        mgr.PutResult_ListAdd(Result(n));
        mgr.PutResult_ListMaxDel(10);
    }
    ASSERT_EQ(mgr.PutResult_List.size(), 10u);
    ASSERT_NE(mgr.PutResult_ListSlot(0), nullptr);
    EXPECT_EQ(mgr.PutResult_ListSlot(0)->m_Club, 3);
    ASSERT_NE(mgr.PutResult_ListSlot(9), nullptr);
    EXPECT_EQ(mgr.PutResult_ListSlot(9)->m_Club, 12);
    EXPECT_EQ(mgr.PutResult_ListSlot(10), nullptr);
    EXPECT_EQ(mgr.PutResult_ListSlot(-1), nullptr);
}

TEST(GolfTempMgrTest, MaxDelCutsOnlyWhatIsOverTheLimit) {
    struct Case {
        int held;
        int keep;
        int remaining;
        int oldest;  // club of the first remaining result, 0 when none remain
    };
    // A limit of 0 empties the list, but a negative one trims nothing: {3, -1} still holds 3.
    const Case cases[] = {
        {7, 10, 7, 1}, {10, 10, 10, 1}, {11, 10, 10, 2}, {3, 0, 0, 0}, {3, -1, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " held, keep " << c.keep);
        GolfTempMgr mgr;
        for (int n = 1; n <= c.held; ++n) {
            mgr.PutResult_ListAdd(Result(n));
        }
        mgr.PutResult_ListMaxDel(c.keep);
        EXPECT_EQ(static_cast<int>(mgr.PutResult_List.size()), c.remaining);
        const GolfTempData01* first = mgr.PutResult_ListSlot(0);
        EXPECT_EQ(first != nullptr ? first->m_Club : 0, c.oldest);
    }
}

TEST(GolfTempMgrTest, ClearEmptiesTheList) {
    GolfTempMgr mgr;
    mgr.PutResult_ListAdd(Result(1));
    mgr.PutResult_ListClear();
    EXPECT_EQ(mgr.PutResult_ListSlot(0), nullptr);
}

}  // namespace
