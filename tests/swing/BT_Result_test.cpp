#include "swing/BT_Result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "model/GolfDocment.h"
#include "model/GolfSenData.h"
#include "platform/core/Random.h"

namespace {

using _GolfLib::GolfDocment;
using _GolfLib::GolfQuatData;
using _GolfLib::GolfSenData;
using _GolfLib::GolfUser;

constexpr int kSwing = 7;  // the swing counter of the fixture's samples

// A hand-built motion ring: every sample belongs to the current swing and is neutral (steady,
// at the address direction, no movement) until a test shapes the samples it is about.
class ResultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GolfDocment::Reset();
        Data().m_ShotCount = kSwing;
        Data().m_BallHit_Mode = true;
        for (int i = 0; i < GolfSenData::kMoveDataCount; ++i) {
            GolfQuatData& s = *Data().Move_GetData(i);
            s.m_ShotNum = kSwing;
            s.m_ShotState = 3;
            s.m_Move_AngleRatio = 1.0f;
            s.m_Next_Pos = {0.0f, 0.5f, -1.0f};
        }
        User().m_BallData.m_Club = 51;
        m_Result.m_SenData = &Data();
        m_Result.m_ClubNum = 51;
        m_Result.m_ClubPutter = true;
    }
    void TearDown() override { GolfDocment::Reset(); }

    static GolfSenData& Data() { return GolfDocment::m_SenData; }
    static GolfUser& User() { return GolfDocment::gUser.m_UserData[0]; }
    static GolfQuatData& At(int slot) {
        return *Data().Move_GetData(GolfSenData::Move_GetRangeSlot(slot));
    }
    // A sample whose rotation since the address has the given roll, in degrees.
    static void Roll(int slot, float roll) {
        At(slot).m_ReadyInfo_Quaternion = Quaternion::Euler(0.0f, 0.0f, roll);
    }

    RandomSource m_Random{1};
    BT_Result m_Result{m_Random};
};

TEST_F(ResultTest, ConstructionDefaults) {
    RandomSource random{2};
    const BT_Result r{random};
    EXPECT_EQ(r.m_Accuracy_BallSpeed, 1.0f);
    EXPECT_EQ(r.m_Accuracy_AngleFront, 1.0f);
    EXPECT_EQ(r.m_Accuracy_SpinSide, 1.0f);
    EXPECT_EQ(r.m_Speed_Angle, 0.0f);
    EXPECT_FALSE(r.m_CheckImpact);
    EXPECT_EQ(r.m_SwingTempo_TableData, (std::array<int, 10>{}));
}

// The putter's speed window takes the mean of its steady samples (both ends steady), else the
// first angle not above 1.1 walking back; with neither the swing has no usable impact and the
// previous speed is left alone.
TEST_F(ResultTest, PutterBallHitSpeedAngle) {
    struct Case {
        std::vector<float> ratios;  // impact, impact - 1, ...
        std::vector<float> angles;
        float expected;
        bool found;
    };
    const Case cases[] = {
        {{0.95f, 1.20f, 1.10f}, {2.0f, 9.0f, 3.0f}, 2.5f, true},
        {{0.90f, 1.30f, 1.30f}, {2.0f, 9.0f, 3.0f}, 2.0f, true},
        {{2.0f, 2.0f, 2.0f, 2.0f}, {5.0f, 4.0f, 1.1f, 0.8f}, 1.1f, true},
        {{0.89f, 1.11f, 1.5f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 0.5f},
         {5.0f, 4.0f, 3.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 0.5f},
         -1.0f,
         false},
    };
    for (const Case& c : cases) {
        SetUp();
        Data().m_HitNum_Impact1 = 3;  // the window reaches back across the ring's wrap
        for (std::size_t i = 0; i < c.ratios.size(); ++i) {
            At(3 - static_cast<int>(i)).m_Move_AngleRatio = c.ratios[i];
            At(3 - static_cast<int>(i)).m_Move_Angle = c.angles[i];
        }
        m_Result.m_Speed_Angle = -1.0f;
        m_Result.m_CheckImpact = true;
        m_Result.SpeedAngle_Putter_HitYes1(User());
        EXPECT_FLOAT_EQ(m_Result.m_Speed_Angle, c.expected) << c.angles[0];
        EXPECT_EQ(m_Result.m_CheckImpact, c.found) << c.angles[0];
    }
}

TEST_F(ResultTest, PutterEmptySwingSpeedAngle) {
    Data().m_HitNum_Angle = 100;
    for (int k = -2; k <= 2; ++k) {
        At(100 + k).m_Move_AngleRatio = 2.0f;
        At(100 + k).m_Move_Angle = 10.0f + static_cast<float>(k);
    }
    At(102).m_Move_AngleRatio = 1.0f;  // only the fallback window's end is steady
    m_Result.m_CheckImpact = true;
    m_Result.SpeedAngle_Putter_HitNo2(User());
    EXPECT_FLOAT_EQ(m_Result.m_Speed_Angle, 12.0f);
    At(99).m_Move_AngleRatio = 0.9f;
    At(101).m_Move_AngleRatio = 1.1f;
    m_Result.SpeedAngle_Putter_HitNo2(User());
    EXPECT_FLOAT_EQ(m_Result.m_Speed_Angle, 10.0f);
    EXPECT_TRUE(m_Result.m_CheckImpact);
}

