/*
 * Checks that a new retake point belongs to no player, shown by slot -1, and that Clear undoes a
 * flag, slot, position, hit count and score set beforehand.
 */
#include "model/GolfMulligan.h"

#include <gtest/gtest.h>

#include "FieldTable.h"

using namespace _GolfLib;

namespace {

TEST(GolfMulliganTest, ClearForgetsTheRetakePoint) {
    GolfMulligan m;
    EXPECT_EQ(m.m_UserSlot, -1);
    m.m_OnCheck = true;
    m.m_UserSlot = 3;
    m.m_ShotPos = {1.0f, 2.0f, 3.0f};
    m.m_HitCount = 4;
    m.m_HitScore = 5;
    m.Clear();
    ExpectFields({
        {"on", m.m_OnCheck, false},
        {"slot", m.m_UserSlot, -1},
        {"count", m.m_HitCount, 0},
        {"score", m.m_HitScore, 0},
    });
    EXPECT_EQ(m.m_ShotPos, Vector3::zero());
}

}  // namespace
