#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "swing/DriverRingFixture.h"

namespace {

using swing_test::DriverRingTest;
using KeySearchTest = DriverRingTest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Lowest club direction within 80 degrees of the address, the fastest step below 13 degrees
// (the earlier of two equal ones) and the nearest to the address, across the ring's wrap.
TEST_F(KeySearchTest, UpDownSpeedAndAngleAcrossTheWrap) {
    Data().m_HitNum = 5;
    for (int k = -40; k <= 40; ++k) {
        auto& s = Put(5 + k);
        s.m_Next_Pos = {0.0f, -0.5f, 0.5f};
        s.m_ReadyInfo_Angle = 50.0f;
        s.m_Move_Angle = 2.0f;
    }
    Put(9990).m_Next_Pos.y = -0.9f;  // lowest of the window
    auto& far = Put(9992);
    far.m_Next_Pos.y = -0.99f;
    far.m_ReadyInfo_Angle = 80.5f;   // lower still, but too far from the address
    Put(9985).m_Move_Angle = 13.0f;  // a glitch, not the fastest
    Put(9994).m_Move_Angle = 9.0f;
    Put(20).m_Move_Angle = 9.0f;
    Put(9998).m_ReadyInfo_Angle = 3.0f;
    R().SearchUpDown_Driver(User());
    R().SearchSpeed_Driver(User());
    R().SearchAngle_Driver(User());
    EXPECT_EQ(Data().m_HitNum_UpDown.load(), 9991);
    EXPECT_EQ(Data().m_HitNum_Speed.load(), 9994);
    EXPECT_EQ(Data().m_HitNum_Angle.load(), 9998);
}

// With nothing to find, each search falls back to the hit (the slot after it for the lowest
// point).
TEST_F(KeySearchTest, EmptyWindowsFallBackToTheHit) {
    Data().m_HitNum = 9999;
    R().SearchUpDown_Driver(User());
    R().SearchSpeed_Driver(User());
    R().SearchAngle_Driver(User());
    EXPECT_EQ(Data().m_HitNum_UpDown.load(), 0);
    EXPECT_EQ(Data().m_HitNum_Speed.load(), 9999);
    EXPECT_EQ(Data().m_HitNum_Angle.load(), 9999);
}

// The speed break of the ball-hit search: woods take a slow-down or a speed-up past 10%,
// irons a slow-down only; 0.9 and 1.1 themselves are no break; far samples are skipped.
TEST_F(KeySearchTest, SpeedBreakByClub) {
    struct Case {
        int club;
        float ratio;
        float angle;
        bool found;
    };
    for (const Case c :
         {Case{1, 1.11f, 10.0f, true}, Case{13, 0.89f, 10.0f, true}, Case{15, 1.1f, 10.0f, false},
          Case{27, 1.11f, 10.0f, false}, Case{27, 0.89f, 10.0f, true}, Case{43, 0.9f, 10.0f, false},
          Case{1, 0.5f, 80.5f, false}}) {
        SetUp();
        Club(c.club);
        Data().m_HitNum = 100;
        for (int k = -5; k <= 5; ++k) {
            Put(100 + k).m_Move_AngleRatio = 1.0f;
        }
        auto& s = Put(103);
        s.m_Move_AngleRatio = c.ratio;
        s.m_ReadyInfo_Angle = c.angle;
        R().SearchImpact1_Driver_HitYes(User());
        EXPECT_EQ(Data().m_HitNum_Impact1.load(), c.found ? 102 : 100) << c.club << " " << c.ratio;
        EXPECT_EQ(Data().m_ImpactUse.load(), c.found);
        EXPECT_FLOAT_EQ(Data().m_ImpactRatio.load(), c.found ? c.ratio : 1.0f);
    }
}

// The empty swing's impact: the smallest |pitch - yaw| since the address near the lowest point.
TEST_F(KeySearchTest, EmptySwingImpactNearestPitchToYaw) {
    Data().m_HitNum_UpDown = 50;
    for (int k = -20; k <= 20; ++k) {
        Put(50 + k).m_ReadyInfo_Quaternion = Quaternion::Euler(10.0f, 0.0f, 0.0f);
    }
    Put(44).m_ReadyInfo_Quaternion = Quaternion::Euler(10.0f, 9.0f, 0.0f);
    auto& far = Put(46);
    far.m_ReadyInfo_Quaternion = Quaternion::Euler(10.0f, 10.0f, 0.0f);
    far.m_ReadyInfo_Angle = 81.0f;
    Data().m_BallHit_Mode = false;
    R().SearchImpact1_Driver(User());
    EXPECT_EQ(Data().m_HitNum_Impact1.load(), 44);
    EXPECT_EQ(Data().m_HitNum_Impact2.load(), 44);
    EXPECT_FALSE(Data().m_ImpactUse.load());
}

// The first vote: among (I1, 7, 7, 9, 9, I1) each value counts twice and the tie goes to the
// value first seen latest.
TEST_F(KeySearchTest, FirstVoteTieGoesToTheLatestFirstSeen) {
    Data().m_HitNum_Impact1 = 50;
    Data().m_HitNum_ImpactSub1 = {-1, -1, -1, 50, 7, 7, 9, 9, 50, -1};
    R().SearchImpact2_DriverHitYes1_101(User());
    EXPECT_EQ(Data().m_HitNum_Impact2.load(), 9);
    Data().m_HitNum_ImpactSub1 = {-1, -1, -1, 50, 7, 7, 9, 50, 50, -1};
    R().SearchImpact2_DriverHitYes1_101(User());
    EXPECT_EQ(Data().m_HitNum_Impact2.load(), 50);
    Data().m_HitNum_ImpactSub1.fill(-1);
    R().SearchImpact2_DriverHitYes1_101(User());
    EXPECT_EQ(Data().m_HitNum_Impact2.load(), 50);
}

// The second vote sets both later impacts: code 100 with a winner, 101 and I1 without.
TEST_F(KeySearchTest, SecondVoteCodes) {
    Data().m_HitNum_Impact1 = 50;
    Data().m_HitNum_ImpactSub3 = {49, 50, 49, -1, -1, -1, -1, -1, -1, -1};
    R().SearchImpact2_DriverHitYes1_102(User());
    EXPECT_EQ(Data().m_HitNum_Impact2.load(), 49);
    EXPECT_EQ(Data().m_HitNum_Impact3.load(), 49);
    EXPECT_EQ(Data().m_HitNum_ImpactEx.load(), 100);
    Data().m_HitNum_ImpactSub3.fill(-1);
    R().SearchImpact2_DriverHitYes1_102(User());
    EXPECT_EQ(Data().m_HitNum_Impact2.load(), 50);
    EXPECT_EQ(Data().m_HitNum_Impact3.load(), 50);
    EXPECT_EQ(Data().m_HitNum_ImpactEx.load(), 101);
}

// Extremum rules on values rounded to four decimals: equal first two give I1, a strict middle
// extremum I1 - 1, anything else I1; a NaN or a missing sample leaves the entry empty.
TEST_F(KeySearchTest, ExtremumRuleTable) {
    struct Case {
        std::array<float, 3> v;
        int entry;
    };
    for (const Case c : {Case{{1.23451f, 1.23449f, 2.0f}, 50}, Case{{1.0f, 0.5f, 1.0f}, 49},
                         Case{{1.0f, 2.0f, 1.0f}, 49}, Case{{1.0f, 2.0f, 3.0f}, 50},
                         Case{{1.0f, 2.0f, 2.0f}, 50}, Case{{1.0f, kNaN, 1.0f}, -1}}) {
        SetUp();
        Data().m_HitNum_Impact1 = 50;
        Data().m_HitNum_ImpactSub3.fill(-1);
        for (int k = 0; k < 3; ++k) {
            Put(48 + k).m_Move_Angle = c.v[static_cast<std::size_t>(k)];
        }
        R().SearchImpact2_DriverHitYes1_010(User());
        EXPECT_EQ(Data().m_HitNum_ImpactSub3[0], c.entry) << c.v[0] << " " << c.v[1];
    }
    SetUp();
    Data().m_HitNum_Impact1 = 50;
    Data().m_HitNum_ImpactSub3.fill(-1);
    Put(49);
    Put(50);
    R().SearchImpact2_DriverHitYes1_010(User());
    EXPECT_EQ(Data().m_HitNum_ImpactSub3[0], -1);
}

// Jump rules: the first triple whose step after the middle is over 1.2 times as long names its
// middle sample and ratio; none names I1 with the ratio left empty.
TEST_F(KeySearchTest, JumpRuleTable) {
    struct Case {
        std::array<float, 4> m;  // at I1 - 2 to I1 + 1
        int entry;
        float ratio;
    };
    const float r2 = std::sqrt(2.0f);
    for (const Case c :
         {Case{{0.0f, 0.0f, 1.0f, 1.0f}, 49, r2}, Case{{0.0f, 0.0f, 0.0f, 1.0f}, 50, r2},
          Case{{0.0f, 1.0f, 2.0f, 3.0f}, 50, -1.0f}, Case{{0.0f, 0.0f, 0.6f, 0.6f}, 50, -1.0f}}) {
        SetUp();
        Data().m_HitNum_Impact1 = 50;
        Data().m_HitNum_ImpactSub1.fill(-1);
        Data().m_HitNum_ImpactSub2.fill(-1.0f);
        for (int k = 0; k < 4; ++k) {
            Put(48 + k).m_ReadyQuat_AngleMove2.y = c.m[static_cast<std::size_t>(k)];
        }
        R().SearchImpact2_DriverHitYes1_008(User());
        EXPECT_EQ(Data().m_HitNum_ImpactSub1[8], c.entry) << c.m[2] << " " << c.m[3];
        EXPECT_NEAR(Data().m_HitNum_ImpactSub2[8], c.ratio, 1e-5f);
    }
}

// The whole vote: every speed and acceleration jumps after I1 - 1, so the first vote takes
// I1 - 1; a driver's extremum rules then find no corner before I1 (equal first two, a steady
// rise) and the second vote takes I1 with code 100; an iron keeps the first vote, code 0.
TEST_F(KeySearchTest, WholeVoteByClub) {
    for (const int club : {1, 27}) {
        SetUp();
        Club(club);
        Data().m_HitNum_Impact1 = 50;
        for (int slot = 46; slot <= 52; ++slot) {
            auto& s = Put(slot);
            const float level = slot >= 50 ? 3.0f : 1.0f;
            s.m_Move_Angle = 5.0f + 0.1f * static_cast<float>(slot);
            s.m_Move_AngleRatio = 1.0f;
            s.m_ReadyQuat_AngleMove1 = {level, level, level};
            s.m_ReadyQuat_AngleMove2 = {level, level, level};
        }
        R().SearchImpact2_DriverHitYes1(User());
        EXPECT_EQ(Data().m_HitNum_ImpactSub1,
                  (std::array<int, 10>{-1, -1, -1, 49, 49, 49, 49, 49, 49, -1}));
        EXPECT_NEAR(Data().m_HitNum_ImpactSub2[3], std::sqrt(5.0f), 1e-5f);
        EXPECT_EQ(Data().m_HitNum_ImpactSub2[0], -1.0f);
        if (club == 27) {
            EXPECT_EQ(Data().m_HitNum_Impact2.load(), 49);
            EXPECT_EQ(Data().m_HitNum_Impact3.load(), 49);
            EXPECT_EQ(Data().m_HitNum_ImpactEx.load(), 0);
            for (const int sub : Data().m_HitNum_ImpactSub3) {
                EXPECT_EQ(sub, -1);
            }
        } else {
            EXPECT_EQ(Data().m_HitNum_ImpactSub3,
                      (std::array<int, 10>{50, 50, 50, 50, 50, 50, 50, -1, -1, -1}));
            EXPECT_EQ(Data().m_HitNum_Impact2.load(), 50);
            EXPECT_EQ(Data().m_HitNum_Impact3.load(), 50);
            EXPECT_EQ(Data().m_HitNum_ImpactEx.load(), 100);
        }
    }
}

}  // namespace