TEST_F(ResultTest, PutterLadderAtItsThresholds) {
    const std::pair<float, float> cases[] = {{0.0f, 0.80f},  {1.99f, 0.80f}, {2.0f, 0.81f},
                                             {2.19f, 0.81f}, {2.2f, 0.82f},  {4.0f, 0.91f},
                                             {5.79f, 0.99f}, {5.8f, 1.00f},  {100.0f, 1.00f}};
    for (const auto& [x, f] : cases) {
        EXPECT_NEAR(BT_Result::SpeedLadder_Putter(x), f, 1e-6f) << x;
    }
    for (std::size_t k = 0; k < BT_Result::kPutterLadder.size(); ++k) {
        const float t = BT_Result::kPutterLadder[k];
        EXPECT_NEAR(t, 2.0f + 0.2f * static_cast<float>(k), 1e-5f);
        EXPECT_NEAR(BT_Result::SpeedLadder_Putter(t), 0.81f + 0.01f * static_cast<float>(k), 1e-6f);
        EXPECT_NEAR(BT_Result::SpeedLadder_Putter(std::nextafter(t, 0.0f)),
                    0.80f + 0.01f * static_cast<float>(k), 1e-6f);
    }
}

// Ball speed 4.186 from 0.4, capped at 30; the launch speed takes the green and, for empty
// swings only, the distance factor; a putt's extended ball speed is 0 whatever came before,
// so its club speed is 0 while its draw is still made.
TEST_F(ResultTest, PutterBallAndLaunchSpeeds) {
    struct Case {
        float speedAngle;
        bool hit;
        int green;
        int distance;
        float ball;
        float world;
    };
    const Case cases[] = {
        {0.4f, true, 4, 50, 4.186f, 3.64f},          {0.4f, false, 4, 50, 4.186f, 1.82f},
        {0.4f, true, 1, 100, 4.186f, 3.64f * 0.55f}, {3.0f, true, 4, 100, 30.0f, 30.0f},
        {3.0f, true, 7, 100, 30.0f, 30.0f},
    };
    for (const Case& c : cases) {
        Data().m_BallHit_Mode = c.hit;
        GolfDocment::gOption.m_GreenSpeed = c.green;
        GolfDocment::gOption.m_DistanceFactor_HitNo_Putter = c.distance;
        m_Result.m_Speed_Angle = c.speedAngle;
        m_Result.m_SpeedEx_Ball = 44.0f;
        m_Random.Script({1.03});
        m_Result.SpeedBall_Putter(User());
        m_Result.SpeedBallEx_Putter(User());
        EXPECT_NEAR(m_Result.m_Speed_Ball, c.ball, 1e-4f) << c.speedAngle << c.hit << c.green;
        EXPECT_NEAR(m_Result.m_SpeedEx_World, c.world, 1e-4f) << c.speedAngle << c.hit;
        EXPECT_EQ(m_Result.m_SpeedEx_Ball, 0.0f);
        EXPECT_EQ(m_Result.m_SpeedEx_Club, 0.0f);
        EXPECT_EQ(m_Random.ScriptedLeft(), 0);
    }
}

// A running approach: the club stays below 90 degrees from its address direction over the 50
// samples up to the fastest one; only the full-swing clubs can make one.
TEST_F(ResultTest, RunningApproach) {
    Data().m_HitNum_Speed = 20;
    At(20 - 50).m_ReadyInfo_Angle = 120.0f;  // before the window
    At(21).m_ReadyInfo_Angle = 120.0f;       // after it
    struct Case {
        int club;
        float largest;
        bool run;
    };
    for (const Case& c : {Case{1, 89.9f, true}, Case{43, 89.9f, true}, Case{27, 90.0f, false},
                          Case{51, 10.0f, false}}) {
        User().m_BallData.m_Club = c.club;
        At(20 - 49).m_ReadyInfo_Angle = c.largest;
        m_Result.RunApproach(User());
        EXPECT_EQ(m_Result.m_RunApproach, c.run) << c.club << " " << c.largest;
    }
}

TEST_F(ResultTest, ExtendedClubSpeedDrawsByClass) {
    Random::Script({0.5});  // the process-wide source is not the analysis' one
    struct Case {
        int club;
        double draw;
        float lo;
    };
    for (const Case& c : {Case{1, 0.0, 1.45f}, Case{13, 0.0, 1.36f}, Case{25, 0.0, 1.30f},
                          Case{41, 0.0, 1.01f}, Case{51, 0.0, 1.01f}, Case{1, 9.0, 1.49f},
                          Case{13, 9.0, 1.40f}, Case{25, 9.0, 1.34f}, Case{51, 9.0, 1.05f}}) {
        User().m_BallData.m_Club = c.club;
        m_Result.m_SpeedEx_Ball = 10.0f;
        m_Random.Script({c.draw});
        m_Result.SpeedBallEx_Club(User());
        EXPECT_FLOAT_EQ(m_Result.m_SpeedEx_Club, 10.0f / c.lo * 1.05f) << c.club << c.draw;
    }
    EXPECT_EQ(Random::ScriptedLeft(), 1);
    Random::ClearScript();
}

