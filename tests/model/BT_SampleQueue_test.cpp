#include "model/BT_SampleQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Drain(BT_SampleQueue<int>& q) {
    std::vector<int> out;
    while (auto v = q.TryDequeue()) {
        out.push_back(*v);
    }
    return out;
}

struct BoundCase {
    const char* name;
    int singles;  // samples 1, 2, ... pushed one by one
    bool pair;    // then one pair of samples 100, 101
    std::vector<int> kept;
    std::int64_t dropped;
};

// A queue of four: filling it exactly drops nothing; each sample beyond pushes out the oldest,
// and a pair makes room for both of its samples.
TEST(BT_SampleQueueTest, AFullQueueDropsTheOldestAndCountsIt) {
    const BoundCase cases[] = {
        {"one short of full", 3, false, {1, 2, 3}, 0},
        {"exactly full", 4, false, {1, 2, 3, 4}, 0},
        {"one over", 5, false, {2, 3, 4, 5}, 1},
        {"far over", 11, false, {8, 9, 10, 11}, 7},
        {"pair into the last two places", 2, true, {1, 2, 100, 101}, 0},
        {"pair into the last place", 3, true, {2, 3, 100, 101}, 1},
        {"pair into a full queue", 4, true, {3, 4, 100, 101}, 2},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        BT_SampleQueue<int> q(4);
        for (int i = 1; i <= c.singles; ++i) {
            q.Push(i);
        }
        if (c.pair) {
            q.PushPair(100, 101);
        }
        EXPECT_EQ(q.Count(), static_cast<int>(c.kept.size()));
        EXPECT_EQ(q.DropCount(), c.dropped);
        EXPECT_EQ(Drain(q), c.kept);
    }
}

TEST(BT_SampleQueueTest, ClearingKeepsTheDropCount) {
    BT_SampleQueue<int> q(2);
    for (int i = 0; i < 5; ++i) {
        q.Push(i);
    }
    q.Clear();
    EXPECT_EQ(q.Count(), 0);
    EXPECT_EQ(q.DropCount(), 3);
    q.Push(7);
    q.Push(8);
    EXPECT_EQ(q.DropCount(), 3);
    EXPECT_EQ(q.Capacity(), 2);
}

}  // namespace
