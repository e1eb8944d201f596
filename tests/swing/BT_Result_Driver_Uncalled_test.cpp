#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "swing/DriverRingFixture.h"

namespace {

using swing_test::DriverRingTest;
using UncalledFormTest = DriverRingTest;

constexpr float kPi = 3.14159265f;

// Bend rules: the first triple around I1 whose roll, pitch or yaw since the address bends by
// more than 30 degrees names its first sample and the bend.
TEST_F(UncalledFormTest, BendRules) {
    Data().m_HitNum_Impact1 = 50;
    Data().m_HitNum_ImpactSub1.fill(-1);
    for (int slot = 46; slot <= 53; ++slot) {
        Put(slot).m_ReadyInfo_Quaternion = Quaternion::Euler(0.0f, 0.0f, 0.0f);
    }
    // A roll that stays, then climbs by 1 per sample from 49 on: the step (1, 0) then (1, 1)
    // bends by 45 degrees at the triple 48, 49, 50.
    for (int slot = 50; slot <= 53; ++slot) {
        Roll(Put(slot), static_cast<float>(slot - 49));
    }
    R().SearchImpact2_DriverHitYes1_000(User());
    R().SearchImpact2_DriverHitYes1_001(User());
    R().SearchImpact2_DriverHitYes1_002(User());
    EXPECT_EQ(Data().m_HitNum_ImpactSub1[0], 48);
    EXPECT_NEAR(Data().m_HitNum_ImpactSub2[0], 45.0f, 1e-3f);
    EXPECT_EQ(Data().m_HitNum_ImpactSub1[1], -1);
    EXPECT_EQ(Data().m_HitNum_ImpactSub1[2], -1);
}

// The choice between the roll- and yaw-acceleration candidates: the other when one is empty,
// the common one, else the earlier across the ring's wrap; I1 when both are empty.
TEST_F(UncalledFormTest, AccelerationChoice) {
    struct Case {
        int roll, yaw;
        int chosen, code;
    };
    for (const Case c : {Case{-1, 9998, 9998, 1}, Case{9997, -1, 9997, 2}, Case{3, 3, 3, 3},
                         Case{9999, 1, 9999, 4}, Case{2, 9996, 9996, 4}, Case{-1, -1, 0, 1}}) {
        Data().m_HitNum_Impact1 = 0;
        Data().m_HitNum_ImpactSub1[6] = c.roll;
        Data().m_HitNum_ImpactSub1[8] = c.yaw;
        R().SearchImpact2_DriverHitYes1_100(User());
        EXPECT_EQ(Data().m_HitNum_Impact2.load(), c.chosen) << c.roll << " " << c.yaw;
        EXPECT_EQ(Data().m_HitNum_ImpactEx.load(), c.code) << c.roll << " " << c.yaw;
    }
}

// The step-ratio choice: equal first two keep I1; not monotone or a slow-down at I1 take
// I1 - 1; fewer than three samples keep I1 with code 100.
TEST_F(UncalledFormTest, RatioChoice) {
    struct Case {
        std::array<float, 3> ratio;  // at I1 - 2, I1 - 1, I1
        int chosen;
    };
    for (const Case c : {Case{{1.0f, 1.2f, 1.2004f}, 50}, Case{{1.0f, 1.2f, 1.1f}, 49},
                         Case{{1.2f, 1.0f, 0.9f}, 49}, Case{{0.8f, 1.0f, 1.2f}, 50}}) {
        for (int k = 0; k < 3; ++k) {
            Put(48 + k).m_Move_AngleRatio = c.ratio[static_cast<std::size_t>(k)];
        }
        Data().m_HitNum_Impact1 = 50;
        R().SearchImpact2_DriverHitYes2(User());
        EXPECT_EQ(Data().m_HitNum_Impact2.load(), c.chosen) << c.ratio[2];
    }
    Data().m_HitNum_Impact1 = 60;
    Data().m_HitNum_ImpactEx = 0;
    R().SearchImpact2_DriverHitYes2(User());
    EXPECT_EQ(Data().m_HitNum_Impact2.load(), 60);
    EXPECT_EQ(Data().m_HitNum_ImpactEx.load(), 100);
}

// The slot rules over three or four samples ending at a slot.
TEST_F(UncalledFormTest, SlotRules) {
    const auto fill = [](std::array<float, 4> angle, std::array<float, 4> yaw,
                         std::array<float, 4> roll) {
        for (int k = 0; k < 4; ++k) {
            auto& s = Put(47 + k);
            const auto i = static_cast<std::size_t>(k);
            s.m_Move_Angle = angle[i];
            s.m_Move_AngleRatio = 1.0f;
            s.m_ReadyQuat_AngleMove1.y = yaw[i];
            s.m_ReadyInfo_AngleNum.z = roll[i];
        }
    };
    // A peak of the step angle at 49; yaw speeds falling then rising.
    fill({1.0f, 2.0f, 3.0f, 2.0f}, {4.0f, 2.0f, 1.0f, 2.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(R().SearchImpact2_DriverHitYes1_202(50), 49);
    EXPECT_EQ(R().SearchImpact2_DriverHitYes1_203(50), 49);
    EXPECT_EQ(R().SearchImpact2_DriverHitYes1_205(50), -1);
    EXPECT_EQ(R().SearchImpact2_DriverHitYes1_206(50), 49);
    EXPECT_EQ(R().SearchImpact2_DriverHitYes1_300(50), 49);
    EXPECT_EQ(Data().m_HitNum_ImpactEx.load(), 301);
    // A steady rise: no extremum anywhere, rising yaw ratios.
    fill({1.0f, 2.0f, 3.0f, 4.0f}, {1.0f, 2.0f, 4.0f, 8.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(R().SearchImpact2_DriverHitYes1_202(50), -1);
    EXPECT_EQ(R().SearchImpact2_DriverHitYes1_203(50), -1);
    EXPECT_EQ(R().SearchImpact2_DriverHitYes1_205(50), 50);
    EXPECT_EQ(R().SearchImpact2_DriverHitYes1_206(50), 50);
    EXPECT_EQ(R().SearchImpact2_DriverHitYes1_300(50), 50);
    EXPECT_EQ(Data().m_HitNum_ImpactEx.load(), 300);
    // Equal step angles at 49 and 50: a negative roll before a non-zero one takes the later,
    // two positive rolls the earlier.
    fill({1.0f, 2.0f, 3.0f, 3.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, -1.0f, 2.0f});
    EXPECT_EQ(R().SearchImpact2_DriverHitYes1_204(50), 50);
    fill({1.0f, 2.0f, 3.0f, 3.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 2.0f});
    EXPECT_EQ(R().SearchImpact2_DriverHitYes1_204(50), 49);
    fill({1.0f, 2.0f, 3.0f, 3.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 2.0f});
    EXPECT_EQ(R().SearchImpact2_DriverHitYes1_204(50), -1);
    // The travel direction's extremum, one sample back when the slot slows down.
    const auto travel = [](int slot, float degrees) {
        const float r = degrees * kPi / 180.0f;
        Put(slot).m_Next_PosEx = {-std::cos(r), -std::sin(r), 0.0f};
    };
    travel(48, 10.0f);
    travel(49, 20.0f);
    travel(50, 15.0f);
    EXPECT_EQ(R().SearchImpact2_DriverHitYes1_201(50), 49);
    Put(50).m_Move_AngleRatio = 0.9f;
    EXPECT_EQ(R().SearchImpact2_DriverHitYes1_201(50), -1);
    Data().m_HitNum_ImpactEx = 7;
    EXPECT_EQ(R().SearchImpact2_DriverHitYes1_300(80), 80);
    EXPECT_EQ(Data().m_HitNum_ImpactEx.load(), 7);
}

// The selectors of the uncalled forms follow the ball-hit mode.
TEST_F(UncalledFormTest, SelectorsFollowTheMode) {
    Data().m_HitNum_Impact1 = 50;
    Data().m_HitNum_Speed = 50;
    auto& s = Put(49);
    s.m_Move_AngleRatio = 1.0f;
    s.m_Move_Angle = 6.0f;
    auto& k = Put(50);
    k.m_Move_AngleRatio = 1.3f;
    k.m_Move_Angle = 7.0f;
    Put(51).m_Move_AngleRatio = 2.0f;
    Data().m_BallHit_Mode = true;
    R().SpeedAngle_Driver(User());
    EXPECT_EQ(R().m_Speed_Angle, 6.0f);
    Data().m_BallHit_Mode = false;
    R().m_Speed_Angle = 0.0f;
    R().SpeedAngle_Driver(User());
    EXPECT_EQ(R().m_Speed_Angle, 6.0f);
    // Ball hit: the driver's speed-up at 50 makes 49 the impact; empty: the smallest
    // |pitch - yaw|.
    Data().m_HitNum = 50;
    Data().m_HitNum_UpDown = 50;
    Data().m_BallHit_Mode = true;
    R().SearchImpact1_Driver(User());
    EXPECT_EQ(Data().m_HitNum_Impact1.load(), 49);
    EXPECT_TRUE(Data().m_ImpactUse.load());
    Data().m_BallHit_Mode = false;
    R().SearchImpact1_Driver(User());
    EXPECT_FALSE(Data().m_ImpactUse.load());
    // The putter's selectors give what the form of the mode gives.
    for (const bool hit : {true, false}) {
        Data().m_BallHit_Mode = hit;
        Data().m_HitNum_Angle = 50;
        R().m_Angle_Side = 1.5f;
        R().SearchImpact1_Putter(User());
        const int viaSelector = Data().m_HitNum_Impact1;
        if (hit) {
            R().SearchImpact1_Putter_HitYes(User());
        } else {
            R().SearchImpact1_Putter_HitNo(User());
        }
        EXPECT_EQ(Data().m_HitNum_Impact1.load(), viaSelector) << hit;
        R().m_Speed_Angle = -1.0f;
        R().SpeedAngle_Putter(User());
        const float speed = R().m_Speed_Angle;
        R().m_Speed_Angle = -1.0f;
        if (hit) {
            R().SpeedAngle_Putter_HitYes1(User());
        } else {
            R().SpeedAngle_Putter_HitNo2(User());
        }
        EXPECT_EQ(R().m_Speed_Angle, speed) << hit;
        R().SwingClub_Putter(User());
        const std::array<float, 3> face = R().m_SwingPath_ClubRot;
        if (hit) {
            R().SwingClub_PutterHitYes1(User());
        } else {
            R().SwingClub_PutterHitNo2(User());
        }
        EXPECT_EQ(R().m_SwingPath_ClubRot, face) << hit;
    }
}

// Speed-angle forms without a caller.
TEST_F(UncalledFormTest, SpeedAngleForms) {
    Data().m_HitNum_Impact1 = 50;
    Data().m_HitNum_Speed = 50;
    for (int slot = 40; slot <= 60; ++slot) {
        auto& s = Put(slot);
        s.m_Move_AngleRatio = 1.2f;
        s.m_Move_Angle = static_cast<float>(slot - 40);
    }
    // Open ends: a ratio of 1.1 at the key is not steady here, one of 1.05 before it is.
    Put(50).m_Move_AngleRatio = 1.1f;
    Put(49).m_Move_AngleRatio = 1.05f;
    R().SpeedAngle_Driver_HitYes2(User());
    EXPECT_NEAR(R().m_Speed_Angle, 1.05f * 9.0f, 1e-5f);
    Put(49).m_Move_AngleRatio = 0.9f;
    R().SpeedAngle_Driver_HitYes2(User());
    EXPECT_EQ(R().m_Speed_Angle, 0.0f);
    Put(50).m_Move_AngleRatio = 1.0f;
    R().SpeedAngle_Driver_HitYes2(User());
    EXPECT_EQ(R().m_Speed_Angle, 10.0f);
    // The two steady samples nearest the key going back: 10 and 9.
    R().SpeedAngle_Driver_HitYes3(User());
    EXPECT_EQ(R().m_Speed_Angle, 9.5f);
    // The putter's empty form falls back forward: the first steady sample after the key.
    Put(49).m_Move_AngleRatio = 1.2f;
    Put(50).m_Move_AngleRatio = 1.2f;
    Put(54).m_Move_AngleRatio = 1.0f;
    R().SpeedAngle_Putter_HitNo1(User());
    EXPECT_EQ(R().m_Speed_Angle, 14.0f);
    R().m_CheckImpact = true;
    Put(54).m_Move_AngleRatio = 1.2f;
    R().SpeedAngle_Putter_HitNo1(User());
    EXPECT_FALSE(R().m_CheckImpact);
}

// Swing-path forms without a caller, each from a sample whose line angle, top line angle and
// roll step are known.
TEST_F(UncalledFormTest, SwingPathForms) {
    Data().m_HitNum_Impact1 = 50;
    Data().m_HitNum_Impact3 = 50;
    for (int slot = 20; slot <= 80; ++slot) {
        auto& s = Put(slot);
        Line(s, 86.0f);
        s.m_Move_AngleNum.z = 2.0f;
        s.m_Move_Angle = 4.0f;
        s.m_Next_PosEx = {-0.01f, 0.0f, 0.0f};  // top line angle 0
    }
    struct Case {
        const char* name;
        void (BT_Result::*form)(_GolfLib::GolfUser&);
        float e0, e1;
    };
    for (const Case c :
         {Case{"line minus 90 around the key", &BT_Result::SwingPath_PutterHitNo1, -4.0f, -4.0f},
          Case{"half the top line angles", &BT_Result::SwingPath_DriverHitNo1, 0.0f, 0.0f},
          Case{"line less 85, scaled", &BT_Result::SwingPath_DriverHitYes2, 0.75f, 3.45f},
          Case{"line less the reference", &BT_Result::SwingPath_DriverHitYes3, 6.0f, -2.0f},
          Case{"mean line, right-handed", &BT_Result::SwingPath_DriverHitYes4, 6.0f, -6.12f},
          Case{"mean line, half step", &BT_Result::SwingPath_DriverHitYes5, 6.0f, 4.0f},
          Case{"from the key's line", &BT_Result::SwingPath_DriverHitYes6, 6.0f, 4.0f}}) {
        R().m_SwingPath_ClubDir = {99.0f, 99.0f};
        (R().*c.form)(User());
        EXPECT_NEAR(R().m_SwingPath_ClubDir[0], c.e0, 1e-3f) << c.name;
        EXPECT_NEAR(R().m_SwingPath_ClubDir[1], c.e1, 1e-3f) << c.name;
    }
    // Left-handed, the fourth form's second entry is three roll steps less the first.
    User().m_Batter_Right = false;
    R().SwingPath_DriverHitYes4(User());
    EXPECT_NEAR(R().m_SwingPath_ClubDir[1], 0.0f, 1e-3f);
    EXPECT_NEAR(Data().m_LogReturn2, 0.0f, 1e-6f);
    // The face-turn path from the impact key: yaw plus roll since the address.
    Put(50).m_ReadyInfo_AngleNum = {0.0f, 1.0f, 2.0f};
    R().SwingPath_PutterHitYes1(User());
    EXPECT_NEAR(R().m_SwingPath_ClubDir[0], 3.0f, 1e-5f);
    EXPECT_NEAR(R().m_SwingPath_ClubDir[1], -6.0f, 1e-5f);
    // The turned-frame form: a club direction along the left axis two samples before.
    User().m_Batter_Right = true;
    Put(48).m_Next_Pos = {1.0f, 0.0f, 0.0f};
    R().SwingPath_DriverHitYes1(User());
    EXPECT_NEAR(R().m_SwingPath_ClubDir[0], 0.0f, 1e-3f);
    EXPECT_NEAR(R().m_SwingPath_ClubDir[1], 3.0f, 1e-3f);
    // The mode selectors.
    Data().m_BallHit_Mode = true;
    R().SwingPath_Driver(User());
    EXPECT_NEAR(R().m_SwingPath_ClubDir[0], 6.0f, 1e-3f);
    Data().m_BallHit_Mode = false;
    Data().m_HitNum_Angle = 50;
    R().SwingPath_DriverHitNo3(User());
    const std::array<float, 2> third = R().m_SwingPath_ClubDir;
    R().SwingPath_PutterHitNo2(User());
    EXPECT_EQ(R().m_SwingPath_ClubDir, third);
    R().SwingPath_Putter(User());
    EXPECT_EQ(R().m_SwingPath_ClubDir, third);
}

// Face forms without a caller.
TEST_F(UncalledFormTest, ClubFaceForms) {
    Data().m_HitNum_UpDown = 50;
    Data().m_HitNum_Impact1 = 50;
    R().m_Angle_Side = 2.0f;
    // Rolls: 4 at +5..+7 (two smallest 4 and 4), -6 at +13..+15, 1 at -5..-1.
    for (int k = -5; k <= 15; ++k) {
        Roll(Put(50 + k), k >= 13 ? -6.0f : (k >= 5 ? 4.0f : 1.0f));
        Line(Put(50 + k), 96.0f);
    }
    Data().m_Ready_Pos.Set({0.0f, 0.0f, 1.0f});
    R().SwingClub_DriverHitNo_RunYes(User());
    EXPECT_NEAR(R().m_SwingPath_ClubRot[0], -2.8f, 1e-4f);
    EXPECT_NEAR(R().m_SwingPath_ClubRot[1], 2.0f, 1e-6f);
    EXPECT_NEAR(R().m_SwingPath_ClubRot[2], 4.2f, 1e-4f);
    R().SwingClub_DriverHitNo_RunNo(User());
    EXPECT_NEAR(R().m_SwingPath_ClubRot[0], -0.7f, 1e-4f);
    EXPECT_NEAR(R().m_SwingPath_ClubRot[2], -0.7f, 1e-4f);
    R().SwingClub_DriverHitNo_RunNo1(User());
    EXPECT_NEAR(R().m_SwingPath_ClubRot[0], -3.3f, 1e-3f);
    EXPECT_NEAR(R().m_SwingPath_ClubRot[2], -3.3f, 1e-3f);
    // The selector: a slow swing reads after the lowest point, a LOW full swing the travel.
    R().m_Speed_Angle = 2.0f;
    R().SwingClub_DriverHitNo(User());
    EXPECT_NEAR(R().m_SwingPath_ClubRot[0], -2.8f, 1e-4f);
    R().m_Speed_Angle = 5.0f;
    User().m_Level = 0;
    R().SwingClub_DriverHitNo(User());
    EXPECT_NEAR(R().m_SwingPath_ClubRot[0], -3.3f, 1e-3f);
    User().m_Level = 2;
    R().SwingClub_DriverHitNo(User());
    EXPECT_NEAR(R().m_SwingPath_ClubRot[0], -0.7f, 1e-4f);
    // Two samples around the impact: the empty-swing correction less 0.8 of the face turn.
    Option().m_AngleCorrection_HitNo_Putter = 10;
    Put(48).m_ReadyInfo_AngleNum = {0.0f, 1.0f, 1.5f};
    R().SwingClub_PutterHitNo1(User());
    EXPECT_NEAR(R().m_SwingPath_ClubRot[0], 1.0f - 2.0f, 1e-5f);
    EXPECT_NEAR(R().m_SwingPath_ClubRot[2], 1.0f, 1e-5f);
    Data().m_HitNum_Impact1 = 70;
    R().SwingClub_PutterHitNo1(User());
    EXPECT_EQ(R().m_SwingPath_ClubRot, (std::array<float, 3>{2.0f, 2.0f, 2.0f}));
    // The mode selectors.
    Data().m_HitNum_Angle = 50;
    Data().m_BallHit_Mode = false;
    R().SwingClub_Driver(User());
    const std::array<float, 3> empty = R().m_SwingPath_ClubRot;
    R().SwingClub_DriverHitNo2(User());
    EXPECT_EQ(R().m_SwingPath_ClubRot, empty);
}

// Tempo forms without a caller and the direction table.
TEST_F(UncalledFormTest, TempoFormsAndTable) {
    R().SwingTempo_TableDataClear();
    for (int i = 0; i < 12; ++i) {
        R().SwingTempo_TableSlotNext();
        R().SwingTempo_TableDataAdd(i < 9 ? 1 : -1);
    }
    EXPECT_EQ(R().m_SwingTempo_TableSlot, 2);
    EXPECT_EQ(R().SwingTempo_TableDataCount(1), 7);
    EXPECT_EQ(R().SwingTempo_TableDataCount(-1), 3);

    // A back-swing from 300 to a top at 400 and a down-swing to the impact at 500.
    Data().m_HitNum_Impact1 = 500;
    for (int slot = 250; slot <= 500; ++slot) {
        auto& s = Put(slot);
        const bool back = slot <= 400;
        const float t =
            back ? static_cast<float>(std::max(slot - 300, 0)) : static_cast<float>(500 - slot);
        s.m_ReadyInfo_Angle = t * 0.5f;
        s.m_ReadyInfo_AngleNum.y = t * 0.5f;
        s.m_Move_Angle = slot < 300 || slot == 400 ? 0.0f : 0.5f;
        s.m_Move_AngleNum.y = slot < 300 ? 0.0f : (back ? -0.5f : 0.5f);
    }
    R().SwingTempo_Putter(User());
    EXPECT_TRUE(R().m_SwingTempo_Check1);
    EXPECT_EQ(R().m_SwingTempo_Slot1, 400);
    EXPECT_EQ(R().m_SwingTempo_Count1, 100);
    EXPECT_TRUE(R().m_SwingTempo_Check2);
    EXPECT_EQ(R().m_SwingTempo_Slot2, 299);  // still and near the address
    EXPECT_EQ(R().m_SwingTempo_Count2, 10 + 91);

    R().SwingTempo_Putter2(User());
    EXPECT_EQ(R().m_SwingTempo_Slot1, 400);
    EXPECT_EQ(R().m_SwingTempo_Count1, 40 + 96);
    EXPECT_EQ(R().m_SwingTempo_Slot2, 299);
    EXPECT_EQ(R().m_SwingTempo_Count2, 40 + 97);

    R().SwingTempo_Putter3(User());
    EXPECT_TRUE(R().m_SwingTempo_Check1);
    EXPECT_EQ(R().m_SwingTempo_Slot1, 389);
    EXPECT_TRUE(R().m_SwingTempo_Check2);
    EXPECT_EQ(R().m_SwingTempo_Slot2, 298);

    // Without a top the walks end at once: only the start values.
    Data().Move_GetData(490)->m_ShotNum = 1;
    R().SwingTempo_Putter(User());
    EXPECT_FALSE(R().m_SwingTempo_Check1);
    EXPECT_FALSE(R().m_SwingTempo_Check2);
    EXPECT_EQ(R().m_SwingTempo_Slot1, 500);

    R().m_SwingBack_Use = true;
    R().SwingBack_Putter(User());
    EXPECT_TRUE(R().m_SwingBack_Use);
}

// The swing line from the back-swing start to the impact, turned by minus the address yaw.
TEST_F(UncalledFormTest, SwingLine) {
    Data().m_Ready_PitchYawRoll.Set({0.0f, 90.0f, 0.0f});
    Data().m_HitNum_Impact3 = 105;
    for (int slot = 100; slot <= 110; ++slot) {
        Put(slot).m_Next_Quaternion = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    }
    R().m_SwingTempo_Check2 = false;
    R().SwingClubLine(User());
    EXPECT_FALSE(Data().m_LineUse);
    EXPECT_TRUE(Data().m_LineList.empty());
    R().m_SwingTempo_Check2 = true;
    R().m_SwingTempo_Slot2 = 100;
    R().SwingClubLine(User());
    EXPECT_TRUE(Data().m_LineUse);
    ASSERT_EQ(Data().m_LineList.size(), 6u);
    const Vector3 p = Data().m_LineList[3].m_Pos1;
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p.z, -1.0f, 1e-5f);
    EXPECT_EQ(Data().m_LineList[3].m_ArmSpace, 1.0f);
}

// Readings without a caller: the levelled pair and the turn-and-step reading.
TEST_F(UncalledFormTest, LevelledAndStepReadings) {
    _GolfLib::GolfQuatData p;
    // A club that only pitched up by 5 from an address pitch of -45 reads no side angle.
    Data().m_Ready_PitchYawRoll.Set({-45.0f, 0.0f, 0.0f});
    p.m_Ready_Quaternion = Quaternion::Euler(-45.0f, 0.0f, 0.0f);
    p.m_Next_Quaternion = Quaternion::Euler(-40.0f, 0.0f, 0.0f);
    p.m_Next_PitchYawRoll = {-40.0f, 0.0f, 0.0f};
    p.m_ReadyInfo_AngleNum = {5.0f, 0.0f, 0.0f};
    EXPECT_NEAR(R().AngleSide_Driver_HitYes_Test03(User(), Option(), p), 0.0f, 1e-3f);
    EXPECT_NEAR(R().AngleSide_Driver_HitYes_Test04(User(), Option(), p), 0.0f, 1e-3f);
    // One that rolled its face by -4 reads about +4: the levelling tilts the roll slightly.
    p.m_Next_Quaternion = Quaternion::Euler(-45.0f, 0.0f, -4.0f);
    p.m_Next_PitchYawRoll = {-45.0f, 0.0f, -4.0f};
    p.m_ReadyInfo_AngleNum = {0.0f, 0.0f, -4.0f};
    const float t03 = R().AngleSide_Driver_HitYes_Test03(User(), Option(), p);
    const float t04 = R().AngleSide_Driver_HitYes_Test04(User(), Option(), p);
    EXPECT_NEAR(t03, 4.0f, 0.2f);
    EXPECT_NEAR(t04, 4.0f, 0.2f);
    EXPECT_NEAR(R().AngleSide_Driver_HitYes_Test05(User(), Option(), p), (t03 + t04) * 0.5f, 1e-5f);
    struct Case {
        float y, z, step, value;
    };
    for (const Case c : {Case{2.0f, -7.0f, 0.0f, 5.0f}, Case{-4.0f, 4.0f, 0.0f, 0.0f},
                         Case{4.0f, 4.0f, -3.0f, -8.0f}, Case{4.0f, 4.0f, 3.0f, -11.0f},
                         Case{-4.0f, -4.0f, 3.0f, 5.0f}}) {
        p.m_ReadyInfo_AngleNum = {0.0f, c.y, c.z};
        p.m_Move_AngleNum.y = c.step;
        EXPECT_NEAR(R().AngleSide_Driver_HitYes_Test11(User(), Option(), p), c.value, 1e-5f)
            << c.y << " " << c.z << " " << c.step;
    }
}

TEST_F(UncalledFormTest, PutterConstants) {
    R().m_Angle_Front = 5.0f;
    R().m_Spin_Back = 5.0f;
    R().m_Spin_Side = 5.0f;
    R().AngleFront_Putter(User());
    R().SpinBack_Putter(User());
    R().SpinSide_Putter(User());
    EXPECT_EQ(R().m_Angle_Front, 0.0f);
    EXPECT_EQ(R().m_Spin_Back, 0.0f);
    EXPECT_EQ(R().m_Spin_Side, 0.0f);
    Club(26);
    R().m_Accuracy = -2;
    m_Random.Script({1.25});
    R().AngleFront_DriverRunNo(User());
    EXPECT_NEAR(R().m_Angle_Front, 21.25f, 1e-5f);
}

}  // namespace