TEST_F(ResultTest, ShaftAndClubSpeed) {
    m_Result.m_Speed_Angle = 0.39f;
    m_Result.SpeedShaft(User());
    m_Result.SpeedClub(User());
    EXPECT_FLOAT_EQ(m_Result.m_Speed_Shaft, 863.6f * (0.39f * 0.2f) * 0.017453292f);
    EXPECT_FLOAT_EQ(m_Result.m_Speed_Club, m_Result.m_Speed_Shaft * 1.2f);
}

// The putter side angle: level factor, clamp, 0.3 towards zero, then below 0.1 is 0.
TEST_F(ResultTest, PutterSideAngle) {
    struct Case {
        int level;
        float turn;  // y + z of the impact sample
        float side;
    };
    const Case cases[] = {
        {0, -10.0f, 3.7f}, {2, -10.0f, 7.7f},   {1, -0.5f, 0.3f},    {1, 0.75f, -0.15f},
        {1, -0.15f, 0.0f}, {3, -68.75f, 39.7f}, {1, 100.0f, -39.7f}, {1, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        User().m_Level = c.level;
        At(50) = At(51);
        At(50).m_ReadyInfo_AngleNum = {0.0f, c.turn * 0.25f, c.turn * 0.75f};
        Data().m_HitNum_Impact1 = 50;
        m_Result.AngleSide_Putter(User());
        EXPECT_NEAR(m_Result.m_Angle_Side, c.side, 1e-5f) << c.level << " " << c.turn;
    }
    // Raw 0.35 leaves 0.05, which is below 0.1; raw 0.3 is kept as it is.
    User().m_Level = 2;
    At(50).m_ReadyInfo_AngleNum = {0.0f, -0.4375f, 0.0f};
    m_Result.AngleSide_Putter(User());
    EXPECT_EQ(m_Result.m_Angle_Side, 0.0f);
    At(50).m_ReadyInfo_AngleNum = {0.0f, -0.375f, 0.0f};
    m_Result.AngleSide_Putter(User());
    EXPECT_NEAR(m_Result.m_Angle_Side, 0.3f, 1e-6f);
    EXPECT_NEAR(GolfDocment::m_TestLevel_Side[1].load(), -0.6f * -0.375f, 1e-6f);
}

TEST_F(ResultTest, PutterEmptySwingSideAngleAveragesThreeSamplesAfterTheAddressLine) {
    Data().m_BallHit_Mode = false;
    User().m_Level = 1;
    Data().m_HitNum_Angle = 9990;
    const float turns[] = {-4.0f, -5.0f, -6.0f};
    for (int k = 0; k < 3; ++k) {
        At(9990 + 11 + k).m_ReadyInfo_AngleNum = {0.0f, turns[k], 0.0f};
    }
    At(9990 + 10).m_ReadyInfo_AngleNum = {0.0f, 50.0f, 0.0f};
    At(9990 + 14).m_ReadyInfo_AngleNum = {0.0f, 50.0f, 0.0f};
    m_Result.AngleSide_Putter(User());
    EXPECT_NEAR(m_Result.m_Angle_Side, 2.7f, 1e-5f);
}

// The ball-hit path: mean top line angle of the five samples before impact, and three times
// the mean roll step less that; then the step's clamp and the hand's sign rule.
TEST_F(ResultTest, PutterBallHitPath) {
    Data().m_HitNum_Impact1 = 200;
    const float t = std::tan(20.0f * 3.14159265f / 180.0f);
    for (int k = 1; k <= 5; ++k) {
        GolfQuatData& s = At(200 - k);
        s.m_Prev_PosEx = {0.0f, 0.0f, 0.0f};
        s.m_Next_PosEx = {-0.01f, 0.01f * t, 0.0f};  // rising at 20 degrees to the left axis
        s.m_Move_AngleNum = {0.0f, 0.0f, 2.0f};
    }
    At(200).m_Next_PosEx = {1.0f, 1.0f, 0.0f};
    At(194).m_Move_AngleNum = {0.0f, 0.0f, 50.0f};
    m_Result.m_SwingPath_ClubDir = {};
    m_Result.SwingPath_PutterHitYes2(User());
    EXPECT_NEAR(m_Result.m_SwingPath_ClubDir[0], -20.0f, 1e-3f);
    EXPECT_NEAR(m_Result.m_SwingPath_ClubDir[1], 26.0f, 1e-3f);
}

TEST_F(ResultTest, PathClampAndHandRule) {
    struct Case {
        float a, b;
        bool right;
        float ea, eb;
    };
    const Case cases[] = {
        {55.0f, 10.0f, true, 40.0f, -10.0f},    {55.0f, 10.0f, false, 40.0f, 10.0f},
        {-55.0f, -10.0f, false, -40.0f, 10.0f}, {-55.0f, -10.0f, true, -40.0f, -10.0f},
        {5.0f, 0.0f, true, 5.0f, 0.0f},         {0.0f, -3.0f, false, 0.0f, -3.0f},
    };
    for (const Case& c : cases) {
        User().m_Batter_Right = c.right;
        m_Result.m_SwingPath_ClubDir = {c.a, c.b};
        for (float& d : m_Result.m_SwingPath_ClubDir) {
            d = std::clamp(d, -40.0f, 40.0f);
        }
        m_Result.SwingPath_Modify(User());
        EXPECT_EQ(m_Result.m_SwingPath_ClubDir[0], c.ea) << c.a << c.right;
        EXPECT_EQ(m_Result.m_SwingPath_ClubDir[1], c.eb) << c.a << c.right;
    }
}

TEST_F(ResultTest, PutterEmptySwingPathTakesTheFirstSampleTurnedAway) {
    Data().m_BallHit_Mode = false;
    Data().m_HitNum_Angle = 300;
    At(300).m_ReadyInfo_AngleNum = {0.0f, 1.0f, 2.0f};
    for (int i = 1; i <= 10; ++i) {
        At(300 + i).m_Next_PitchYawRoll = {0.0f, 350.0f + static_cast<float>(i) * 0.5f, 0.0f};
        At(300 + i).m_ReadyInfo_AngleNum = {0.0f, static_cast<float>(i), 0.0f};
    }
    At(300).m_Next_PitchYawRoll = {0.0f, 0.0f, 0.0f};
    m_Result.SwingPath_PutterHitNo2(User());
    // All ten stay within 11 degrees (the wrap of 350 is taken): the tenth is the after-sample.
    EXPECT_FLOAT_EQ(m_Result.m_SwingPath_ClubDir[0], 3.0f);
    EXPECT_FLOAT_EQ(m_Result.m_SwingPath_ClubDir[1], 10.0f - 6.0f);
    At(304).m_Next_PitchYawRoll = {0.0f, 348.9f, 0.0f};
    m_Result.SwingPath_PutterHitNo2(User());
    EXPECT_FLOAT_EQ(m_Result.m_SwingPath_ClubDir[1], 4.0f - 6.0f);
}

// The face window: r0 - r1 + side, side, r2 - r1 + side, the window edges being the first
// samples turned more than 11 degrees in yaw, or the tenth on each side.
TEST_F(ResultTest, PutterFace) {
    Data().m_HitNum_Impact1 = 400;
    m_Result.m_Angle_Side = 2.0f;
    Roll(400, -1.0f);
    Roll(397, -4.0f);
    Roll(402, 3.0f);
    At(397).m_Next_PitchYawRoll = {0.0f, 11.5f, 0.0f};
    At(402).m_Next_PitchYawRoll = {0.0f, -12.0f, 0.0f};
    At(396).m_Next_PitchYawRoll = {0.0f, 30.0f, 0.0f};
    Roll(396, 20.0f);
    m_Result.SwingClub_PutterHitYes1(User());
    EXPECT_NEAR(m_Result.m_SwingPath_ClubRot[0], 5.0f, 1e-3f);
    EXPECT_NEAR(m_Result.m_SwingPath_ClubRot[1], 2.0f, 1e-6f);
    EXPECT_NEAR(m_Result.m_SwingPath_ClubRot[2], -2.0f, 1e-3f);

    // Nothing turns far enough before the key: the tenth sample before it is the edge.
    At(397).m_Next_PitchYawRoll = {0.0f, 11.0f, 0.0f};
    At(396).m_Next_PitchYawRoll = {0.0f, 0.0f, 0.0f};
    Roll(390, -6.0f);
    m_Result.SwingClub_PutterHitYes1(User());
    EXPECT_NEAR(m_Result.m_SwingPath_ClubRot[0], 7.0f, 1e-3f);

    // A key sample of another swing leaves the cleared entries.
    At(400).m_ShotNum = kSwing - 1;
    m_Result.m_SwingPath_ClubRot = {};
    m_Result.SwingClub_PutterHitYes1(User());
    EXPECT_EQ(m_Result.m_SwingPath_ClubRot, (std::array<float, 3>{}));
}

TEST_F(ResultTest, BallHitAccuracyBands) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float p;
        int accuracy;
        float angleFront;
    };
    const Case cases[] = {{12.1f, 4, 0.92f}, {12.0f, 3, 0.94f}, {9.5f, 1, 0.98f},
                          {8.0f, -1, 1.02f}, {8.01f, 0, 1.0f},  {6.5f, -1, 1.02f},
                          {4.0f, -4, 1.08f}, {4.5f, -3, 1.06f}, {nan, -4, 1.08f}};
    Data().m_HitNum_Impact1 = 600;
    for (const Case& c : cases) {
        At(600).m_ReadyInfo_AngleNum = {c.p, 0.0f, 0.0f};
        m_Result.Accuracy_DriverHitYes1(User());
        EXPECT_EQ(m_Result.m_Accuracy, c.accuracy) << c.p;
        EXPECT_FLOAT_EQ(m_Result.m_Accuracy_AngleFront, c.angleFront) << c.p;
        EXPECT_EQ(m_Result.m_Accuracy_BallSpeed, 1.0f);
        EXPECT_EQ(Data().m_BallHit_Accuracy.load(), c.accuracy);
    }
}

