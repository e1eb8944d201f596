#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "swing/DriverRingFixture.h"

namespace {

using swing_test::DriverRingTest;
using SwingPathTest = DriverRingTest;
using SpeedTest = DriverRingTest;
using LaunchAngleTest = DriverRingTest;

constexpr float kPi = 3.14159265f;

// Ball-hit path: the mean line angle of the qualifying samples from impact back, against the
// club's reference (89 for a running approach); the second entry is its size less half the
// impact step.
TEST_F(SwingPathTest, BallHitPathTable) {
    struct Case {
        const char* name;
        int club;
        bool run;
        float jump;  // line angle of every other sample
        float yaw;   // yaw since address of every sample
        float e0, e1;
    };
    for (const Case c : {Case{"driver", 1, false, 86.0f, 0.0f, 6.0f, 1.0f},
                         Case{"running approach", 1, true, 86.0f, 0.0f, -3.0f, -2.0f},
                         Case{"every pair jumps", 1, false, 60.0f, 0.0f, 6.0f, 1.0f},
                         Case{"every yaw too far", 1, false, 86.0f, 20.5f, 6.0f, 1.0f},
                         Case{"code without reference", 30, false, 86.0f, 0.0f, 86.0f, 81.0f},
                         Case{"iron 7", 27, false, 86.0f, 0.0f, -1.0f, -4.0f}}) {
        SetUp();
        Club(c.club);
        R().m_RunApproach = c.run;
        Data().m_HitNum_Impact1 = 50;
        for (int slot = 25; slot <= 50; ++slot) {
            auto& s = Put(slot);
            Line(s, slot % 2 == 0 ? 86.0f : c.jump);
            s.m_ReadyInfo_Quaternion = Quaternion::Euler(0.0f, c.yaw, 0.0f);
        }
        Put(50).m_Move_Angle = 10.0f;
        R().SwingPath_DriverHitYes7(User());
        EXPECT_NEAR(R().m_SwingPath_ClubDir[0], c.e0, 1e-3f) << c.name;
        EXPECT_NEAR(R().m_SwingPath_ClubDir[1], c.e1, 1e-3f) << c.name;
    }
}

// Empty-swing path: the club falling before impact and rising after it, each step at 30
// degrees to the left axis: (15, 15) right-handed, (-75, -75) left-handed against the right
// axis; the pitch since the address is levelled first.
TEST_F(SwingPathTest, EmptySwingPathByHand) {
    const float c30 = std::cos(30.0f * kPi / 180.0f) * 0.01f;
    const float s30 = std::sin(30.0f * kPi / 180.0f) * 0.01f;
    for (const bool right : {true, false}) {
        SetUp();
        User().m_Batter_Right = right;
        Data().m_HitNum_Impact1 = 50;
        Put(50);
        Put(47).m_Next_PosEx = {-c30, -s30, 0.0f};
        Put(53).m_Next_PosEx = {-c30, s30, 0.0f};
        R().SwingPath_DriverHitNo2(User());
        const float expected = right ? 15.0f : -75.0f;
        EXPECT_NEAR(R().m_SwingPath_ClubDir[0], expected, 1e-3f) << right;
        EXPECT_NEAR(R().m_SwingPath_ClubDir[1], expected, 1e-3f) << right;
    }
    // A pitch of 90 since the address turns the steps out of the x-y plane's left axis.
    SetUp();
    Data().m_HitNum_Impact1 = 50;
    auto& k = Put(50);
    k.m_Next_PitchYawRoll.x = 90.0f;
    Put(47).m_Next_PosEx = {0.0f, 0.0f, 0.01f};
    R().SwingPath_DriverHitNo2(User());
    EXPECT_NEAR(std::fabs(R().m_SwingPath_ClubDir[0]), 45.0f, 1e-3f);
}

TEST_F(SwingPathTest, ClubReferenceTable) {
    struct Case {
        int club;
        float reference;
    };
    for (const Case c :
         {Case{1, 80}, Case{13, 81}, Case{15, 82}, Case{23, 85}, Case{26, 86}, Case{29, 89},
          Case{41, 89}, Case{43, 89}, Case{51, 0}, Case{30, 0}, Case{0, 0}}) {
        EXPECT_EQ(BT_Result::SwingPath_ClubReference(Option(), c.club), c.reference) << c.club;
    }
    Option().m_SpinCheck_Iron7 = 70.0f;
    EXPECT_EQ(BT_Result::SwingPath_ClubReference(Option(), 27), 70.0f);
}

// Ball speed of the other clubs: level bonus, then the slow-swing scaling (or the running
// approach's below 20), from v = 10 x speed angle for a code of the "other" row.
TEST_F(SpeedTest, BallSpeedTable) {
    struct Case {
        int level;
        bool run;
        bool hit;
        float angle;
        float ball;
    };
    for (const Case c : {Case{2, false, true, 4.0f, 40.0f}, Case{0, false, true, 3.0f, 28.08f},
                         Case{2, false, true, 3.5f, 35.0f}, Case{2, false, true, 3.4f, 30.6f},
                         Case{2, false, true, 2.5f, 21.25f}, Case{2, false, true, 2.0f, 16.0f},
                         Case{2, false, true, 1.0f, 7.5f}, Case{1, false, false, 2.0f, 13.77f},
                         Case{2, true, true, 1.9f, 13.3f}, Case{2, true, true, 2.0f, 20.0f}}) {
        SetUp();
        Club(30);
        User().m_Level = c.level;
        R().m_RunApproach = c.run;
        Data().m_BallHit_Mode = c.hit;
        R().m_Speed_Angle = c.angle;
        R().SpeedBall_Driver(User());
        EXPECT_NEAR(R().m_Speed_Ball, c.ball, 1e-3f) << c.level << c.run << c.hit << c.angle;
    }
    EXPECT_NEAR(_GolfLib::GolfDocment::m_TestLevel_Speed[0].load(), 20.8f, 1e-4f);
    EXPECT_NEAR(_GolfLib::GolfDocment::m_TestLevel_Speed[2].load(), 20.0f, 1e-4f);
}

// Extended speeds: the club's ratios (4.83 and 6.18 for a code without them), the empty
// swing's world scaling, the distance factor, the level and the slow scaling; the club speed
// divides by the class's smash draw.
TEST_F(SpeedTest, ExtendedSpeedTable) {
    struct Case {
        int club;
        bool hit;
        int level;
        float angle;
        float ball, world;
    };
    for (const Case c : {Case{30, true, 2, 10.0f, 48.3f, 61.8f},
                         Case{1, true, 2, 5.0f, 31.0f, 47.5f}, Case{1, true, 0, 5.0f, 31.0f, 49.4f},
                         Case{13, false, 2, 3.0f, 18.0f, 9.0f * 0.92f * 3.0f * 0.88f},
                         Case{43, false, 2, 3.0f, 10.5f, 4.3f * 0.96f * 0.96f * 3.0f * 0.8f},
                         Case{43, false, 2, 4.0f, 14.0f, 4.3f * 0.96f * 4.0f * 0.84f}}) {
        SetUp();
        Club(c.club);
        Data().m_BallHit_Mode = c.hit;
        User().m_Level = c.level;
        R().m_Speed_Angle = c.angle;
        m_Random.Script({1.05});
        R().SpeedBallEx_Driver(User());
        EXPECT_NEAR(R().m_SpeedEx_Ball, c.ball, 1e-3f) << c.club;
        EXPECT_NEAR(R().m_SpeedEx_World, c.world, 1e-3f) << c.club;
        EXPECT_EQ(m_Random.ScriptedLeft(), 0);
    }
    SetUp();
    Option().m_DistanceFactor_HitYes_Driver = 110;
    R().m_Speed_Angle = 5.0f;
    Data().m_BallHit_Mode = true;
    User().m_Level = 2;
    m_Random.Script({1.45});
    R().SpeedBallEx_Driver(User());
    EXPECT_NEAR(R().m_SpeedEx_Ball, 34.1f, 1e-3f);
    EXPECT_NEAR(R().m_SpeedEx_World, 52.25f, 1e-3f);
    EXPECT_NEAR(R().m_SpeedEx_Club, 34.1f / 1.45f * 1.05f, 1e-3f);
}

// Ball-hit speed angle: the first step from impact back whose ratio lies in 0.95 .. 1.05;
// none rejects the swing and keeps the speed as it was.
TEST_F(SpeedTest, BallHitSpeedAngle) {
    Data().m_HitNum_Impact1 = 50;
    for (int k = 1; k <= 9; ++k) {
        auto& s = Put(50 - k);
        s.m_Move_AngleRatio = 1.06f;
        s.m_Move_Angle = static_cast<float>(k);
    }
    Put(50).m_Move_AngleRatio = 1.0f;
    R().m_CheckImpact = true;
    R().m_Speed_Angle = 3.25f;
    R().SpeedAngle_Driver_HitYes1(User());
    EXPECT_FALSE(R().m_CheckImpact);
    EXPECT_EQ(R().m_Speed_Angle, 3.25f);
    Put(46).m_Move_AngleRatio = 1.05f;
    Put(44).m_Move_AngleRatio = 0.95f;
    R().m_CheckImpact = true;
    R().SpeedAngle_Driver_HitYes1(User());
    EXPECT_TRUE(R().m_CheckImpact);
    EXPECT_EQ(R().m_Speed_Angle, 4.0f);
}

// Empty-swing speed angle: the mean of the steady steps around the fastest sample, else the
// first steady one going back.
TEST_F(SpeedTest, EmptySwingSpeedAngle) {
    Data().m_HitNum_Speed = 50;
    for (int slot = 40; slot <= 51; ++slot) {
        auto& s = Put(slot);
        s.m_Move_AngleRatio = 1.2f;
        s.m_Move_Angle = static_cast<float>(slot - 40);
    }
    Put(49).m_Move_AngleRatio = 0.9f;
    Put(51).m_Move_AngleRatio = 1.1f;
    R().SpeedAngle_Driver_HitNo1(User());
    EXPECT_EQ(R().m_Speed_Angle, 10.0f);
    Put(49).m_Move_AngleRatio = 1.2f;
    Put(51).m_Move_AngleRatio = 1.2f;
    Put(43).m_Move_AngleRatio = 1.0f;
    R().SpeedAngle_Driver_HitNo1(User());
    EXPECT_EQ(R().m_Speed_Angle, 3.0f);
}

// Front angle: loft plus the accuracy draw, a per-club option when asked, the cap's draw, and
// never below 2.
TEST_F(LaunchAngleTest, FrontAngleTable) {
    struct Case {
        const char* name;
        int club;
        bool run;
        bool frontUse;
        std::vector<double> draws;
        float front;
    };
    for (const Case& c : {Case{"driver", 1, false, false, {0.3}, 12.3f},
                          Case{"option above the cap", 1, false, true, {0.0, 29.0}, 29.0f},
                          Case{"running iron 9", 29, true, false, {17.0}, 17.0f},
                          Case{"running unknown code", 30, true, false, {}, 2.0f},
                          Case{"wedge S option", 43, false, true, {0.0}, 40.0f}}) {
        SetUp();
        Club(c.club);
        R().m_RunApproach = c.run;
        Option().m_FrontUse = c.frontUse;
        Option().m_AngleFront_Driver = 40.0f;
        m_Random.Script(c.draws);
        R().AngleFront_Driver(User());
        EXPECT_NEAR(R().m_Angle_Front, c.front, 1e-4f) << c.name;
        EXPECT_EQ(m_Random.ScriptedLeft(), 0) << c.name;
    }
}

// The accuracy offset's range by class, read at both ends of each draw; the putter draws none.
TEST_F(LaunchAngleTest, AccuracyOffsetTable) {
    struct Case {
        int accuracy;
        float lo, hi;
    };
    for (const Case c : {Case{7, -3.0f, -2.5f}, Case{5, -3.0f, -2.5f}, Case{4, -2.5f, -2.0f},
                         Case{1, -1.0f, -0.5f}, Case{0, -0.5f, 0.5f}, Case{-1, 0.5f, 1.0f},
                         Case{-4, 2.0f, 2.5f}, Case{-5, 2.5f, 3.0f}, Case{-9, 2.5f, 3.0f}}) {
        R().m_Accuracy = c.accuracy;
        m_Random.Script({-100.0, 100.0});
        EXPECT_EQ(R().AngleFront_DriverAccuracy(User()), c.lo) << c.accuracy;
        EXPECT_EQ(R().AngleFront_DriverAccuracy(User()), c.hi) << c.accuracy;
    }
    Club(51);
    EXPECT_EQ(R().AngleFront_DriverAccuracy(User()), 0.0f);
}

// Ball-hit side angle of an iron (the default reading: minus yaw and roll since the address),
// scaled by level below 5 degrees and by 0.8 below 15, then clamped to 30.
TEST_F(LaunchAngleTest, BallHitSideTable) {
    struct Case {
        int level;
        float raw;
        float side;
    };
    for (const Case c :
         {Case{2, 4.0f, 3.2f}, Case{2, 10.0f, 8.0f}, Case{2, 20.0f, 20.0f}, Case{2, -50.0f, -30.0f},
          Case{1, 4.0f, 2.4f}, Case{0, -4.0f, -1.6f}, Case{0, 5.0f, 4.0f}, Case{0, 15.0f, 15.0f}}) {
        SetUp();
        Club(27);
        User().m_Level = c.level;
        Data().m_BallHit_Mode = true;
        Data().m_HitNum_Impact2 = 50;
        Put(50).m_ReadyInfo_AngleNum = {0.0f, -c.raw, 0.0f};
        R().AngleSide_Driver(User());
        EXPECT_NEAR(R().m_Angle_Side, c.side, 1e-4f) << c.level << " " << c.raw;
    }
}

// Empty-swing side angle: the level picks the reading and its scale.
TEST_F(LaunchAngleTest, EmptySwingSideTable) {
    struct Case {
        const char* name;
        int level;
        bool run;
        float angle;
        float side;
    };
    for (const Case c :
         {Case{"slow, AMA", 1, false, 2.5f, -0.4f}, Case{"running, PRO", 2, true, 5.0f, -0.8f},
          Case{"full, AMA", 1, false, 5.0f, -0.1f}, Case{"LOW", 0, false, 5.0f, -3.0f}}) {
        SetUp();
        User().m_Level = c.level;
        R().m_RunApproach = c.run;
        R().m_Speed_Angle = c.angle;
        Data().m_BallHit_Mode = false;
        Data().m_HitNum_UpDown = 50;
        Data().m_Ready_Pos.Set({0.0f, -0.5f, 0.5f});
        // After the lowest point: rolls 5, -3, 10 (the two smallest average 1).
        Roll(Put(59), 5.0f);
        Roll(Put(60), -3.0f);
        Roll(Put(61), 10.0f);
        // Before it: rolls 2, -1, 3 (the two smallest average 0.5).
        Roll(Put(46), 2.0f);
        Roll(Put(47), -1.0f);
        Roll(Put(48), 3.0f);
        // At the bottom the club travels 100 degrees off its address line.
        for (const int slot : {48, 49, 50}) {
            Line(Put(slot), 100.0f);
        }
        R().AngleSide_Driver(User());
        EXPECT_NEAR(R().m_Angle_Side, c.side, 1e-3f) << c.name;
    }
}

}  // namespace
