/*
 * Exercises the swing sample record, which holds a previous, a next and a ready orientation and
 * derives the change between them. Samples go in first through SetPrev, SetNext or SetReady;
 * SetMove then compares next with previous, and SetReadyInfo compares next with ready.
 */
#include "model/GolfQuatData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using _GolfLib::GolfQuatData;

TEST(GolfQuatDataTest, SetMoveWrapsEachEulerDifferenceOnceAndRatiosAgainstTheReference) {
    struct Case {
        Vector3 prev, next;
        float reference;
        Vector3 angleNum;
        float ratio;
    };
    const std::vector<Case> cases = {
        {{170, 0, 0}, {-170, 0, 0}, 0.0f, {20, 0, 0}, 1.0f},  // ratio 1 at reference 0
        {{-170, 10, 0}, {170, -10, 5}, 2.0f, {-20, -20, 5}, 0.0f},
        {{0, 0, 0}, {0, 0, 0}, 1.0f, {0, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        GolfQuatData s;
        // Both samples get the same direction vector, so the measured turn is 0 although the
        // rotations differ. The ratio is therefore 0 / 2 = 0 in the second row, and 1 where the
        // reference is 0.
        s.SetPrev(Quaternion::Euler(c.prev), c.prev, {0.0f, 0.0f, -1.0f});
        s.SetNext(Quaternion::Euler(c.next), c.next, {0.0f, 0.0f, -1.0f});
        s.SetMove(c.reference);
        // For the first row, -170 - 170 = -340, and adding 360 once gives 20.
        EXPECT_EQ(s.m_Move_AngleNum, c.angleNum);
        EXPECT_FLOAT_EQ(s.m_Move_AngleRatio, c.ratio);
    }
    // A turn of the club axis of 90 degrees against a reference of 45: ratio 2, and the rise.
    GolfQuatData s;
    s.SetPrev(Quaternion::identity(), {}, {0.0f, 0.0f, -1.0f});
    // The direction goes from (0, 0, -1) to (0, 1, 0): 90 degrees apart, with y rising by 1.
    s.SetNext(Quaternion::Euler(0.0f, 90.0f, 0.0f), {0.0f, 90.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    s.SetMove(45.0f);
    EXPECT_FLOAT_EQ(s.m_Move_Angle, 90.0f);
    EXPECT_FLOAT_EQ(s.m_Move_AngleRatio, 2.0f);
    EXPECT_FLOAT_EQ(s.m_Move_UpDown, 1.0f);
    const Quaternion back = s.m_Prev_Quaternion * s.m_Move_Quaternion;
    EXPECT_NEAR(Quaternion::Angle(back, s.m_Next_Quaternion), 0.0f, 1e-3);
    s.SetMove(0.0f);
    EXPECT_FLOAT_EQ(s.m_Move_AngleRatio, 1.0f);  // whatever the angle
}

TEST(GolfQuatDataTest, SetReadyInfoRelatesTheSampleToTheAddress) {
    GolfQuatData s;
    const Quaternion address = Quaternion::Euler(-70.0f, 10.0f, 0.0f);
    s.SetReady(address, {-70.0f, 10.0f, 0.0f}, address * Vector3{0.0f, 0.0f, -1.0f});
    const Quaternion now = address * Quaternion::Euler(0.0f, -12.0f, 0.0f);
    // The yaw of 200 deliberately disagrees with the quaternion: 200 - 10 = 190 forces a wrap to
    // -170, and shows that the angles come from the arguments.
    s.SetNext(now, {-70.0f, 200.0f, 0.0f}, now * Vector3{0.0f, 0.0f, -1.0f});
    s.SetReadyInfo();
    EXPECT_EQ(s.m_ReadyInfo_AngleNum, Vector3(0.0f, -170.0f, 0.0f));  // 190 wrapped once
    // The stored rotation is relative to the address and applies on its right; the address is not
    // identity, so operand order matters.
    EXPECT_NEAR(Quaternion::Angle(address * s.m_ReadyInfo_Quaternion, now), 0.0f, 1e-3);
    EXPECT_GT(s.m_ReadyInfo_Angle, 0.0f);
}

TEST(GolfQuatDataTest, SetClearKeepsShotNumberSlotAndTheRawSamples) {
    GolfQuatData s(17);
    s.m_ShotNum = 4;
    s.m_ShotState = 2;
    s.m_Next_Vector4 = {1.0f, 2.0f, 3.0f, 4.0f};
    s.m_Ready_Vector4 = {5.0f, 0.0f, 0.0f, 0.0f};
    s.SetNext(Quaternion::Euler(1.0f, 2.0f, 3.0f), {1, 2, 3}, {1, 0, 0});
    s.m_Move_Angle = 3.0f;
    s.SetClear();
    EXPECT_EQ(s.m_Slot, 17);
    EXPECT_EQ(s.m_ShotNum, 4);
    // The cleared state is -1, not 0.
    EXPECT_EQ(s.m_ShotState, -1);
    EXPECT_EQ(s.m_Next_Vector4, (Vector4{1.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(s.m_Ready_Vector4, (Vector4{5.0f, 0.0f, 0.0f, 0.0f}));
    // Identity is the neutral rotation; an all-zero quaternion would not be a rotation at all.
    EXPECT_EQ(s.m_Next_Quaternion, Quaternion::identity());
    EXPECT_EQ(s.m_Next_PitchYawRoll, Vector3::zero());
    EXPECT_EQ(s.m_Move_Angle, 0.0f);
}

}  // namespace