TEST_F(ResultTest, EmptySwingAccuracyBands) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float p;
        int accuracy;
        float ball, front, spin;
    };
    const Case cases[] = {{100.0f, 9, 0.8f, 0.1f, 0.1f}, {20.0f, 8, 0.8f, 0.2f, 0.1f},
                          {4.1f, 1, 1.0f, 0.99f, 1.0f},  {4.0f, 0, 1.0f, 1.0f, 1.0f},
                          {-1.9f, 0, 1.0f, 1.0f, 1.0f},  {-2.0f, -1, 1.0f, 1.01f, 1.0f},
                          {-7.0f, -3, 0.9f, 1.1f, 1.0f}, {-18.0f, -9, 0.6f, 5.0f, 0.1f},
                          {nan, 9, 0.8f, 0.1f, 0.1f}};
    Data().m_BallHit_Mode = false;
    Data().m_HitNum_UpDown = 700;
    for (const Case& c : cases) {
        for (int k = -8; k <= 8; ++k) {
            At(700 + k).m_ReadyInfo_AngleNum = {200.0f, 0.0f, 0.0f};
        }
        At(708).m_ReadyInfo_AngleNum = {c.p, 0.0f, 0.0f};
        At(691).m_ReadyInfo_AngleNum = {-50.0f, 0.0f, 0.0f};  // outside the 17 samples
        m_Result.Accuracy_DriverHitNo1(User());
        EXPECT_EQ(m_Result.m_Accuracy, c.accuracy) << c.p;
        EXPECT_FLOAT_EQ(m_Result.m_Accuracy_BallSpeed, c.ball) << c.p;
        EXPECT_FLOAT_EQ(m_Result.m_Accuracy_AngleFront, c.front) << c.p;
        EXPECT_FLOAT_EQ(m_Result.m_Accuracy_SpinSide, c.spin) << c.p;
    }
}

