#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "swing/DriverRingFixture.h"

namespace {

using swing_test::DriverRingTest;
using SpinTest = DriverRingTest;
using ClubFaceTest = DriverRingTest;
using TempoTest = DriverRingTest;
using ImpactReadingTest = DriverRingTest;

constexpr float kPi = 3.14159265f;

// Back spin: the club's base plus the speed's draw (both x 0.15 for a running approach), with
// the floor and ceiling draws.
TEST_F(SpinTest, BackSpinTable) {
    struct Case {
        const char* name;
        int club;
        bool run;
        float ball;
        std::vector<double> draws;
        float spin;
    };
    for (const Case& c : {Case{"driver, low draw", 1, false, 70.0f, {100.0}, 3550.0f},
                          Case{"driver, high draw", 1, false, 70.0f, {110.0}, 3655.0f},
                          Case{"running wedge", 43, true, 10.0f, {100.0}, 1222.5f},
                          Case{"running wedge, high", 43, true, 10.0f, {110.0}, 1224.75f},
                          Case{"below the floor", 30, false, 70.0f, {100.0, 495.0}, 495.0f},
                          Case{"above the ceiling", 43, false, 100.0f, {100.0, 8950.0}, 8950.0f}}) {
        SetUp();
        Club(c.club);
        R().m_RunApproach = c.run;
        R().m_Speed_Ball = c.ball;
        m_Random.Script(c.draws);
        R().SpinBack_Driver(User());
        EXPECT_NEAR(R().m_Spin_Back, c.spin, 1e-2f) << c.name;
        EXPECT_EQ(m_Random.ScriptedLeft(), 0) << c.name;
    }
}

// Ball-hit side spin: the face check angle against the line angle (reduced for drivers and
// woods), then the magnitude of speed, class, club and level.
TEST_F(SpinTest, BallHitSideSpin) {
    Club(27);
    User().m_Level = 2;
    Data().m_BallHit_Mode = true;
    R().m_Speed_Ball = 40.0f;
    R().m_Angle_Side = 5.0f;
    Data().m_LineAngle[10] = 85.0f;
    R().SpinSide_Driver(User());
    EXPECT_NEAR(R().m_Spin_Side, 105.18f, 0.01f);
    // A driver's difference of 10 moves 5 toward zero; one of 4 shrinks to a tenth.
    for (const float line : {70.0f, 76.0f}) {
        SetUp();
        User().m_Level = 1;
        Data().m_BallHit_Mode = true;
        R().m_Speed_Ball = 200.0f;
        Data().m_LineAngle[10] = line;
        const float d = line == 70.0f ? 5.0f : 0.4f;
        R().SpinSide_Driver(User());
        EXPECT_NEAR(R().m_Spin_Side, -d * 0.1f * 200.0f * 0.65f * 1.02f * 43.0f * 0.45f, 0.05f);
    }
}

// The side-spin limits: above 3000 a draw below it, a small spin a draw of 20 to 50 and one of
// 0 (an unknown club gives 0) a small negative draw.
TEST_F(SpinTest, SideSpinLimits) {
    struct Case {
        const char* name;
        int club;
        float ball;
        double draw;
        float spin;
    };
    for (const Case& c :
         {Case{"zero", 1, 0.0f, -30.0, -30.0f}, Case{"unknown club", 30, 50.0f, -45.0, -45.0f},
          Case{"small", 1, 1.0f, 25.0, 25.0f}, Case{"large", 1, 350.0f, 2950.0, 2950.0f},
          Case{"large negative", 1, -350.0f, -2950.0, -2950.0f}}) {
        SetUp();
        Club(c.club);
        User().m_Level = 1;
        Data().m_BallHit_Mode = false;
        R().m_Speed_Ball = c.ball;
        R().m_Angle_Side = 10.0f;
        m_Random.Script({c.draw});
        R().SpinSide_Driver(User());
        EXPECT_EQ(R().m_Spin_Side, c.spin) << c.name;
        EXPECT_EQ(m_Random.ScriptedLeft(), 0) << c.name;
    }
}

// The LOW empty swing reads the face roll at the address-line sample.
TEST_F(SpinTest, LowLevelEmptySwingFromTheRoll) {
    User().m_Level = 0;
    Data().m_BallHit_Mode = false;
    Data().m_HitNum_Angle = 50;
    Roll(Put(50), -8.0f);
    R().m_Speed_Ball = 50.0f;
    m_Random.Script({100.0});
    R().SpinSide_Driver(User());
    EXPECT_NEAR(R().m_Spin_Side, 0.7f * (4.0f * 1.5f * 100.0f * 1.0f) * 0.2f, 1e-3f);
}

TEST_F(ClubFaceTest, EmptySwingFaceIsDamped) {
    Data().m_HitNum_Angle = 50;
    FaceWindow(50, -12.0f, -2.0f, 3.0f);
    R().m_Angle_Side = 0.0f;
    R().SwingClub_DriverHitNo2(User());
    EXPECT_NEAR(R().m_SwingPath_ClubRot[0], 4.0f, 1e-4f);
    EXPECT_NEAR(R().m_SwingPath_ClubRot[1], 0.0f, 1e-4f);
    EXPECT_NEAR(R().m_SwingPath_ClubRot[2], -2.0f, 1e-4f);
}

// Ball hit: the class's side correction (none for a running approach) and the key's own roll
// step after it.
TEST_F(ClubFaceTest, BallHitFaceWithCorrection) {
    for (const bool run : {false, true}) {
        SetUp();
        Club(27);
        Option().m_AngleCorrection_HitYes_Iron = 30;
        R().m_RunApproach = run;
        R().m_Angle_Side = 1.0f;
        Data().m_HitNum_Impact3 = 50;
        FaceWindow(50, 0.0f, 0.0f, 0.0f);
        Put(50).m_Move_AngleNum.z = 0.5f;
        R().SwingClub_DriverHitYes1(User());
        EXPECT_NEAR(R().m_SwingPath_ClubRot[0], run ? 1.0f : 4.0f, 1e-4f);
        EXPECT_NEAR(R().m_SwingPath_ClubRot[1], run ? 1.0f : 4.0f, 1e-4f);
        EXPECT_NEAR(R().m_SwingPath_ClubRot[2], run ? 0.0f : 3.0f, 1e-4f);
    }
}

TEST_F(ClubFaceTest, MissingKeyLeavesZeros) {
    Data().m_HitNum_Impact3 = 50;
    R().m_Angle_Side = 3.0f;
    R().SwingClub_DriverHitYes1(User());
    R().SwingClub_DriverHitNo2(User());
    EXPECT_EQ(R().m_SwingPath_ClubRot, (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
}

TEST_F(TempoTest, BackSwingClassTables) {
    struct Case {
        bool seventy;
        int club;
        float ratio;
        int imageClass;
    };
    for (const Case c :
         {Case{true, 1, 4.7f, -2}, Case{true, 1, 4.69f, -1}, Case{true, 1, 1.9f, 2},
          Case{true, 1, 2.8f, 1}, Case{true, 15, 2.81f, 0}, Case{true, 30, 3.0f, 0},
          Case{true, 51, 9.0f, 0}, Case{true, 24, 3.19f, -1}, Case{true, 28, 1.65f, 2},
          Case{true, 42, 1.26f, 1}, Case{false, 25, 5.6f, -1}, Case{false, 13, 11.5f, -2},
          Case{false, 43, 3.5f, 1}, Case{false, 30, 2.0f, 2}}) {
        const int got = c.seventy ? BT_Result::SwingBack_GetImgNum70_Ratio(c.club, c.ratio)
                                  : BT_Result::SwingBack_GetImgNum30_Ratio(c.club, c.ratio);
        EXPECT_EQ(got, c.imageClass) << c.seventy << " " << c.club << " " << c.ratio;
    }
}

TEST_F(TempoTest, ArmSpace) {
    EXPECT_EQ(BT_Result::SwingClubLine_GetArmSpace(59.0f), 1.0f);
    EXPECT_NEAR(BT_Result::SwingClubLine_GetArmSpace(165.0f), 0.6f, 1e-6f);
    EXPECT_EQ(BT_Result::SwingClubLine_GetArmSpace(271.0f), 0.2f);
    EXPECT_EQ(BT_Result::SwingClubLine_GetArmSpace(60.0f), 0.2f);
}

// Driver tempo: walking back the angle from the address rises 10, 20, 30 and then 29: the top
// is the 29; the club stood still there; the back-swing starts where it is still again near
// the address.
TEST_F(TempoTest, DriverTempoWalks) {
    Data().m_HitNum_Impact1 = 500;
    for (int slot = 300; slot <= 500; ++slot) {
        auto& s = Put(slot);
        s.m_Move_Angle = 2.0f;
        s.m_ReadyInfo_Angle = 50.0f;
    }
    Put(490).m_ReadyInfo_Angle = 10.0f;
    Put(489).m_ReadyInfo_Angle = 20.0f;
    Put(488).m_ReadyInfo_Angle = 30.0f;
    Put(487).m_ReadyInfo_Angle = 29.0f;
    Put(484).m_Move_Angle = 0.5f;
    auto& start = Put(460);
    start.m_Move_Angle = 0.05f;
    start.m_ReadyInfo_Angle = 21.0f;
    R().SwingTempo_Driver(User());
    EXPECT_TRUE(R().m_SwingTempo_Check1);
    EXPECT_EQ(R().m_SwingTempo_Slot1, 484);
    EXPECT_EQ(R().m_SwingTempo_Count1, 20 + 3 + 3);
    EXPECT_TRUE(R().m_SwingTempo_Check2);
    EXPECT_EQ(R().m_SwingTempo_Slot2, 460);
    EXPECT_EQ(R().m_SwingTempo_Count2, 20 + 14);
    // A sample of another swing ends the walk before a top: nothing found, nothing walked on.
    Data().Move_GetData(489)->m_ShotNum = 3;
    R().SwingTempo_Driver(User());
    EXPECT_FALSE(R().m_SwingTempo_Check1);
    EXPECT_FALSE(R().m_SwingTempo_Check2);
    EXPECT_EQ(R().m_SwingTempo_Count1, 21);
    EXPECT_EQ(R().m_SwingTempo_Count2, 20);
}

// Back-swing class from the 70-degree sample (or the 30-degree one): the turn over the rise;
// no rise is infinitely flat when the club turned and gives no class threshold when it did
// not; without a sample above 30 nothing is shown.
TEST_F(TempoTest, BackSwingClassFromTheSample) {
    struct Case {
        const char* name;
        float angle;  // of the back-swing sample, degrees from the address
        float turn;   // horizontal turn of the club direction, degrees
        float rise;
        bool use;
        int imageClass;
    };
    const float t = std::tan(10.0f * kPi / 180.0f);
    for (const Case c : {Case{"ratio 4.1", 72.0f, 41.0f, t, true, -1},
                         Case{"no rise, turned", 72.0f, 41.0f, 0.0f, true, -2},
                         Case{"no rise, no turn", 72.0f, 0.0f, 0.0f, true, 2},
                         Case{"30 degrees only", 33.0f, 41.0f, t, true, -1},
                         Case{"too short", 30.0f, 40.0f, t, false, 0}}) {
        SetUp();
        R().m_SwingTempo_Check2 = true;
        R().m_SwingTempo_Slot2 = 100;
        for (int j = 0; j < 10; ++j) {
            Put(100 + j).m_ReadyInfo_Angle = 5.0f;
        }
        auto& p = Put(105);
        p.m_ReadyInfo_Angle = c.angle;
        const float r = c.turn * kPi / 180.0f;
        p.m_Ready_Pos = {0.0f, 0.0f, 1.0f};
        p.m_Next_Pos = {std::sin(r), c.rise, std::cos(r)};
        R().SwingBack_Driver(User());
        EXPECT_EQ(R().m_SwingBack_Use, c.use) << c.name;
        EXPECT_EQ(R().m_SwingBack_ImgNum, c.imageClass) << c.name;
    }
}

// Impact readings: drivers read the raw sensor whatever m_ShotType1 says; irons the reading
// m_ShotType2 picks (the default: minus yaw and roll since the address), 0 for an unknown one.
TEST_F(ImpactReadingTest, ReadingBySelection) {
    struct Case {
        int club;
        int shotType1, shotType2;
        float side;
    };
    for (const Case c : {Case{1, 0, 1, 8.0f}, Case{13, 5, 1, 8.0f}, Case{27, 0, 1, -6.5f},
                         Case{27, 0, 9, 0.0f}, Case{43, 0, 0, 4.0f}, Case{27, 0, 2, -1.25f}}) {
        SetUp();
        Club(c.club);
        Option().m_ShotType1 = c.shotType1;
        Option().m_ShotType2 = c.shotType2;
        Data().m_HitNum_Impact2 = 40;
        Data().m_HitNum_Impact3 = 50;
        for (const int slot : {40, 50}) {
            auto& p = Put(slot);
            p.m_ReadyInfo_AngleNum = {0.0f, 4.0f, 2.5f};
            Roll(p, -4.0f);
            p.m_Ready_Vector4 = {0.0f, 0.0f, 0.0f, 1.0f};
            const Quaternion q = Quaternion::Euler(-8.0f, 0.0f, 0.0f);
            p.m_Next_Vector4 = {q.x, q.y, q.z, q.w};
        }
        R().AngleSide_Driver_HitYes600(User());
        EXPECT_NEAR(R().m_Angle_Side, c.side, 1e-4f) << c.club << " " << c.shotType2;
    }
    SetUp();
    Data().m_HitNum_Impact3 = 50;
    R().m_Angle_Side = 5.0f;
    R().AngleSide_Driver_HitYes600(User());
    EXPECT_EQ(R().m_Angle_Side, 0.0f);
}

// The face-vector blend: 40% of the first angle and 60% of the second, halved when both lie on
// one side.
TEST_F(ImpactReadingTest, FaceVectorBlend) {
    struct Case {
        float a1, a2, value;
    };
    for (const Case c : {Case{10.0f, 20.0f, 8.0f}, Case{-10.0f, 20.0f, 8.0f},
                         Case{10.0f, -20.0f, -8.0f}, Case{-10.0f, -20.0f, -8.0f}}) {
        _GolfLib::GolfQuatData p;
        // The left axis turned by -a about z points up by a.
        p.m_ReadyInfo_AngleNum.y = -c.a1;
        p.m_Next_PitchYawRoll.z = -c.a2;
        EXPECT_NEAR(R().AngleSide_Driver_HitYes_Test06(User(), Option(), p), c.value, 1e-3f)
            << c.a1 << " " << c.a2;
    }
}

// The travel-matched roll: the face measure nearer the travel direction.
TEST_F(ImpactReadingTest, TravelMatchedRoll) {
    _GolfLib::GolfQuatData p;
    const float a = 4.0f * kPi / 180.0f;
    p.m_Next_PosEx = {-std::cos(a), -std::sin(a), 0.0f};
    Roll(p, 3.0f);
    p.m_ReadyInfo_AngleNum = {0.0f, 2.0f, 4.0f};
    EXPECT_NEAR(R().AngleSide_Driver_HitYes_Test07(User(), Option(), p), -3.0f, 1e-4f);
    p.m_ReadyInfo_AngleNum = {0.0f, 2.0f, 2.5f};
    EXPECT_NEAR(R().AngleSide_Driver_HitYes_Test07(User(), Option(), p), -4.5f, 1e-4f);
}

// The offset reading of a ring slot: -9.84 for a right-handed player's z 2, y 1, step 5.5.
TEST_F(ImpactReadingTest, OffsetReadingOfASlot) {
    struct Case {
        bool right;
        float z, y, w, value;
    };
    for (const Case c :
         {Case{true, 2.0f, 1.0f, 5.5f, -9.84f}, Case{true, 5.0f, 0.0f, 5.0f, -2.22f},
          Case{false, 2.0f, 1.0f, 5.5f, 7.04f}, Case{true, 0.0f, 0.0f, 9.0f, -20.44f},
          Case{true, -4.0f, 1.0f, 7.0f, -12.94f}}) {
        SetUp();
        User().m_Batter_Right = c.right;
        auto& p = Put(50);
        p.m_ReadyInfo_AngleNum = {0.0f, c.y, c.z};
        p.m_Move_Angle = c.w;
        EXPECT_NEAR(R().AngleSide_Driver_HitYes_Test12(User(), Option(), 50), c.value, 1e-4f)
            << c.z << " " << c.w;
    }
    EXPECT_EQ(R().AngleSide_Driver_HitYes_Test12(User(), Option(), 10000), 0.0f);
    EXPECT_EQ(R().AngleSide_Driver_HitYes_Test12(User(), Option(), 51), 0.0f);
}

}  // namespace
