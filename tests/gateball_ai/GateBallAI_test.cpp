#include <gtest/gtest.h>

#include "gateball_ai/GateBallAI.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "support/Harness.h"

namespace {

using _GolfLib::GateBallAI;

TEST(GateBallAITest, StartsWithItsDefaults) {
    Harness h;
    EXPECT_FALSE(GateBallAI::m_Active);
    EXPECT_TRUE(GateBallAI::m_Team);
    EXPECT_EQ(GateBallAI::m_Level, 1);
    EXPECT_EQ(GateBallAI::m_DecideNum, 0);
    EXPECT_EQ(GateBallAI::m_DecideStr, "");
    EXPECT_EQ(GateBallAI::m_Play_State, 0);
    EXPECT_FLOAT_EQ(GateBallAI::m_Shot_Speed, 0.0f);
    EXPECT_EQ(GateBallAI::m_Shot_TagetDir, Vector3::zero());
}

TEST(GateBallAITest, SetPlayStartsATurnWithThreeDelaysDrawnInOrder) {
    Harness h;
    GateBallAI::m_Play_State = 4;
    GateBallAI::m_DecideNum = 406;
    GateBallAI::m_DecideStr = "kept";
    GateBallAI::m_Play_TimeCount = 3.0f;
    GateBallAI::m_Shot_Speed = 2.5f;
    h.ScriptRandom({1.6, 1.9, 3.5});
    _GolfLib::GolfHole hole;
    _GolfLib::GolfUser player(3);
    GateBallAI::SetPlay(hole, player);
    EXPECT_EQ(GateBallAI::m_Play_State, 1);
    EXPECT_EQ(GateBallAI::m_DecideNum, 0);
    EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck1, 1.6f);
    EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck2, 1.9f);
    EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck3, 3.5f);
    EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCount, 0.0f);
    EXPECT_EQ(GateBallAI::m_DecideStr, "kept") << "the plan keeps its last values";
    EXPECT_FLOAT_EQ(GateBallAI::m_Shot_Speed, 2.5f);

    h.ScriptRandom({0.0, 9.0, 9.0});  // forced into each range
    GateBallAI::SetPlay(hole, player);
    EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck1, 1.5f);
    EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck2, 2.0f);
    EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck3, 4.0f);
}

TEST(GateBallAITest, TheComputerTeamIsTheOddOrTheEvenSlots) {
    Harness h;
    for (int slot = 0; slot < 10; ++slot) {
        GateBallAI::m_Team = true;
        EXPECT_EQ(GateBallAI::GetTeamPlay(slot), slot % 2 == 1) << slot;
        GateBallAI::m_Team = false;
        EXPECT_EQ(GateBallAI::GetTeamPlay(slot), slot % 2 == 0) << slot;
    }
}

}  // namespace
