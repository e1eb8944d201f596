/*
 * Checks the pieces a computer turn is built from, then SetPlay as a whole. Distances become
 * speeds through a table, the level bounds the random errors, and SetShot combines these into the
 * static shot fields. SetPlay draws three think delays, restarts the turn and plans a shot by the
 * flags on the user. Scripted draws are read in order and held within the range asked for, so an
 * extreme value such as 1e6 shows the upper bound. The turn's state is static and shared, so a
 * test has to set or reset what it depends on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "GateBallAITestAccess.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/Random.h"
#include "support/Harness.h"

namespace {

using namespace gateball_ai_test;

class GateBallAIFrame : public GateBallAIRecords {};

TEST_F(GateBallAIFrame, DistanceToSpeedInterpolatesAndHoldsPastTheTable) {
    struct Case {
        float dist;
        float speed;
    };
    // Between whole metres the speed is linear: 39.5 m lies halfway between 18.72 and 19.12, so
    // 18.92. Negative and NaN distances get the 0 m speed, and anything past 40 m, infinity
    // included, holds at 19.12.
    const std::vector<Case> cases = {
        {0.0f, 0.1f},
        {2.5f, 2.49f},
        {4.0f, 3.54f},
        {11.0f, 7.22f},
        {16.0f, 9.45f},
        {39.5f, 18.92f},
        {40.0f, 19.12f},
        {45.0f, 19.12f},
        {0.5f, 0.555f},
        {24.5f, 12.92f},
        {-1.0f, 0.1f},
        {1e30f, 19.12f},
        {std::numeric_limits<float>::quiet_NaN(), 0.1f},
        {std::numeric_limits<float>::infinity(), 19.12f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AIT::GetDistToSpeed(c.dist), c.speed, 1e-4f) << c.dist;
    }
    struct Row {
        int metres;
        float speed;
    };
    // By whole metres, an index outside 0 to 40 gives the last speed on both sides: -1 reads 19.12
    // here, though the distance function above answers 0.1 for -1.
    for (const Row& r : std::vector<Row>{
             {-1, 19.12f}, {0, 0.1f}, {15, 9.2f}, {25, 13.12f}, {40, 19.12f}, {41, 19.12f}}) {
        EXPECT_FLOAT_EQ(AIT::GetDistToSpeedTable(r.metres), r.speed) << r.metres;
    }
    // From 25 m on the speed grows by 0.4 a metre: 13.12 + 15 * 0.4 = 19.12 at 40 m.
    for (int m = 25; m < 40; ++m) {
        EXPECT_NEAR(AIT::GetDistToSpeedTable(m + 1) - AIT::GetDistToSpeedTable(m), 0.4f, 1e-4f)
            << m;
    }
}

TEST_F(GateBallAIFrame, LevelRandomisersDrawTheirRowsBounds) {
    struct Randomiser {
        const char* name;
        std::function<float()> draw;
        float scale;
        // Inclusive bounds at levels 1 to 5, then any other level.
        std::vector<std::pair<int, int>> rows;
    };
    // The sixth row is not always a copy of level 5: DirAngle2 falls back to -15 to 14 and
    // DirAngle3 to -3 to 2. The scale turns whole draws into degrees, metres or a factor, so 82 at
    // 0.01 is a speed factor of 0.82.
    const std::vector<Randomiser> table = {
        {"DirAngle1", AIT::DirAngle1, 0.1f, {{-7, 6}, {-6, 5}, {-5, 4}, {-4, 3}, {-3, 2}, {-3, 2}}},
        {"ShotAngle1",
         AIT::ShotAngle1,
         0.1f,
         {{-40, 39}, {-35, 34}, {-30, 29}, {-25, 24}, {-20, 19}, {-20, 19}}},
        {"DirAngle2",
         AIT::DirAngle2,
         0.1f,
         {{-25, 24}, {-20, 19}, {-15, 14}, {-10, 9}, {-5, 4}, {-15, 14}}},
        {"ShotAngle2",
         AIT::ShotAngle2,
         0.1f,
         {{-30, 29}, {-25, 24}, {-20, 19}, {-15, 14}, {-10, 9}, {-10, 9}}},
        {"DirAngle3",
         AIT::DirAngle3,
         0.1f,
         {{-50, 49}, {-40, 39}, {-30, 29}, {-20, 19}, {-10, 9}, {-3, 2}}},
        {"ShotAngle3",
         AIT::ShotAngle3,
         0.1f,
         {{-30, 29}, {-25, 24}, {-20, 19}, {-15, 14}, {-10, 9}, {-10, 9}}},
        {"DirAngle4",
         AIT::DirAngle4,
         0.1f,
         {{-11, 10}, {-9, 8}, {-7, 6}, {-5, 4}, {-3, 2}, {-3, 2}}},
        {"ShotAngle4",
         AIT::ShotAngle4,
         0.1f,
         {{-50, 49}, {-40, 39}, {-30, 29}, {-20, 19}, {-10, 9}, {-10, 9}}},
        {"ShotSpeed",
         AIT::ShotSpeed,
         0.01f,
         {{82, 117}, {86, 113}, {90, 109}, {94, 105}, {98, 101}, {98, 101}}},
        {"SearchRadius1",
         AIT::SearchRadius1,
         0.1f,
         {{25, 29}, {30, 34}, {35, 39}, {40, 44}, {45, 49}, {45, 49}}},
    };
    for (const Randomiser& r : table) {
        for (int level = 0; level <= 6; ++level) {
            GateBallAI::m_Level = level;
            const auto& row = r.rows[level >= 1 && level <= 5 ? level - 1 : 5];
            const std::string what = std::string(r.name) + " level " + std::to_string(level);
            h.ScriptRandom({-1e6, 1e6});
            EXPECT_NEAR(r.draw(), static_cast<float>(row.first) * r.scale, 1e-5f) << what;
            EXPECT_NEAR(r.draw(), static_cast<float>(row.second) * r.scale, 1e-5f) << what;
            EXPECT_EQ(Random::ScriptedLeft(), 0) << what << ": one draw each";
        }
    }
    GateBallAI::m_Level = 1;
    h.ScriptRandom({7.0});
    EXPECT_NEAR(AIT::DirAngle1(), 0.6f, 1e-6f) << "a 7 is beyond the upper bound";
}

TEST_F(GateBallAIFrame, AccuracyRollIsPreciseBelowFiveTimesTheLevel) {
    struct Case {
        int level;
        double roll;
        bool precise;
    };
    // Levels outside 1 to 5, here 0, 6 and -3, use the level 5 limit of 25, so 24 is precise and
    // 25 is not. At level 3 the limit is 15.
    const std::vector<Case> cases = {
        {3, 0, true},   {3, 14, true},  {3, 15, false},  {1, 4, true},   {1, 5, false},
        {5, 24, true},  {5, 25, false}, {0, 24, true},   {0, 25, false}, {6, 24, true},
        {6, 25, false}, {-3, 24, true}, {5, 1e6, false},
    };
    for (const Case& c : cases) {
        GateBallAI::m_Level = c.level;
        h.ScriptRandom({c.roll});
        EXPECT_EQ(AIT::Accuracy(), c.precise) << c.level << " " << c.roll;
        EXPECT_EQ(Random::ScriptedLeft(), 0);
    }
}

TEST_F(GateBallAIFrame, SetPlayStartsTheTurnFromAnyStateAndEveryBranchPlans) {
    struct Branch {
        const char* name;
        std::function<void(GolfUser&)> rule;
    };
    // With the odd slots as the computer's team, a spark number of 3 means a ball of its own side
    // and 2 an opponent. The first branch needs no flag at all.
    const std::vector<Branch> branches = {
        {"in-ball", [](GolfUser&) {}},
        {"own spark",
         [](GolfUser& u) {
             u.m_GateBall_SparkUse = true;
             u.m_GateBall_SparkNum = 3;
         }},
        {"out-ball", [](GolfUser& u) { u.m_GateBall_OutLine1 = true; }},
        {"opponent spark",
         [](GolfUser& u) {
             u.m_GateBall_SparkUse = true;
             u.m_GateBall_SparkNum = 2;
         }},
    };
    for (int state = 0; state <= 4; ++state) {
        for (const Branch& b : branches) {
            GolfDocment::Reset();
            InPlay(10);
            GolfUser& user = U(1);
            b.rule(user);
            // Leftovers of a turn already under way, which SetPlay must overwrite; 77 is a marker
            // that would show a plan left unwritten.
            GateBallAI::m_Play_State = state;
            GateBallAI::m_Play_TimeCount = 3.0f;
            GateBallAI::m_DecideNum = 77;
            // Each value lies inside its range and so comes back unchanged. The branch's own draws
            // come after these three.
            h.ScriptRandom({1.6, 1.9, 3.5});
            GateBallAI::SetPlay(m_Hole, user);
            const std::string what = std::string(b.name) + " from " + std::to_string(state);
            EXPECT_EQ(GateBallAI::m_Play_State, 1) << what;
            EXPECT_EQ(GateBallAI::m_Play_TimeCount, 0.0f) << what;
            EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck1, 1.6f) << what;
            EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck2, 1.9f) << what;
            EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck3, 3.5f) << what;
            EXPECT_NE(GateBallAI::m_DecideNum, 0) << what << ": no branch is left unplanned";
            EXPECT_NE(GateBallAI::m_DecideNum, 77) << what;
            Random::ClearScript();
        }
    }
}

TEST_F(GateBallAIFrame, ThinkDelaysSpanTheirClosedRanges) {
    InPlay(2);
    // Draws of -9 and 9 are held at the ends of the ranges: 1.5 to 2.0 for the first two delays
    // and 2.0 to 4.0 for the third.
    h.ScriptRandom({-9.0, -9.0, -9.0});
    GateBallAI::SetPlay(m_Hole, U(1));
    EXPECT_EQ(GateBallAI::m_Play_TimeCheck1, 1.5f);
    EXPECT_EQ(GateBallAI::m_Play_TimeCheck2, 1.5f);
    EXPECT_EQ(GateBallAI::m_Play_TimeCheck3, 2.0f);
    h.ScriptRandom({9.0, 9.0, 9.0});
    GateBallAI::SetPlay(m_Hole, U(1));
    EXPECT_EQ(GateBallAI::m_Play_TimeCheck1, 2.0f);
    EXPECT_EQ(GateBallAI::m_Play_TimeCheck2, 2.0f);
    EXPECT_EQ(GateBallAI::m_Play_TimeCheck3, 4.0f);
    // The delays above have used up the script, so these turns run on unscripted draws and can
    // only be checked against the ranges.
    for (int turn = 0; turn < 200; ++turn) {
        GateBallAI::SetPlay(m_Hole, U(1));
        ASSERT_GE(GateBallAI::m_Play_TimeCheck1, 1.5f);
        ASSERT_LE(GateBallAI::m_Play_TimeCheck1, 2.0f);
        ASSERT_GE(GateBallAI::m_Play_TimeCheck2, 1.5f);
        ASSERT_LE(GateBallAI::m_Play_TimeCheck2, 2.0f);
        ASSERT_GE(GateBallAI::m_Play_TimeCheck3, 2.0f);
        ASSERT_LE(GateBallAI::m_Play_TimeCheck3, 4.0f);
    }
}

TEST_F(GateBallAIFrame, StartRuleWinsOverTheSparkRule) {
    InPlay(2);
    U(0).m_GateBall_Start = true;
    // Both rules could apply to this ball. The out roll is unscripted, so either start code, 101
    // or 102, is accepted.
    U(0).m_GateBall_SparkUse = true;
    U(0).m_GateBall_SparkNum = 1;
    GateBallAI::SetPlay(m_Hole, U(0));
    EXPECT_TRUE(GateBallAI::m_DecideNum == 101 || GateBallAI::m_DecideNum == 102)
        << GateBallAI::m_DecideNum;
}

TEST_F(GateBallAIFrame, CourtAreaIncludesItsLines) {
    struct Case {
        int court;
        Vector3 p;
        bool in;
    };
    // Half sizes are 10 by 7.5 on court 0 and 12.5 by 10 on court 1; type 2 accepts the larger
    // corner too. Height plays no part: a point 50 m up still counts as inside.
    const std::vector<Case> cases = {
        {0, {10.0f, 0.0f, 7.5f}, true},    {0, {-10.0f, 0.0f, -7.5f}, true},
        {0, {10.01f, 0.0f, 0.0f}, false},  {0, {0.0f, 0.0f, -7.51f}, false},
        {1, {10.01f, 0.0f, 0.0f}, true},   {1, {12.5f, 0.0f, -10.0f}, true},
        {1, {-12.51f, 0.0f, 0.0f}, false}, {1, {0.0f, 0.0f, 10.01f}, false},
        {2, {12.5f, 0.0f, 10.0f}, true},   {0, {0.0f, 50.0f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        GolfDocment::gPlay.m_GateBall_CourtType = c.court;
        EXPECT_EQ(AIT::GetBall_FieldIn(c.p), c.in) << c.court << " " << c.p.x << "," << c.p.z;
    }
}

TEST_F(GateBallAIFrame, OwnTeamCountSeesOnlyOtherOwnBallsInPlayInTheCourt) {
    struct Case {
        const char* name;
        std::function<void(GolfUser&)> change;  // applied to the own ball of slot 3
        int count;
    };
    const std::vector<Case> cases = {
        {"in play", [](GolfUser&) {}, 1},
        {"start", [](GolfUser& u) { u.m_GateBall_Start = true; }, 0},
        {"finished", [](GolfUser& u) { u.m_GateBall_Finish = true; }, 0},
        {"out", [](GolfUser& u) { u.m_GateBall_OutLine1 = true; }, 0},
        {"out this shot", [](GolfUser& u) { u.m_GateBall_OutLine2 = true; }, 0},
        {"disabled", [](GolfUser& u) { u.m_Enable_Play = false; }, 0},
        {"beyond the line",
         [](GolfUser& u) {
             u.m_BallData.m_Shot_Pos = {10.01f, 0.0f, 0.0f};
         },
         0},
        {"on the line",
         [](GolfUser& u) {
             u.m_BallData.m_Shot_Pos = {10.0f, 0.0f, 7.5f};
         },
         1},
    };
    for (const Case& c : cases) {
        GolfDocment::Reset();
        GateBallAI::m_Team = true;
        // Slots 0 to 5 are in play and slot 5 is then switched off, so of the odd side only slot 3
        // is left beside slot 1 itself. The count is 1 or 0 by that ball alone.
        InPlay(6);
        U(5).m_Enable_Play = false;
        c.change(U(3));
        EXPECT_EQ(AIT::GetTeamMy_FieldIn(m_Hole, U(1)), c.count)
            << c.name << ": slot 1 itself and the even slots never count";
    }
    // The side counted is the one m_Team selects, whoever asks, and the asking slot is left out
    // only if it belongs to that side. Slot 0 therefore sees 4 balls and slot 1 sees 5.
    GolfDocment::Reset();
    GateBallAI::m_Team = false;
    InPlay(10);
    EXPECT_EQ(AIT::GetTeamMy_FieldIn(m_Hole, U(0)), 4) << "slots 2, 4, 6, 8";
    EXPECT_EQ(AIT::GetTeamMy_FieldIn(m_Hole, U(1)), 5) << "an opponent's count of the even";
}

TEST_F(GateBallAIFrame, GateSidesCompareXWithTheMargin) {
    // With the gate at x = 5 and a margin of 1, GetPos_GateIn2 holds for x below 4 and
    // GetPos_GateIn3 for x below 6; both limits are exclusive. The distance in z does not enter.
    const Vector3 gate = {5.0f, 0.0f, 2.0f};
    struct Case {
        float x;
        bool in2;
        bool in3;
    };
    for (const Case& c : std::vector<Case>{{3.99f, true, true},
                                           {4.0f, false, true},
                                           {5.99f, false, true},
                                           {6.0f, false, false}}) {
        EXPECT_EQ(AIT::GetPos_GateIn2(gate, {c.x, 0.0f, -9.0f}, 1.0f), c.in2) << c.x;
        EXPECT_EQ(AIT::GetPos_GateIn3(gate, {c.x, 0.0f, 9.0f}, 1.0f), c.in3) << c.x;
    }
}

TEST_F(GateBallAIFrame, NextTargetFollowsTheHighestGateScored) {
    struct Case {
        std::array<int, 4> score;
        int gate;
    };
    // The last non-zero entry among the first three decides, even after a gap: {0, 1, 0, 0} gives
    // 3 although gate 1 is missing. The fourth entry has no say, so {0, 0, 0, 2} still gives 2.
    for (const Case& c : std::vector<Case>{{{0, 0, 0, 0}, 2},
                                           {{1, 0, 0, 0}, 2},
                                           {{1, 1, 0, 0}, 3},
                                           {{0, 1, 0, 0}, 3},
                                           {{1, 1, 1, 0}, 4},
                                           {{0, 0, 1, 0}, 4},
                                           {{0, 0, 0, 2}, 2}}) {
        U(1).m_GateBall_ScoreTable = c.score;
        EXPECT_EQ(AIT::GetNextGate(U(1)), c.gate)
            << c.score[0] << c.score[1] << c.score[2] << c.score[3];
    }
}

TEST_F(GateBallAIFrame, ShotPrimitiveTurnsTheAimByItsFamilysErrors) {
    struct Case {
        int family;
        int level;
        std::vector<double> draws;
        float dirError;
        float side;
        float factor;
    };
    // Each family has its own error bounds, and draws are read as direction, side, speed. At level
    // 1 the lowest direction error is -2.5 degrees for the spark, -5.0 for the out-ball and -1.1
    // for the in-ball family; level 6 takes the fallback row, whose upper end is 0.2 for the
    // out-ball.
    const std::vector<Case> cases = {
        {AIT::kFamilySpark, 1, {10, -5, 100}, 1.0f, -0.5f, 1.0f},
        {AIT::kFamilySpark, 1, {-1e6, -1e6, -1e6}, -2.5f, -3.0f, 0.82f},
        {AIT::kFamilyOutBall, 1, {-1e6, -1e6, -1e6}, -5.0f, -3.0f, 0.82f},
        {AIT::kFamilyOutBall, 6, {1e6, 1e6, 1e6}, 0.2f, 0.9f, 1.01f},
        {AIT::kFamilyInBall, 1, {-1e6, 1e6, -1e6}, -1.1f, 4.9f, 0.82f},
        {AIT::kFamilyInBall, 4, {4, -20, 105}, 0.4f, -2.0f, 1.05f},
    };
    const Vector3 from = {1.0f, 0.035f, 1.0f};
    const Vector3 target = {1.0f, 0.0f, 5.0f};  // 4 m along +z on the ground
    InPlay(2);
    Place(1, from);
    for (const Case& c : cases) {
        GateBallAI::m_Level = c.level;
        h.ScriptRandom(c.draws);
        AIT::SetShot(U(1), c.family, target, 406, "인볼 : Gate Pass");
        const std::string what = "family " + std::to_string(c.family);
        EXPECT_EQ(Random::ScriptedLeft(), 0) << what;
        // The aim runs along +z, so a positive error leans it toward +x and the x part is the
        // sine. The turn keeps the length of 4 m, and the table speed for 4 m is multiplied by the
        // factor: 3.54 * 0.82 = 2.9028.
        const float a = c.dirError * 3.14159265f / 180.0f;
        const Vector3 dir = {std::sin(a), 0.0f, std::cos(a)};
        ExpectNear(GateBallAI::m_Shot_TagetDir, dir, what);
        ExpectNear(GateBallAI::m_Shot_TagetPos, from + dir * 4.0f, what);
        EXPECT_FLOAT_EQ(GateBallAI::m_Shot_TagetDist, 4.0f) << what;
        EXPECT_NEAR(GateBallAI::m_Shot_Angle, c.side, 1e-5f) << what;
        EXPECT_NEAR(GateBallAI::m_Shot_Speed, 3.54f * c.factor, 1e-4f) << what;
        EXPECT_EQ(GateBallAI::m_DecideNum, 406) << what;
        EXPECT_EQ(GateBallAI::m_DecideStr, "인볼 : Gate Pass") << what;
    }
    h.ScriptRandom({0, 0, 100});
    // The target differs from the ball only in height, so the ground distance is 0: no direction
    // results, and the speed is the table's entry for 0 m.
    AIT::SetShot(U(1), AIT::kFamilySpark, {1.0f, 3.0f, 1.0f}, 201, "스파크 : Gate Pass");
    EXPECT_EQ(GateBallAI::m_Shot_TagetDir, Vector3::zero()) << "a target on the ball";
    EXPECT_EQ(GateBallAI::m_Shot_TagetPos, from);
    EXPECT_NEAR(GateBallAI::m_Shot_Speed, 0.1f, 1e-6f);
}

TEST_F(GateBallAIFrame, TurnAboutTheVerticalTakesPlusZTowardPlusX) {
    InPlay(2);
    Place(1, {0.0f, 0.0f, 0.0f});
    struct Case {
        Vector3 target;
        double dirDraw;  // tenths of a degree at level 4 of the in-ball family
        Vector3 dir;
    };
    // Level 1 allows direction draws from -11 to 10 in this family, so 10 and -10 pass unchanged
    // as 1 and -1 degree.
    GateBallAI::m_Level = 1;
    const float s = std::sin(1.0f * 3.14159265f / 180.0f);
    const float c = std::cos(1.0f * 3.14159265f / 180.0f);
    for (const Case& k : std::vector<Case>{{{0.0f, 0.0f, 2.0f}, 10, {s, 0.0f, c}},
                                           {{2.0f, 0.0f, 0.0f}, 10, {c, 0.0f, -s}},
                                           {{0.0f, 0.0f, -2.0f}, -10, {s, 0.0f, -c}}}) {
        h.ScriptRandom({k.dirDraw, 0, 100});
        AIT::SetShot(U(1), AIT::kFamilyInBall, k.target, 407, "인볼 : Gate Move");
        ExpectNear(GateBallAI::m_Shot_TagetDir, k.dir, "turn", 1e-5f);
    }
}

// The fields are static, so values written by an earlier test would show here if building the
// Harness did not restore the defaults.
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
    GateBallAI::m_DecideNum = 77;
    GateBallAI::m_Play_TimeCount = 3.0f;
    h.ScriptRandom({1.6, 1.9, 3.5});
    _GolfLib::GolfHole hole;
    _GolfLib::GolfUser player(3);
    GateBallAI::SetPlay(hole, player);
    EXPECT_EQ(GateBallAI::m_Play_State, 1);
    EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck1, 1.6f);
    EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck2, 1.9f);
    EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck3, 3.5f);
    EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCount, 0.0f);
    // A user with no start, out or spark flag set gets an in-ball plan. The range leaves out 401,
    // the code of the touch shot with a free overshoot.
    EXPECT_GE(GateBallAI::m_DecideNum, 402) << "an in-ball plan after the delays";
    EXPECT_LE(GateBallAI::m_DecideNum, 407);

    // 0.0 rises to 1.5, the first 9.0 falls to 2.0 and the second to 4.0. The turn is already in
    // state 1 here, so a running turn can be replaced.
    h.ScriptRandom({0.0, 9.0, 9.0});  // forced into each range
    GateBallAI::SetPlay(hole, player);
    EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck1, 1.5f);
    EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck2, 2.0f);
    EXPECT_FLOAT_EQ(GateBallAI::m_Play_TimeCheck3, 4.0f);
}

TEST(GateBallAITest, TheComputerTeamIsTheOddOrTheEvenSlots) {
    Harness h;
    // m_Team is set again before each check, since GetTeamPlay answers from it together with the
    // slot's parity.
    for (int slot = 0; slot < 10; ++slot) {
        GateBallAI::m_Team = true;
        EXPECT_EQ(GateBallAI::GetTeamPlay(slot), slot % 2 == 1) << slot;
        GateBallAI::m_Team = false;
        EXPECT_EQ(GateBallAI::GetTeamPlay(slot), slot % 2 == 0) << slot;
    }
}

}  // namespace