TEST_F(ResultTest, PutterAccuracyIsFixed) {
    m_Result.m_Accuracy = 5;
    m_Result.m_Accuracy_AngleFront = 3.0f;
    Data().m_BallHit_Accuracy = 4;
    m_Result.Accuracy(User());
    EXPECT_EQ(m_Result.m_Accuracy, 0);
    EXPECT_EQ(m_Result.m_Accuracy_AngleFront, 1.0f);
    EXPECT_EQ(Data().m_BallHit_Accuracy.load(), 0);
}

TEST_F(ResultTest, LineAngles) {
    struct Case {
        Vector3 ready, prev, next;
        float line;
    };
    const Case cases[] = {
        {{0, -0.5f, -1}, {0, 0, -1}, {0, 1, -1}, 0.0f},          // no horizontal step
        {{0, 1, 0}, {0, 0, -1}, {1, 0, -1}, 0.0f},               // vertical address
        {{0, -0.5f, -1}, {0, 0, -1}, {0.00001f, 0, -1}, 0.0f},   // too short a step
        {{0, -0.5f, -1}, {0, 0, -1}, {0.00002f, 0, -1}, 90.0f},  // a full one
        {{0, -0.5f, -1}, {0, 0, -1}, {0, 0, -2}, 0.0f},          // along the address
        {{0, -0.5f, -1}, {0, 0, -1}, {0, 0, 0}, 180.0f},         // against it
    };
    for (const Case& c : cases) {
        GolfQuatData s;
        s.m_Ready_Pos = c.ready;
        s.m_Prev_Pos = c.prev;
        s.m_Next_Pos = c.next;
        EXPECT_NEAR(BT_Result::LineAngleOf(s), c.line, 0.01f) << c.next.x;
    }
    struct Top {
        float dx, dy, top;
    };
    for (const Top& c : {Top{-1, 0, 0}, Top{1, 0, 180}, Top{0, -1, 90}, Top{0, 1, -90},
                         Top{-1, 1, -45}, Top{0, 0, 0}}) {
        GolfQuatData s;
        s.m_Prev_PosEx = {0.5f, 0.5f, 0.3f};
        s.m_Next_PosEx = {0.5f + c.dx, 0.5f + c.dy, -0.3f};
        EXPECT_NEAR(BT_Result::LineAngleTopOf(s), c.top, 1e-3f) << c.dx << c.dy;
    }
}

