/*
 * Checks the list of shot traces and the list of points inside a trace. Traces are appended at the
 * end and trimmed from the front, so the oldest goes first. Reading a slot outside either list
 * gives a null pointer.
 */
#include "model/GolfLocusMgr.h"

#include <gtest/gtest.h>

#include <vector>

using namespace _GolfLib;

namespace {

// What the golf ball component does at each long-drive launch.
void StartLongDriveTrace(GolfLocusMgr& mgr) {
    GolfLocusData trace;
    // The trace takes the number before it is raised, so the first shot is 0.
    trace.m_Slot = mgr.m_EventNum;
    mgr.m_EventNum += 1;
    mgr.m_EventShot = true;
    mgr.ListData_Add(trace);
    mgr.ListData_MaxCount(5);
}

TEST(GolfLocusMgrTest, SixLongDriveShotsLeaveTheLatestFourTraces) {
    GolfLocusMgr mgr;
    for (int shot = 0; shot < 6; ++shot) {
        StartLongDriveTrace(mgr);
    }
    std::vector<int> slots;
    for (const GolfLocusData& trace : mgr.m_ListData) {
        slots.push_back(trace.m_Slot);
    }
    // The limit is reached, not only exceeded, when a trace goes: the fifth add makes 5 and trims
    // to 4, and so does the sixth. Slots 0 and 1 are gone.
    EXPECT_EQ(slots, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(mgr.m_EventNum, 6);
}

TEST(GolfLocusMgrTest, MaxCountRemovesOneOldestTracePerCall) {
    GolfLocusMgr mgr;
    mgr.ListData_MaxCount(0);  // nothing to remove from an empty list
    EXPECT_TRUE(mgr.m_ListData.empty());
    for (int slot = 0; slot < 3; ++slot) {
        GolfLocusData trace;
        trace.m_Slot = slot;
        mgr.ListData_Add(trace);
    }
    mgr.ListData_MaxCount(4);  // 3 held, below the limit
    EXPECT_EQ(mgr.m_ListData.size(), 3u);
    mgr.ListData_MaxCount(0);  // far over the limit, still one per call
    ASSERT_EQ(mgr.m_ListData.size(), 2u);
    // Slot 0 was the one removed, so the remaining traces moved down by one place.
    EXPECT_EQ(mgr.ListData_Slot(0)->m_Slot, 1);
    EXPECT_EQ(mgr.ListData_Slot(2), nullptr);
    EXPECT_EQ(mgr.ListData_Slot(-1), nullptr);
    mgr.ListData_Clear();
    EXPECT_EQ(mgr.ListData_Slot(0), nullptr);
}

TEST(GolfLocusMgrTest, TracePointsKeepSamplingOrder) {
    GolfLocusData trace;
    for (int i = 0; i < 3; ++i) {
        GolfLocus point;
        point.m_Pos = {static_cast<float>(i), 0.0f, 0.0f};
        trace.List_Add(point);
    }
    ASSERT_NE(trace.List_Slot(2), nullptr);
    EXPECT_EQ(trace.List_Slot(2)->m_Pos.x, 2.0f);
    EXPECT_EQ(trace.List_Slot(3), nullptr);
    EXPECT_EQ(trace.List_Slot(-1), nullptr);
    trace.List_Clear();
    EXPECT_EQ(trace.List_Slot(0), nullptr);
}

}  // namespace
