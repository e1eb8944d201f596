/*
 * Pins the planning of a spark on an opponent's ball, which aims at or toward the lines of the
 * court. The sparked ball's score table decides which planner runs: the pole planner aims straight
 * away from the pole and turns aside for balls in the way, while the gate planners draw a random
 * point on a line. Tests cover the helpers, the planners with scripted draws, the choice between
 * planners and the entry through SetPlay. Results are read from static fields of GateBallAI, which
 * keep their values from one call to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GateBallAITestAccess.h"
#include "platform/core/Random.h"
#include "services/GolfUtil.h"

namespace {

using namespace gateball_ai_test;

// The computer's ball (slot 1) sparks the ball of slot 0; every other ball lies away.
class GateBallAISparkNext : public GateBallAIRecords {
  protected:
    void SetUp() override {
        InPlay(10);
        for (int s = 0; s < 10; ++s) {
            Away(s);
        }
        Place(1, m_Ball);
        U(1).m_GateBall_SparkNum = 0;
        // The sparked ball lies 45 degrees off the exit line and well inside ring 1, within its
        // clearance of 70, so pole plans would turn aside if the search counted it.
        Place(0, m_Ball + Vector3{0.08f, 0.0f, 0.0f});
    }
    // The pole planner from (1, 0, 1) with the pole at the origin, errors scripted to 0.
    void PolePlan() {
        h.ScriptRandom({0, 0});
        AIT::SparkGate4(m_Hole, U(1), m_Ball, {0.0f, 0.0f, 0.0f});
    }
    void ExpectAimAlong(const Vector3& dir, const std::string& what) {
        // The expected point is computed with OutLine_GetDirPos, so this check covers the
        // direction only; the helper's own distances are pinned with literal numbers in the first
        // test.
        const Vector3 aim = AIT::OutLine_GetDirPos(m_Ball, dir);
        EXPECT_NEAR(GateBallAI::m_Shot_TagetPos.x, aim.x, 1e-3f) << what;
        EXPECT_NEAR(GateBallAI::m_Shot_TagetPos.z, aim.z, 1e-3f) << what;
    }
    const Vector3 m_Ball = {1.0f, 0.0f, 1.0f};
    const Vector3 m_Exit = {0.70710678f, 0.0f, 0.70710678f};  // away from the pole
};

TEST_F(GateBallAISparkNext, DirPosTakesTheLongerStepToTheLines) {
    struct Case {
        Vector3 from;
        Vector3 dir;
        Vector3 want;
    };
    // The step is the larger of the distances to the lines, taken over the axes the direction
    // moves on, and it is not divided by the direction's components. From the origin, (0.6, 0.8)
    // goes max(10, 7.5) = 10 m and ends at z = 8, past the line at 7.5. Along -z alone only the
    // 7.5 counts, from x = 11 the step is 11 - 10 = 1, and a zero direction stays where it is.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0.6f, 0, 0.8f}, {6, 0, 8}}, {{0, 0, 0}, {0.8f, 0, 0.6f}, {8, 0, 6}},
        {{0, 0, 0}, {1, 0, 0}, {10, 0, 0}},      {{0, 0, 0}, {0, 0, -1}, {0, 0, -7.5f}},
        {{11, 0, 0}, {1, 0, 0}, {12, 0, 0}},     {{2, 0, 3}, {0, 0, 0}, {2, 0, 3}},
    };
    for (const Case& c : cases) {
        ExpectNear(AIT::OutLine_GetDirPos(c.from, c.dir), c.want, "from and along", 1e-4f);
    }
}

TEST_F(GateBallAISparkNext, PolePlannerAimsStraightAwayFromThePoleWithoutADraw) {
    struct Case {
        int court;
        float at;
    };
    // From (1, 1) the longer step is 10 - 1 = 9 m on court 0 and 12.5 - 1 = 11.5 m on court 1. On
    // the diagonal that gives 1 + 9 * 0.7071 = 7.364 and 1 + 11.5 * 0.7071 = 9.132 for both
    // coordinates.
    for (const Case& c : std::vector<Case>{{0, 7.364f}, {1, 9.132f}}) {
        GolfDocment::gPlay.m_GateBall_CourtType = c.court;
        PolePlan();
        const std::string what = "court " + std::to_string(c.court);
        EXPECT_EQ(Random::ScriptedLeft(), 0) << what << ": the two error draws only";
        EXPECT_NEAR(GateBallAI::m_Shot_TagetPos.x, c.at, 1e-3f) << what;
        EXPECT_NEAR(GateBallAI::m_Shot_TagetPos.z, c.at, 1e-3f) << what;
        // The aim lies on the diagonal through the ball, so the distance is the difference in x
        // times the square root of 2.
        const float d = (c.at - 1.0f) * std::sqrt(2.0f);
        EXPECT_NEAR(GateBallAI::m_Shot_TagetDist, d, 1e-3f) << what;
        EXPECT_NEAR(GateBallAI::m_Shot_Speed, 1.1f * AIT::GetDistToSpeed(d), 1e-3f) << what;
        EXPECT_EQ(GateBallAI::m_DecideNum, 203) << what;
        EXPECT_EQ(GateBallAI::m_DecideStr, "스파크 : OUT") << what;
    }
}

TEST_F(GateBallAISparkNext, TheFirstRingThatFindsABallFixesTheClearance) {
    struct Case {
        float dist;    // m from the ball
        float offset;  // degrees off the exit line
        float turn;    // the exit line's turn, or NAN to aim at the exit point
        const char* what;
    };
    // Ring 1 turns no further than 68 degrees, while the out ball's planner reaches 72. A ball at
    // 2.5 therefore leaves 70.5 at the last turn and clears, but one at 1.5 leaves only 69.5 and
    // the aim stays at the exit point. In ring 2 with the ball at 9, -40 leaves 49 and fails, -42
    // leaves 51 and passes.
    const std::vector<Case> cases = {
        {0.29f, 2.5f, -68.0f, "ring 1, 2.5 off: the widest turn clears"},
        {0.3001f, 2.5f, -48.0f, "0.30 m is ring 2"},
        {0.29f, 1.5f, NAN, "ring 1, 1.5 off: no turn clears"},
        {0.2f, 70.5f, NAN, "beyond the clearance"},
        {0.2f, 70.0f, -2.0f, "exactly the clearance blocks"},
        {0.5f, 9.0f, -42.0f, "ring 2 at 9: 42 the other way"},
        {0.5f, -9.0f, 42.0f, "ring 2 at -9"},
        {0.8f, 1.0f, -30.0f, "ring 3 keeps ring 2's turn limit"},
        {1.5f, 0.0f, 12.0f, "ring 4 on the line: +k before -k"},
    };
    for (const Case& c : cases) {
        // Offset and turn are both measured from the exit line, so their difference is the angle
        // left between shot and obstacle.
        Place(2, m_Ball + Turn(m_Exit, c.offset) * c.dist);
        PolePlan();
        ExpectAimAlong(std::isnan(c.turn) ? m_Exit : Turn(m_Exit, c.turn), c.what);
        EXPECT_EQ(GateBallAI::m_DecideNum, 203) << c.what;
    }
}

TEST_F(GateBallAISparkNext, OuterRingsAreNotSearchedOnceARingFindsABall) {
    // At 80 degrees this ball is past ring 1's clearance and blocks nothing. Had the search gone
    // on to ring 4, the ball on the line would have forced a turn of 12 degrees.
    Place(2, m_Ball + Turn(m_Exit, 80.0f) * 0.29f);
    Place(3, m_Ball + m_Exit * 1.5f);
    PolePlan();
    ExpectAimAlong(m_Exit, "the ring-1 ball is clear, the ring-4 ball on the line is ignored");
}

TEST_F(GateBallAISparkNext, ObstacleSearchSkipsBallsOffTheCourtAndPendingSparks) {
    struct Case {
        const char* what;
        void (*make)(GolfUser& u, GolfUser& self);
        bool found;
    };
    // The last row is where this search parts from Impediments1, which still counts a ball with a
    // pending spark.
    const std::vector<Case> cases = {
        {"in play", [](GolfUser&, GolfUser&) {}, true},
        {"not playing", [](GolfUser& u, GolfUser&) { u.m_Enable_Play = false; }, false},
        {"not started", [](GolfUser& u, GolfUser&) { u.m_GateBall_Start = true; }, false},
        {"finished", [](GolfUser& u, GolfUser&) { u.m_GateBall_Finish = true; }, false},
        {"out", [](GolfUser& u, GolfUser&) { u.m_GateBall_OutLine1 = true; }, false},
        {"out marked", [](GolfUser& u, GolfUser&) { u.m_GateBall_OutLine2 = true; }, false},
        {"pending spark", [](GolfUser&, GolfUser& self) { self.GateBall_SparkListAdd1(4); }, false},
    };
    for (const Case& c : cases) {
        InPlay(10);
        for (int s = 0; s < 10; ++s) {
            Away(s);
        }
        // A pending spark added by a row would otherwise hide slot 4 from the rows after it.
        U(1).GateBall_SparkListClear1();
        Fresh(U(4));
        Place(1, {9.5f, 0.0f, 0.0f});
        Place(4, {9.5f, 0.0f, 0.5f});
        c.make(U(4), U(1));
        const GolfReturn r = AIT::Impediments2(U(1), 0.6f, 1, 0);
        EXPECT_EQ(r.m_Return, c.found) << c.what;
        EXPECT_EQ(r.m_Count1, c.found ? 1 : 0) << c.what;
        // The distance reads 10000 when nothing is found. The 0.5 can be compared exactly because
        // the coordinates it comes from are exact in float.
        EXPECT_EQ(r.m_Dist1, c.found ? 0.5f : 10000.0f) << c.what;
    }
    // The sparked slot and the two given slots never count; a ball on a line counts, one
    // beyond it not; the computer's own team counts; of equal distances the lower slot stays.
    InPlay(10);
    for (int s = 0; s < 10; ++s) {
        Away(s);
    }
    Place(1, {9.5f, 0.0f, 0.0f});
    Place(0, {9.6f, 0.0f, 0.0f});
    Place(2, {10.0f, 0.0f, 0.0f});
    // Slot 3 is about 0.52 m away, inside the radius, so only the line at 10 keeps it out. Slot 0
    // at 0.1 m would be the nearest if it counted.
    Place(3, {10.01f, 0.0f, 0.1f});
    Place(5, {9.5f, 0.0f, -0.5f});
    const GolfReturn r = AIT::Impediments2(U(1), 0.6f, 1, 0);
    EXPECT_EQ(r.m_Count1, 2);
    EXPECT_EQ(r.m_Num1, 2);
    EXPECT_NEAR(r.m_Dist1, 0.5f, 1e-5f);
    EXPECT_FALSE(AIT::Impediments2(U(1), 0.5f, 1, 0).m_Return) << "strictly within the radius";
}

TEST_F(GateBallAISparkNext, GateBandsAndTheirExitDraws) {
    struct Case {
        int gate;
        Vector3 ball;
        std::vector<double> draws;  // exit draws, then the two errors
        Vector3 aim;
        const char* what;
    };
    const Vector3 g = {0.0f, 0.0f, 0.0f};
    // A band includes its lower end: for gate 2, 0.99 m is the first band, 1.0 m the second and
    // 2.0 m the third. The size of the coordinate along the line is the last exit draw, and the
    // line fixes the other: 3, 3, 5 gives z = -5 at x = -10. The 3s show up in no aim, so using
    // the wrong draw would fail the row.
    const std::vector<Case> cases = {
        {2, {-0.99f, 0, 0}, {5, 0, 0}, {-10, 0, -5}, "gate 2 below 1 m: line 1, first half"},
        {2, {-1.0f, 0, 0}, {3, 3, 5, 0, 0}, {-10, 0, -5}, "gate 2 at 1 m: the second band"},
        {2, {-2.0f, 0, 0}, {3, 3, 5, 0, 0}, {-5, 0, 7.5f}, "gate 2 at 2 m: the third band"},
        {2, {0.5f, 0, 0.5f}, {7.5, 0, 0}, {10, 0, 7.5f}, "gate 2 below 1 m, both above"},
        {3, {3.0f, 0, 1.0f}, {3, 3, 3, 3, 4, 0, 0}, {4, 0, -7.5f}, "gate 3 far: line 2"},
        {3, {-3.0f, 0, 1.0f}, {3, 3, 3, 3, 4, 0, 0}, {-4, 0, -7.5f}, "gate 3 far, x at or below"},
        {3, {1.5f, 0, 0}, {3, 3, 3, 4, 0, 0}, {4, 0, -7.5f}, "gate 3 at 1.5 m: line 2"},
        {3, {0.0f, 0, 0.5f}, {3, 3, 5, 0, 0}, {-10, 0, 5}, "gate 3 near, equal x"},
    };
    for (const Case& c : cases) {
        Place(1, c.ball);
        h.ScriptRandom(c.draws);
        if (c.gate == 2) {
            AIT::SparkGate2(m_Hole, U(1), c.ball, g);
        } else {
            AIT::SparkGate3(m_Hole, U(1), c.ball, g);
        }
        // Each row scripts as many values as its band draws, so a band that takes fewer would
        // leave some over.
        EXPECT_EQ(Random::ScriptedLeft(), 0) << c.what;
        ExpectNear(GateBallAI::m_Shot_TagetPos, c.aim, c.what, 1e-4f);
        EXPECT_EQ(GateBallAI::m_DecideNum, 203) << c.what;
    }
}

TEST_F(GateBallAISparkNext, RandomExitPointsLieOnTheirHalfOfTheirLine) {
    struct Case {
        int cell;
        int axisSign;  // the drawn coordinate's sign
        bool alongZ;   // the line runs along z (lines 1 and 3)
        float fixedX;  // in units of the half court, for lines 1 and 3
        float fixedZ;  // for lines 2 and 4
    };
    // The tens digit is the line (1 at -x, 2 at -z, 3 at +x, 4 at +z) and the units digit the
    // half. The halves follow no common sign: 11 and 31 are negative, 21 and 41 positive.
    const std::vector<Case> cases = {
        {11, -1, true, -1, 0}, {12, 1, true, -1, 0}, {21, 1, false, 0, -1}, {22, -1, false, 0, -1},
        {31, -1, true, 1, 0},  {32, 1, true, 1, 0},  {41, 1, false, 0, 1},  {42, -1, false, 0, 1},
    };
    // The range itself is under test here, so a seeded generator replaces the script: 50 points
    // for each of 8 cells on 2 courts, 800 in all.
    Random::InitState(7);
    for (int court : {0, 1}) {
        GolfDocment::gPlay.m_GateBall_CourtType = court;
        const float hx = court == 0 ? 10.0f : 12.5f;
        const float hz = court == 0 ? 7.5f : 10.0f;
        for (const Case& c : cases) {
            for (int n = 0; n < 50; ++n) {
                const Vector3 p = AIT::OutLineRandomPos(c.cell);
                const std::string what =
                    "court " + std::to_string(court) + " cell " + std::to_string(c.cell);
                EXPECT_EQ(p.y, 0.0f) << what;
                if (c.alongZ) {
                    EXPECT_EQ(p.x, c.fixedX * hx) << what;
                    // Multiplying by the sign folds both halves onto the positive side, so one
                    // range, from 2 m off the middle to the corner, serves every cell.
                    EXPECT_GE(p.z * c.axisSign, 2.0f) << what;
                    EXPECT_LE(p.z * c.axisSign, hz) << what;
                } else {
                    EXPECT_EQ(p.z, c.fixedZ * hz) << what;
                    EXPECT_GE(p.x * c.axisSign, 2.0f) << what;
                    EXPECT_LE(p.x * c.axisSign, hx) << what;
                }
            }
        }
    }
}

TEST_F(GateBallAISparkNext, TheSparkedBallsScoreTablePicksTheTarget) {
    m_Hole.m_GateBall_GatePos[1] = {-0.5f, 0.0f, 0.0f};
    m_Hole.m_GateBall_GatePos[2] = {5.0f, 0.0f, 5.0f};
    m_Hole.m_GateBall_GatePos[3] = {0.0f, 0.0f, 0.0f};
    Place(1, m_Ball);
    U(0).m_GateBall_ScoreTable = {1, 0, 1, 0};
    PolePlan();
    GateBallAI::m_DecideNum = 0;
    h.ScriptRandom({0, 0});
    AIT::SetSpark_TeamNext(m_Hole, U(1));
    EXPECT_EQ(Random::ScriptedLeft(), 0) << "the pole planner, whatever gate 2's entry";
    ExpectAimAlong(m_Exit, "away from the pole");
    U(0).m_GateBall_ScoreTable = {1, 1, 0, 0};
    h.ScriptRandom({3, 3, 3, 3, 4, 0, 0});
    AIT::SetSpark_TeamNext(m_Hole, U(1));
    EXPECT_EQ(Random::ScriptedLeft(), 0) << "gate 3's far band";
    ExpectNear(GateBallAI::m_Shot_TagetPos, {4.0f, 0.0f, -7.5f}, "line 2, first half");
}

TEST_F(GateBallAISparkNext, AnOpponentSparkDispatchesHere) {
    GateBallAI::m_Team = true;
    Place(4, m_Ball + Vector3{0.08f, 0.0f, 0.0f});
    // Slot 0 is no longer the sparked ball, so beside the striker it would count as an obstacle
    // and turn the shot.
    Place(0, {-9.0f, 0.0f, -7.0f});
    U(1).m_GateBall_SparkUse = true;
    U(1).m_GateBall_SparkNum = 4;
    U(1).m_GateBall_OutLine1 = true;  // a spark comes before the out ball
    U(4).m_GateBall_ScoreTable = {1, 1, 1, 0};
    m_Hole.m_GateBall_GatePos[3] = {0.0f, 0.0f, 0.0f};
    // SetPlay takes three draws before the pole planner takes its two errors.
    h.ScriptRandom({1.6, 1.8, 3.0, 0, 0});
    GateBallAI::SetPlay(m_Hole, U(1));
    EXPECT_EQ(Random::ScriptedLeft(), 0);
    EXPECT_EQ(GateBallAI::m_DecideNum, 203);
    ExpectAimAlong(m_Exit, "away from the pole");
}

TEST_F(GateBallAISparkNext, ASparkedSlotWithoutARecordPlansAnInBallShot) {
    for (bool team : {true, false}) {
        // These are the nearest numbers on either side of the slots 0 to 9.
        for (int spark : {-1, 10}) {
            GateBallAI::m_Team = team;
            U(1).m_GateBall_SparkUse = true;
            U(1).m_GateBall_SparkNum = spark;
            // The shot is planned twice from one seed: through SetPlay, then by SetInBall after
            // throwing away the three draws that SetPlay makes first. Equal code, target and next
            // random value show that both took the same path with the same number of draws.
            Random::InitState(11);
            GateBallAI::SetPlay(m_Hole, U(1));
            const int code = GateBallAI::m_DecideNum;
            const Vector3 aim = GateBallAI::m_Shot_TagetPos;
            const float after = Random::value();
            Random::InitState(11);
            Random::Range(0.0f, 1.0f);
            Random::Range(0.0f, 1.0f);
            Random::Range(0.0f, 1.0f);
            // Cleared so that the comparison reads the code SetInBall sets and not the one SetPlay
            // left behind.
            GateBallAI::m_DecideNum = 0;
            AIT::SetInBall(m_Hole, U(1));
            const std::string what =
                "team " + std::to_string(team) + " spark " + std::to_string(spark);
            EXPECT_NE(code, 203) << what;
            EXPECT_EQ(code, GateBallAI::m_DecideNum) << what;
            EXPECT_EQ(aim, GateBallAI::m_Shot_TagetPos) << what;
            EXPECT_EQ(after, Random::value()) << what << ": the same draws";
        }
    }
}

}  // namespace
