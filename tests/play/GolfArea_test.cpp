/*
 * Checks the record that describes a ground surface: its default state, its slope test and its
 * grouping of area codes. Each case sets one property on a fresh record and asks the matching
 * check, so no state passes between cases.
 */
#include "play/GolfArea.h"

#include <gtest/gtest.h>

#include <cmath>

using _GolfLib::_GOLF_AREA;
using _GolfLib::GolfArea;

namespace {

TEST(GolfAreaTest, StartsAsNoSurfaceAtTheOriginFacingUp) {
    const GolfArea a;
    EXPECT_FALSE(a.GetReturn());
    EXPECT_EQ(a.GetPos(), Vector3::zero());
    EXPECT_EQ(a.GetArea(), 0);
    EXPECT_EQ(a.GetNormal(), Vector3::up());
}

// The angle is measured from straight up: a downward normal fails, while a longer upward one
// passes. The last two cases close in on the limit from both sides.
TEST(GolfAreaTest, SlopeTestIsBelowTenDegrees) {
    struct Case {
        Vector3 normal;
        bool flat;
    };
    const Case cases[] = {
        {{0, 0.98f, 0.2f}, false},  // about 11.5 degrees
        {{0, 0.99f, 0.14f}, true},  // about 8 degrees
        {{0, 0, 0}, true},          // no normal counts as flat
        {{0, 5, 0}, true},          // the length does not matter
        {{0, -1, 0}, false},
        {{std::sin(0.1750f), std::cos(0.1750f), 0}, false},  // 10.03 degrees
        {{std::sin(0.1740f), std::cos(0.1740f), 0}, true},   // 9.97 degrees
    };
    for (const Case& c : cases) {
        GolfArea a;
        a.SetNormal(c.normal);
        EXPECT_EQ(a.CheckArea_Normal(), c.flat) << c.normal.x << " " << c.normal.y;
    }
}

// The two groups do not overlap, and a code may belong to neither: the apron and the gateball
// green are not greens here.
TEST(GolfAreaTest, AreaGroups) {
    struct Case {
        _GOLF_AREA area;
        bool fairRough;
        bool green;
    };
    const Case cases[] = {{_GOLF_AREA::FAIR, true, false},      {_GOLF_AREA::ROUGH, true, false},
                          {_GOLF_AREA::GREEN, false, true},     {_GOLF_AREA::APRON, false, false},
                          {_GOLF_AREA::GB_GREEN, false, false}, {_GOLF_AREA::NO, false, false}};
    for (const Case& c : cases) {
        GolfArea a;
        a.SetArea(static_cast<int>(c.area));
        EXPECT_EQ(a.CheckArea_FairRough(), c.fairRough) << a.GetArea();
        EXPECT_EQ(a.CheckArea_Green(), c.green) << a.GetArea();
    }
}

}  // namespace
