/*
 * Checks the rectangle's point and overlap tests, which treat borders differently: a point on an
 * edge is inside, but two rectangles that merely share an edge do not overlap. Edges are derived
 * from position and size, with negative sizes allowed.
 */
#include "platform/core/Rect.h"

#include <gtest/gtest.h>

namespace {

TEST(Rect, ContainsIncludesEveryEdge) {
    // Position and size, so it spans 10 to 110 in x and 20 to 70 in y.
    const Rect r(10.0f, 20.0f, 100.0f, 50.0f);
    struct Case {
        Vector2 p;
        bool inside;
    };
    const Case cases[] = {
        {{10.0f, 20.0f}, true},     {{110.0f, 70.0f}, true},   {{10.0f, 70.0f}, true},
        {{110.0f, 20.0f}, true},    {{60.0f, 45.0f}, true},    {{9.999f, 45.0f}, false},
        {{110.001f, 45.0f}, false}, {{60.0f, 19.999f}, false}, {{60.0f, 70.001f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << ", " << c.p.y;
    }
    // A negative extent spans the same area from the other corner.
    const Rect flipped(110.0f, 70.0f, -100.0f, -50.0f);
    // The smaller end is 110 - 100 = 10, while the position itself is now the maximum.
    EXPECT_EQ(flipped.xMin(), 10.0f);
    EXPECT_EQ(flipped.yMax(), 70.0f);
    for (const Case& c : cases) {
        EXPECT_EQ(flipped.Contains(c.p), c.inside) << c.p.x << ", " << c.p.y;
    }
}

TEST(Rect, EdgesCentreAndOverlap) {
    const Rect r = Rect::MinMaxRect(0.0f, 0.0f, 4.0f, 2.0f);
    EXPECT_EQ(r.size(), Vector2(4.0f, 2.0f));
    EXPECT_EQ(r.center(), Vector2(2.0f, 1.0f));
    EXPECT_EQ(r.max(), Vector2(4.0f, 2.0f));
    EXPECT_TRUE(r.Overlaps({3.0f, 1.0f, 5.0f, 5.0f}));
    EXPECT_TRUE(r.Overlaps({1.0f, 0.5f, 1.0f, 1.0f}));
    EXPECT_FALSE(r.Overlaps({4.0f, 0.0f, 1.0f, 1.0f}));  // sharing an edge only
    // Spans -3 to 0 in y and so only touches the lower edge.
    EXPECT_FALSE(r.Overlaps({0.0f, -3.0f, 1.0f, 3.0f}));
}

}  // namespace