TEST_F(ResultTest, LineTablesCentreOnTheFormsKeySample) {
    // Each sample's top line angle says where it lies: slot s steps down at s / 100 degrees.
    for (int slot = 9990; slot <= 10020; ++slot) {
        const int ring = GolfSenData::Move_GetRangeSlot(slot);
        const float a = static_cast<float>(ring % 100) * 3.14159265f / 180.0f;
        At(ring).m_Prev_PosEx = {};
        At(ring).m_Next_PosEx = {-std::cos(a), -std::sin(a), 0.0f};
    }
    Data().m_HitNum_Impact1 = 5;
    Data().m_HitNum_Angle = 500;
    Data().m_ImpactUse = false;
    m_Result.LineAngleTop(User());
    EXPECT_NEAR(Data().m_LineAngleTop[0], 95.0f, 1e-3f);
    EXPECT_NEAR(Data().m_LineAngleTop[4], 99.0f, 1e-3f);
    EXPECT_NEAR(Data().m_LineAngleTop[5], 0.0f, 1e-3f);
    EXPECT_NEAR(Data().m_LineAngleTop[10], 5.0f, 1e-3f);
    EXPECT_NEAR(Data().m_LineAngleTop[19], 14.0f, 1e-3f);
    // Samples not of this swing keep the cleared entry.
    At(9999).m_ShotState = -1;
    At(0).m_ShotNum = kSwing - 1;
    m_Result.LineAngleTop(User());
    EXPECT_EQ(Data().m_LineAngleTop[4], 0.0f);
    EXPECT_EQ(Data().m_LineAngleTop[5], 0.0f);
    EXPECT_NEAR(Data().m_LineAngleTop[3], 98.0f, 1e-3f);
}

// The putter's key samples: speed (earliest of a tie), the speed break (1.15 and 0.9 are not
// breaks) and its fallback to the fastest sample, the address-nearest sample, the lowest point.
TEST_F(ResultTest, PutterKeySamples) {
    Data().m_HitNum = 5;
    At(5 - 20).m_Move_Angle = 3.0f;
    At(5 - 21).m_Move_Angle = 9.0f;  // outside the window
    At(5 + 19).m_Move_Angle = 3.0f;
    At(5 + 20).m_Move_Angle = 9.0f;
    m_Result.SearchSpeed_Putter(User());
    EXPECT_EQ(Data().m_HitNum_Speed.load(), 9985);

    Data().m_HitNum_Speed = 100;
    At(95).m_Move_AngleRatio = 1.15f;
    At(96).m_Move_AngleRatio = 0.9f;
    At(97).m_Move_AngleRatio = 0.89f;
    m_Result.SearchImpact1_Putter_HitYes(User());
    EXPECT_EQ(Data().m_HitNum_Impact1.load(), 96);
    EXPECT_EQ(Data().m_HitNum_Impact2.load(), 96);
    EXPECT_TRUE(Data().m_ImpactUse.load());
    EXPECT_FLOAT_EQ(Data().m_ImpactRatio.load(), 0.89f);
    At(97).m_Move_AngleRatio = 1.0f;
    At(87).m_Move_AngleRatio = 2.0f;  // outside the window
    At(112).m_Move_AngleRatio = 2.0f;
    m_Result.SearchImpact1_Putter_HitYes(User());
    EXPECT_EQ(Data().m_HitNum_Impact1.load(), 100);
    EXPECT_FALSE(Data().m_ImpactUse.load());
    EXPECT_EQ(Data().m_ImpactRatio.load(), 1.0f);

    Data().m_HitNum = 1000;
    for (int k = -15; k <= 14; ++k) {
        At(1000 + k).m_ReadyInfo_Angle = 10.0f;
    }
    At(1000 + 14).m_ReadyInfo_Angle = 2.0f;
    At(1000 - 16).m_ReadyInfo_Angle = 1.0f;
    m_Result.SearchAngle_Putter(User());
    EXPECT_EQ(Data().m_HitNum_Angle.load(), 1014);

    At(1000 - 30).m_Next_Pos.y = -0.2f;
    At(1000 - 29).m_Next_Pos.y = -0.3f;
    At(1000 - 29).m_ReadyInfo_Angle = 40.5f;  // too far from the address
    At(1000 + 31).m_Next_Pos.y = -0.9f;
    m_Result.SearchUpDown_Putter(User());
    EXPECT_EQ(Data().m_HitNum_UpDown.load(), 971);
    for (int k = -30; k <= 30; ++k) {
        At(1000 + k).m_Next_Pos.y = 1.0f;
    }
    m_Result.SearchUpDown_Putter(User());
    EXPECT_EQ(Data().m_HitNum_UpDown.load(), 1001);
}

// An empty putter swing needs the club within 20 degrees of its address direction among the 41
// samples around the hit; ball-hit swings always pass.
TEST_F(ResultTest, EmptySwingRange) {
    Data().m_BallHit_Mode = false;
    Data().m_HitNum = 2000;
    for (int k = -21; k <= 21; ++k) {
        At(2000 + k).m_ReadyInfo_Angle = 25.0f;
    }
    At(2021).m_ReadyInfo_Angle = 0.0f;
    struct Case {
        float angle;
        bool putter;
        bool pass;
    };
    for (const Case& c : {Case{20.5f, true, false}, Case{20.0f, true, true},
                          Case{25.0f, false, true}, Case{30.5f, false, false}}) {
        At(2020).m_ReadyInfo_Angle = c.angle;
        At(1990).m_ReadyInfo_Angle = c.putter ? 25.0f : 31.0f;
        for (int k = -20; k <= 20; ++k) {
            if (k != 20) {
                At(2000 + k).m_ReadyInfo_Angle = c.putter ? 25.0f : 31.0f;
            }
        }
        m_Result.m_ClubPutter = c.putter;
        m_Result.CheckRange(User());
        EXPECT_EQ(m_Result.m_CheckRange, c.pass) << c.angle;
    }
    Data().m_BallHit_Mode = true;
    m_Result.CheckRange(User());
    EXPECT_TRUE(m_Result.m_CheckRange);
}

