/*
 * Checks the data of one golf hole: its starting values, its position tables and the test for a
 * point in the start area. The table tests write one slot too far at both ends, then read back, so
 * a missing bounds check shows as a changed neighbour or a value other than zero. Reads by tee go
 * either by slot number or by the tee enumeration, and both must reach the same entry.
 */
#include "model/GolfHole.h"

#include <gtest/gtest.h>

#include <utility>

#include "FieldTable.h"

namespace {

using _GolfLib::_GOLF_TEE;
using _GolfLib::GolfHole;

TEST(GolfHoleTest, NewHoleValues) {
    const GolfHole h;
    ExpectFields({
        {"Hole_GetNum", h.Hole_GetNum(), 1},
        {"Hole_GetPar", h.Hole_GetPar(), 4},
        {"Hole_GetLevel", h.Hole_GetLevel(), 3},
    });
    for (int slot = 0; slot < GolfHole::kTeeSlots; ++slot) {
        ExpectFields({
            {"m_HoleDist_Meter", h.m_HoleDist_Meter[slot], 0.0f},
            {"m_HoleDist_Yard", h.m_HoleDist_Yard[slot], 0.0f},
        });
        // The box position is optional text: a new hole has no value there at all, which differs
        // from holding an empty string.
        EXPECT_FALSE(h.m_ShotBox_Pos[slot].GetStr1().has_value());
    }
    EXPECT_TRUE(h.m_DropArea_DataList.empty());
    EXPECT_TRUE(h.m_InterPoint_PosList.empty());
    EXPECT_TRUE(h.m_GuideLine_PosList.empty());
}

// Slots 0..4 store and read back; every slot outside reads (0, 0, 0) and a write there changes
// nothing.
TEST(GolfHoleTest, TeePositionSlotsAndTheirBounds) {
    GolfHole h;
    // Runs from -1 to kTeeSlots inclusive, so the first and last writes fall outside. The x value
    // is slot + 10, which makes each entry tell its own slot.
    for (int slot = -1; slot <= GolfHole::kTeeSlots; ++slot) {
        h.ShotPos_SetPosition(slot, {static_cast<float>(slot) + 10.0f, 1.0f, 2.0f});
    }
    for (int slot = 0; slot < GolfHole::kTeeSlots; ++slot) {
        EXPECT_EQ(h.ShotPos_GetPosition(slot), Vector3(slot + 10.0f, 1.0f, 2.0f));
    }
    for (int slot : {-1, GolfHole::kTeeSlots, 1000}) {
        EXPECT_EQ(h.ShotPos_GetPosition(slot), Vector3::zero()) << slot;
    }
    // BLUE must pick slot 3, whose stored x is 3 + 10 = 13.
    EXPECT_EQ(h.ShotPos_GetPosition(_GOLF_TEE::BLUE), Vector3(13.0f, 1.0f, 2.0f));
}

TEST(GolfHoleTest, AimPointByTeeColourFallsBackToWhite) {
    GolfHole h;
    for (int slot = 0; slot < GolfHole::kTeeSlots; ++slot) {
        h.m_ShotPos_TargetM[slot] = {static_cast<float>(slot), 0.0f, 0.0f};
        h.m_ShotPos_TargetW[slot] = {static_cast<float>(slot), 0.0f, 100.0f};
    }
    struct Case {
        int tee;
        int slot;
    };
    // Tees 0 to 4 use their own slot, while 5, 7 and -1 all land on slot 2.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 2}, {7, 2}, {-1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tee);
        EXPECT_EQ(h.ShotPos_GetTarget(true, c.tee), Vector3(c.slot, 0.0f, 0.0f));
        EXPECT_EQ(h.ShotPos_GetTarget(false, c.tee), Vector3(c.slot, 0.0f, 100.0f));
    }
    EXPECT_EQ(h.ShotPos_GetTarget(false, _GOLF_TEE::BLACK), Vector3(4.0f, 0.0f, 100.0f));
}

TEST(GolfHoleTest, GatePositionSlotsAndTheirBounds) {
    GolfHole h;
    for (int n = -1; n <= GolfHole::kGatePosSlots; ++n) {
        h.GateBall_SetGatePos(n, {1.0f, 0.0f, static_cast<float>(n)});
    }
    for (int n = 0; n < GolfHole::kGatePosSlots; ++n) {
        EXPECT_EQ(h.GateBall_GetGatePos(n), Vector3(1.0f, 0.0f, n));
    }
    EXPECT_EQ(h.GateBall_GetGatePos(-1), Vector3::zero());
    EXPECT_EQ(h.GateBall_GetGatePos(GolfHole::kGatePosSlots), Vector3::zero());
}

TEST(GolfHoleTest, StartAreaIgnoresHeightAndCornerOrder) {
    struct Case {
        Vector3 pos;
        bool inside;
    };
    const Case cases[] = {
        {{0.0f, 9.0f, 3.0f}, true},    // on the near z border, any height
        {{1.0f, 0.0f, 5.0f}, true},    // on the far corner
        {{-1.0f, -4.0f, 4.0f}, true},  // on the x border
        {{0.0f, 0.0f, 5.01f}, false}, {{1.01f, 0.0f, 4.0f}, false}, {{0.0f, 0.0f, 2.99f}, false},
    };
    // The corners give x -1..1 and z 3..5 with borders included. Swapping them must not matter, so
    // the check has to order each pair itself; z 5.01 and 2.99 fall just outside.
    for (bool swapped : {false, true}) {
        GolfHole h;
        h.m_GateBall_StartGate = {Vector3{1.0f, 0.0f, 5.0f}, Vector3{-1.0f, 0.0f, 3.0f}};
        if (swapped) {
            std::swap(h.m_GateBall_StartGate[0], h.m_GateBall_StartGate[1]);
        }
        for (const Case& c : cases) {
            EXPECT_EQ(h.GateBall_CheckStartDrop(c.pos), c.inside)
                << c.pos.x << "," << c.pos.y << "," << c.pos.z << " swapped " << swapped;
        }
    }
}

}  // namespace
