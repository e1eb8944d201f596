/*
 * Checks the sensor record's starting values, its ring of 10000 pose samples, its twelve-entry
 * ring of direction signs and its clearing methods. Each test builds its own record, so nothing
 * passes from one test to the next. Access to the pose ring takes two steps: an index is folded by
 * one ring length, then the lookup answers null if the result is still outside. The writing
 * position moves separately and wraps after the last slot.
 */
#include "model/GolfSenData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using _GolfLib::GolfQuatData;
using _GolfLib::GolfSenData;

TEST(GolfSenDataTest, TheRingHoldsTenThousandEmptySamplesEachKnowingItsSlot) {
    const auto data = std::make_unique<GolfSenData>();
    ASSERT_EQ(data->m_Move_Data.size(), 10000u);
    // Both ends and the middle are sampled, which shows that the slot number comes from the
    // position and is not one shared default.
    for (int slot : {0, 1, 5000, 9999}) {
        const GolfQuatData& sample = data->m_Move_Data[static_cast<std::size_t>(slot)];
        EXPECT_EQ(sample.m_Slot, slot);
        // An empty sample has state -1, so 0 stays distinct from "no state".
        EXPECT_EQ(sample.m_ShotState, -1);
        EXPECT_EQ(sample.m_Next_Quaternion, Quaternion::identity());
    }
    EXPECT_EQ(data->m_Ready_Quaternion.Get(), Quaternion::identity());
    EXPECT_EQ(data->m_Next_Quaternion.Get(), Quaternion::identity());
    EXPECT_EQ(data->m_Event_Num1.load(), 0);
}

// Clearing empties every pose and angle of every sample; the shot number and slot stay.
TEST(GolfSenDataTest, MoveDataClearEmptiesEverySampleButItsShotNumberAndSlot) {
    const auto data = std::make_unique<GolfSenData>();
    const Quaternion turned = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Vector3 v{1.0f, 2.0f, 3.0f};
    // Every field gets a value other than its empty one, so a field that the clear forgets shows
    // up below.
    for (GolfQuatData& s : data->m_Move_Data) {
        s.m_ShotNum = 7;
        s.m_ShotState = 3;
        s.m_Ready_Quaternion = s.m_Prev_Quaternion = s.m_Next_Quaternion = turned;
        s.m_Move_Quaternion = s.m_ReadyInfo_Quaternion = turned;
        s.m_Ready_PitchYawRoll = s.m_Ready_Pos = s.m_Prev_PitchYawRoll = s.m_Prev_Pos = v;
        s.m_Prev_PosEx = s.m_Next_PitchYawRoll = s.m_Next_Pos = s.m_Next_PosEx = v;
        s.m_Move_AngleNum = s.m_ReadyInfo_AngleNum = v;
        s.m_ReadyQuat_Angle = s.m_ReadyQuat_AngleMove1 = s.m_ReadyQuat_AngleMove2 = v;
        s.m_Move_Angle = s.m_Move_AngleRatio = s.m_Move_UpDown = s.m_ReadyInfo_Angle = 4.0f;
    }
    data->Move_DataClear();
    for (std::size_t slot = 0; slot < data->m_Move_Data.size(); ++slot) {
        const GolfQuatData& s = data->m_Move_Data[slot];
        GolfQuatData expected(static_cast<int>(slot));
        expected.m_ShotNum = 7;
        // ASSERT ends the test at the first bad sample; EXPECT could report the same fault ten
        // thousand times.
        ASSERT_EQ(s.m_Slot, static_cast<int>(slot));
        ASSERT_EQ(s.m_ShotNum, 7);
        ASSERT_EQ(s.m_ShotState, -1);
        for (const Quaternion& q : {s.m_Ready_Quaternion, s.m_Prev_Quaternion, s.m_Next_Quaternion,
                                    s.m_Move_Quaternion, s.m_ReadyInfo_Quaternion}) {
            ASSERT_EQ(q, Quaternion::identity());
        }
        for (const Vector3& w :
             {s.m_Ready_PitchYawRoll, s.m_Ready_Pos, s.m_Prev_PitchYawRoll, s.m_Prev_Pos,
              s.m_Prev_PosEx, s.m_Next_PitchYawRoll, s.m_Next_Pos, s.m_Next_PosEx,
              s.m_Move_AngleNum, s.m_ReadyInfo_AngleNum, s.m_ReadyQuat_Angle,
              s.m_ReadyQuat_AngleMove1, s.m_ReadyQuat_AngleMove2}) {
            ASSERT_EQ(w, Vector3::zero());
        }
        ASSERT_EQ(s.m_Move_Angle, 0.0f);
        ASSERT_EQ(s.m_Move_AngleRatio, 0.0f);
        ASSERT_EQ(s.m_Move_UpDown, 0.0f);
        ASSERT_EQ(s.m_ReadyInfo_Angle, 0.0f);
    }
}