// The putter tempo: twelve positive yaw steps back from impact - 5 arm the walk after the
// tenth; the top is the sample where fewer than five of the last ten remain positive.
TEST_F(ResultTest, PutterTempoWalks) {
    const int impact = 5000;
    Data().m_HitNum_Impact1 = impact;
    for (int i = 5; i < 17; ++i) {
        At(impact - i).m_Move_AngleNum.y = 0.5f;
    }
    for (int i = 17; i < 60; ++i) {
        At(impact - i).m_Move_AngleNum.y = -0.5f;
        At(impact - i).m_ReadyInfo_Angle = 30.0f;
    }
    // Negative steps from impact - 17 on: after 6 of them the count of the last ten falls to 4.
    const int top = impact - 22;
    // Back-swing: from top - 5 on the yaw steps are negative (a right hand's take-away) until
    // the hold at the address, where a still sample enters the table as 0.
    for (int i = 60; i < 80; ++i) {
        At(impact - i).m_Move_AngleNum.y = 0.0f;
        At(impact - i).m_ReadyInfo_Angle = 1.0f;
    }
    m_Result.SwingTempo_Putter4(User());
    EXPECT_TRUE(m_Result.m_SwingTempo_Check1);
    EXPECT_EQ(m_Result.m_SwingTempo_Slot1, top);
    EXPECT_EQ(m_Result.m_SwingTempo_Count1, 20 + (22 - 4));
    // Back from top - 5 = impact - 27: armed after ten negative steps, the first still sample at
    // impact - 60 drops the count to 9 and lies within 20 degrees of the address.
    EXPECT_TRUE(m_Result.m_SwingTempo_Check2);
    EXPECT_EQ(m_Result.m_SwingTempo_Slot2, impact - 61);
    EXPECT_EQ(m_Result.m_SwingTempo_Count2, 30 + (61 - 27 + 1));

    // A left hand counts the other sign: the same ring never arms the down-swing walk before
    // it meets the previous swing, so neither flag is set and the back-swing is not walked.
    At(impact - 200).m_ShotNum = kSwing - 1;
    User().m_Batter_Right = false;
    for (int i = 5; i < 200; ++i) {
        At(impact - i).m_Move_AngleNum.y = 0.5f;
    }
    m_Result.SwingTempo_Putter4(User());
    EXPECT_FALSE(m_Result.m_SwingTempo_Check1);
    EXPECT_FALSE(m_Result.m_SwingTempo_Check2);
    EXPECT_EQ(m_Result.m_SwingTempo_Slot1, 0);
    EXPECT_EQ(m_Result.m_SwingTempo_Count1, 20 + 195);
    EXPECT_EQ(m_Result.m_SwingTempo_Count2, 30);
}

// The publication: every field, the side correction of the club's class in ball-hit mode only,
// then the club of the motion record and event 6.
TEST_F(ResultTest, ShotDataPublishes) {
    GolfDocment::gOption.m_AngleCorrection_HitYes_Putter = 20;
    GolfDocment::gOption.m_AngleCorrection_HitNo_Putter = 50;
    m_Result.m_Speed_Angle = 0.4f;
    m_Result.m_Speed_Shaft = 1.2f;
    m_Result.m_Speed_Club = 1.4f;
    m_Result.m_Speed_Ball = 4.0f;
    m_Result.m_SpeedEx_World = 3.5f;
    m_Result.m_Angle_Side = 3.0f;
    m_Result.m_SwingPath_ClubRot = {1.0f, 2.0f, 3.0f};
    m_Result.m_SwingPath_ClubDir = {4.0f, 5.0f};
    m_Result.m_SwingTempo_Check1 = true;
    m_Result.m_SwingTempo_Count1 = 80;
    m_Result.m_SwingTempo_Slot2 = 12;
    User().m_Batter_Right = false;
    for (const bool hit : {true, false}) {
        Data().m_BallHit_Mode = hit;
        Data().m_Event_Num1 = 0;
        GolfDocment::gShotData.m_Event = false;
        m_Result.ShotData(User());
        const _GolfLib::GolfShot& shot = GolfDocment::gShotData;
        EXPECT_TRUE(shot.m_Event.load());
        EXPECT_EQ(Data().m_Event_Num1.load(), 6);
        EXPECT_EQ(Data().m_Club.load(), 51);
        EXPECT_TRUE(shot.m_SensorOn);
        EXPECT_FALSE(shot.m_Right);
        EXPECT_EQ(shot.m_Club, 51);
        EXPECT_EQ(shot.m_HitMode, hit);
        EXPECT_FLOAT_EQ(shot.m_Angle_Side, hit ? 5.0f : 3.0f);
        EXPECT_EQ(shot.m_Speed_Angle, 0.4f);
        EXPECT_EQ(shot.m_Speed_Shaft, 1.2f);
        EXPECT_EQ(shot.m_Speed_Club, 1.4f);
        EXPECT_EQ(shot.m_Speed_Ball, 4.0f);
        EXPECT_EQ(shot.m_SpeedEx_World, 3.5f);
        EXPECT_EQ(shot.m_SwingPath_ClubRot, m_Result.m_SwingPath_ClubRot);
        EXPECT_EQ(shot.m_SwingPath_ClubDir, m_Result.m_SwingPath_ClubDir);
        EXPECT_TRUE(shot.m_SwingTempo_Check1);
        EXPECT_EQ(shot.m_SwingTempo_Count1, 80);
        EXPECT_EQ(shot.m_SwingTempo_Slot2, 12);
    }
}

