#include "model/GolfSenData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using _GolfLib::GolfQuatData;
using _GolfLib::GolfSenData;

TEST(GolfSenDataTest, TheRingHoldsTenThousandEmptySamplesEachKnowingItsSlot) {
    const auto data = std::make_unique<GolfSenData>();
    ASSERT_EQ(data->m_Move_Data.size(), 10000u);
    for (int slot : {0, 1, 5000, 9999}) {
        const GolfQuatData& sample = data->m_Move_Data[static_cast<std::size_t>(slot)];
        EXPECT_EQ(sample.m_Slot, slot);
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

}  // namespace