TEST(GolfSenDataTest, RingSlotsWrapByOneStepEachWay) {
    // An index moves by one ring length at most: -1 + 10000 = 9999 and 19999 - 10000 = 9999, but
    // -10001 + 10000 = -1 is still outside.
    const std::vector<std::pair<int, int>> ranges = {
        {-1, 9999}, {0, 0}, {9999, 9999}, {10000, 0}, {19999, 9999}, {-10000, 0}, {-10001, -1}};
    for (const auto& [slot, want] : ranges) {
        EXPECT_EQ(GolfSenData::Move_GetRangeSlot(slot), want) << slot;
    }
    const auto data = std::make_unique<GolfSenData>();
    // A folded index can still be -1, so callers must be ready for null.
    EXPECT_EQ(data->Move_GetData(GolfSenData::Move_GetRangeSlot(-10001)), nullptr);
    EXPECT_EQ(data->Move_GetData(10000), nullptr);
    ASSERT_NE(data->Move_GetData(9999), nullptr);
    EXPECT_EQ(data->Move_GetData(9999)->m_Slot, 9999);
    data->m_Move_Slot = 9998;
    data->Move_SetSlotNext();
    EXPECT_EQ(data->m_Move_Slot.load(), 9999);
    data->Move_SetSlotNext();
    EXPECT_EQ(data->m_Move_Slot.load(), 0);
}

// The band is open at both ends; the first value after a clear lands in entry 1.
TEST(GolfSenDataTest, DirectionRingCountsSignsOfTheLastTwelveSteps) {
    const auto data = std::make_unique<GolfSenData>();
    // Exactly 0.01 and -0.01 still count as no direction; only values beyond them give 1 or -1.
    const std::vector<std::pair<float, int>> signs = {
        {0.01f, 0}, {0.0101f, 1}, {-0.01f, 0}, {-0.0101f, -1}, {0.0f, 0}};
    for (const auto& [value, sign] : signs) {
        data->ShotDir_Clear();
        data->ShotDir_SetAdd(value);
        EXPECT_EQ(data->m_ShotDir_Slot, 1);
        EXPECT_EQ(data->m_ShotDir_Data[1], sign) << value;
        // After the clear all twelve entries are 0. One step of sign 0 leaves twelve zeros, while
        // one step of 1 or -1 is counted once.
        EXPECT_EQ(data->ShotDir_GetCount(sign), sign == 0 ? 12 : 1);
    }
    data->ShotDir_Clear();
    // Steps 1 to 5 are negative and 6 to 15 positive. Steps 13 to 15 overwrite entries 1 to 3,
    // which held the first three negatives, so two negatives and ten positives remain.
    for (int i = 0; i < 15; ++i) {
        data->ShotDir_SetAdd(i < 5 ? -1.0f : 1.0f);
    }
    EXPECT_EQ(data->m_ShotDir_Slot, 3);  // 15 steps from 0 wrap after 11
    EXPECT_EQ(data->ShotDir_GetCount(1), 10);
    EXPECT_EQ(data->ShotDir_GetCount(-1), 2);
}

TEST(GolfSenDataTest, ConstructionValuesOfTheWholeRecord) {
    const auto data = std::make_unique<GolfSenData>();
    EXPECT_EQ(data->m_ImpactRatio.load(), 1.0f);
    EXPECT_TRUE(data->m_LineList.empty());
    EXPECT_EQ(data->m_ShotDir_Data.size(), 12u);
    EXPECT_EQ(data->m_LineAngle.size(), 20u);
    EXPECT_EQ(data->m_LogTable3.size(), 20u);
    // One flag in each array is raised first, otherwise the clears would have nothing to undo.
    data->m_MissShot[3] = true;
    data->m_LogReturn1[9] = true;
    data->MissShotClear();
    data->LogReturn1Clear();
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(data->m_MissShot[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(data->m_LogReturn1[static_cast<std::size_t>(i)]);
    }
    const _GolfLib::GolfLineData1 line;
    EXPECT_EQ(line.m_ArmSpace, 1.0f);
}

}  // namespace