TEST_F(ResultTest, AWaitingShotStaysUntouched) {
    _GolfLib::GolfShot& shot = GolfDocment::gShotData;
    shot.m_Event = true;
    shot.m_Speed_Ball = 9.0f;
    shot.m_Club = 1;
    Data().m_Club = 1;
    m_Result.m_Speed_Ball = 4.0f;
    m_Result.ShotData(User());
    EXPECT_TRUE(shot.m_Event.load());
    EXPECT_EQ(shot.m_Speed_Ball, 9.0f);
    EXPECT_EQ(shot.m_Club, 1);
    EXPECT_FALSE(shot.m_SensorOn);
    EXPECT_EQ(Data().m_Club.load(), 1);
    EXPECT_EQ(Data().m_Event_Num1.load(), 0);
}

// Set over a whole hand-built putt: the speed break gives the impact, and without one the swing
// has no usable impact; a club other than the putter is not measured.
TEST_F(ResultTest, SetAnalysesAPuttAndRejectsWhatItCannotMeasure) {
    Data().m_HitNum = 3000;
    for (int k = -20; k <= 19; ++k) {
        At(3000 + k).m_Move_Angle = 0.3f;
    }
    At(2998).m_Move_Angle = 0.4f;
    At(2999).m_Move_Angle = 0.4f;
    At(3000).m_Move_Angle = 0.4f;
    At(3001).m_Move_Angle = 0.3f;
    At(3001).m_Move_AngleRatio = 0.75f;
    m_Random.Script({1.03});
    GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::KEYBOARD;
    GolfDocment::m_TestLevel_Speed[0] = 5.0f;
    GolfDocment::m_TestLevel_Spin[2] = 5.0f;
    m_Result.Set(User());
    EXPECT_EQ(GolfDocment::m_TestLevel_Speed[0].load(), 0.0f);
    EXPECT_EQ(GolfDocment::m_TestLevel_Spin[2].load(), 0.0f);
    EXPECT_EQ(Data().m_HitNum_Speed.load(), 2998);
    EXPECT_EQ(Data().m_HitNum_Impact1.load(), 3000);
    EXPECT_EQ(Data().m_HitNum_Impact3.load(), 3000);
    EXPECT_TRUE(m_Result.CheckImpact());
    EXPECT_TRUE(m_Result.CheckRange());
    EXPECT_FLOAT_EQ(m_Result.m_Speed_Angle, 0.4f);
    EXPECT_NEAR(m_Result.m_Speed_Ball, 4.186f, 1e-4f);
    EXPECT_EQ(m_Result.m_Angle_Front, 0.0f);
    EXPECT_EQ(m_Result.m_Spin_Back, 0.0f);
    EXPECT_FALSE(m_Result.m_RunApproach);
    EXPECT_EQ(m_Random.ScriptedLeft(), 0);

    At(3001).m_Move_AngleRatio = 1.0f;
    m_Result.Set(User());
    EXPECT_FALSE(m_Result.CheckImpact());

    At(3001).m_Move_AngleRatio = 0.75f;
    User().m_BallData.m_Club = 1;
    m_Result.Set(User());
    EXPECT_FALSE(m_Result.m_ClubPutter);
    EXPECT_FALSE(m_Result.CheckImpact());
}

TEST(RandomSourceTest, InstancesAreIndependentAndScriptable) {
    RandomSource a{5};
    RandomSource b{5};
    const float first = a.Range(0.0f, 1.0f);
    b.Script({0.25});
    EXPECT_EQ(b.Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(b.Range(0.0f, 1.0f), first);  // a scripted draw leaves the state as it was
    EXPECT_EQ(a.ScriptedLeft(), 0);
    Random::Script({0.5});
    EXPECT_EQ(a.Range(0.0f, 1.0f), b.Range(0.0f, 1.0f));
    EXPECT_EQ(Random::ScriptedLeft(), 1);
    Random::ClearScript();
}

}  // namespace
